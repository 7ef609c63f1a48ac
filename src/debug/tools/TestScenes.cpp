/*
 * Starts development scenes, each on one screen or view. The simple tests go through
 * ScreenTestBase::Open, which gives CreateScreen the running core's VM, or null when no core is
 * enabled. BattleResultTest can bring up the application itself: its coroutine creates the
 * managers, starts a core if needed, waits for master data and only then opens its screen.
 */
#include "debug/tools/TestScenes.h"

#include <ctime>
#include <memory>
#include <string>

#include "core/app/BuiltIn.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "data/player/PlayerDataManager.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleResultViewModel.h"
#include "features/shop/ShopPresenter.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/World.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIController.h"

namespace Vantor {

template <class Derived, UIType kType>
IUIPresenter* ScreenTestBase<Derived, kType>::Open(UIType type) {
  return CreateScreen(Core::IsEnable() ? Core::vm() : nullptr, type);
}

void ShopTest::OnStart() {
  auto* shop = dynamic_cast<ShopPresenter*>(Open(UIType::Shop));
  if (!shop) return;
  shop->Setup(ShopType::None);
  // Closing the shop throws, whatever the answer.
  shop->onClose().AddListener([](const UIAnswerPtr&) { throw NotImplementedError("未実装!!"); });
}

// The constructors and destructor are defined here because the header only forward-declares Core,
// and destroying a unique_ptr needs the complete type.
BattleResultTest::BattleResultTest() = default;
// The copy shares the same result model but starts without a core, since the unique_ptr cannot be
// copied.
BattleResultTest::BattleResultTest(const BattleResultTest& other)
    : eng::ComponentT<BattleResultTest, eng::Behaviour>(other), result(other.result) {}
BattleResultTest::~BattleResultTest() = default;

void BattleResultTest::OnStart() { StartCoroutine(Run(eng::Ref<BattleResultTest>(this))); }

// Static, with a Ref in place of `this`: the component may be destroyed while the coroutine is
// suspended, so `self` is tested again after each wait.
eng::Task BattleResultTest::Run(eng::Ref<BattleResultTest> self) {
  SharedObject::Init();
  CoroutineObject::Create();
  MasterDataManager::Create();
  PlayerDataManager::Create();
  if (!Core::IsEnable()) {
    VM& vm = eng::CreateObject("VM1").AddComponent<VM>();
    self->m_Core = std::make_unique<Core>(vm);
    // Shared with the setup callback, which may still run after this coroutine has ended.
    auto ready = std::make_shared<bool>(false);
    CoroutineObject::Instance()->StartCoroutine(vm.Setup([ready] { *ready = true; }));
    auto setupDone = [ready] { return *ready; };
    co_await eng::Until{setupDone};
    if (!self) co_return;
  }
  VM* vm = Core::vm();
  if (!vm) co_return;
  // A controller that already exists is kept; the display is instantiated only when there is none.
  if (!vm->uiController)
    if (eng::SceneObject* display = InstantiateBuiltIn("System/SingleDisplay"))
      if (auto* ui = display->GetComponent<UIController>()) ui->Init(*vm);

  MasterDataManager::DownloadDebugMasterData({});
  // A data set that was already installed satisfies this test too.
  auto installed = [] { return MasterDataManager::MasterDataSet() != nullptr; };
  co_await eng::Until{installed};
  if (!self) co_return;
  const auto master = MasterDataManager::MasterDataSet();
  if (master->m_rank_list)
    for (const auto& rank : *master->m_rank_list)
      if (rank) Debug::Log(rank->ToString());

  if (!self->result) self->result = std::make_shared<BattleResultViewModel>();
  if (auto* screen = dynamic_cast<BattleResultPresenter*>(CreateScreen(Core::vm(), UIType::Battle_Result)))
    screen->Setup(self->result);
}

void BattleLobbyInviteFriendTest::OnStart() {
  Open(UIType::Lobby_InviteFriend);
  constexpr int32_t icons[] = {100002, 100004, 100005, 100006};
  const auto now = static_cast<int32_t>(std::time(nullptr));
  // Cleared first so that another start does not add a second hundred.
  samplePlayers.clear();
  for (int32_t id = 1; id <= 100; ++id) {
    PlayerData::PlayerInfo player;
    player.player_id = id;
    player.name = Korvet::Format("サンプル子{0}", id);
    // The table has four entries, so this relies on Range leaving out its upper bound. Title ids
    // then run from 1001001 to 1001021 and rank ids from 1 to 5.
    player.m_icon_id = icons[eng::Random::Range(0, 4)];
    player.m_title_id = 1001001 + eng::Random::Range(0, 21);
    player.m_rank_id = eng::Random::Range(1, 6);
    // About half the players logged in just now, the others up to 99999 seconds ago.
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

// Open is defined in this source file only, so a new ScreenTestBase subclass needs its own
// instantiation here or it will not link.
template class ScreenTestBase<ShopTest, UIType::Shop>;
template class ScreenTestBase<HeaderTest, UIType::Header>;
template class ScreenTestBase<PracticeSelectTest, UIType::Practice_Select>;
template class ScreenTestBase<BattleTest, UIType::Multi_RoomSelect>;
template class ScreenTestBase<BattleLobbyInviteFriendTest, UIType::Lobby_InviteFriend>;

}  // namespace Vantor
