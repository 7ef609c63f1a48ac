#include "debug/tools/TestScenes.h"

#include <ctime>
#include <string>

#include "battle/rules/NotImplementedError.h"
#include "core/app/Core.h"
#include "core/korvet/Format.h"
#include "features/shop/ShopPresenter.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "platform/engine/core/Random.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

template <class Derived, UIType kType>
IUIPresenter* ScreenTestBase<Derived, kType>::Open(UIType type) {
  return CreateScreen(Core::IsEnable() ? Core::vm() : nullptr, type);
}

void ShopTest::OnStart() {
  auto* shop = dynamic_cast<ShopPresenter*>(Open(UIType::Shop));
  if (!shop) return;
  shop->Setup(ShopType::None);
  shop->onClose().AddListener([](const UIAnswerPtr&) { throw NotImplementedError("未実装!!"); });
}

void BattleLobbyInviteFriendTest::OnStart() {
  Open(UIType::Lobby_InviteFriend);
  constexpr int32_t icons[] = {100002, 100004, 100005, 100006};
  const auto now = static_cast<int32_t>(std::time(nullptr));
  samplePlayers.clear();
  for (int32_t id = 1; id <= 100; ++id) {
    PlayerData::PlayerInfo player;
    player.player_id = id;
    player.name = Korvet::Format("サンプル子{0}", id);
    player.m_icon_id = icons[eng::Random::Range(0, 4)];
    player.m_title_id = 1001001 + eng::Random::Range(0, 21);
    player.m_rank_id = eng::Random::Range(1, 6);
    player.logined_at_unix = eng::Random::Range(0, 2) == 0 ? now : now - eng::Random::Range(0, 100000);
    samplePlayers.push_back(std::move(player));
  }
}

void AreaSelectScrollTest::OnStart() {
  UI::AreaSelectScrollView* view = target.get();
  if (!view) return;
  std::vector<UI::AreaSelectScrollCellData> cells;
  for (int32_t i = 1; i <= 15; ++i) {
    UI::AreaSelectScrollCellData cell;
    cell.stageIndex = i;
    cell.mainText = std::to_string(i);
    cells.push_back(std::move(cell));
  }
  view->SetupData(nullptr, std::move(cells));
}

template class ScreenTestBase<ShopTest, UIType::Shop>;
template class ScreenTestBase<HeaderTest, UIType::Header>;
template class ScreenTestBase<PracticeSelectTest, UIType::Practice_Select>;
template class ScreenTestBase<BattleTest, UIType::Multi_RoomSelect>;
template class ScreenTestBase<BattleLobbyInviteFriendTest, UIType::Lobby_InviteFriend>;

}  // namespace Vantor
