#pragma once
// The real home screen over its "UIHome" template at a pinned server clock; child screens are stand-ins that
// the test answers, unless their type is made by the screen factory.

#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/HomeScreens.h"
#include "features/home/HomeWorld.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/toast/ToastPresenter.h"

namespace home_test {

using Vantor::HomePresenter;
using State = HomePresenter::State;

inline constexpr int64_t kNow = 1700000000;

inline std::shared_ptr<MasterData::MActionLimit> Limit(Vantor::ActionLimitType type, const char* toast) {
  auto row = std::make_shared<MasterData::MActionLimit>();
  row->id = static_cast<int32_t>(type) + 1;
  row->ui_type = static_cast<int32_t>(type);
  row->toast_text = toast;
  row->start_at = kNow - 100;
  row->end_at = kNow + 100;
  return row;
}

// The real home screen over its "UIHome" template; child screens are stand-ins that the test answers.
struct PresenterWorld : HomeWorld {
  PresenterWorld() {
    Vantor::TimeData::SetTimestamp(kNow);
    ui->recordHome = false;
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    texts->texts = {{"ActionLimit_Mission", "ミッション制限"},
                    {"ActionLimit_BattleRank", "ランク制限"},
                    {"Common_Lock_RankMatch_Title", "ロック"},
                    {"Common_Lock_RankMatch_Text", "ロック中"},
                    {"Common_Lock_RankMatch", "{0}"}};
    Vantor::PlayerPrefsController::SaveWatchedLoginBonus(false);
  }
  ~PresenterWorld() { Vantor::TimeData::ResetClock(); }

  void SetLimits(std::vector<std::shared_ptr<MasterData::MActionLimit>> rows) {
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_action_limit_list = std::move(rows);
    Install(set);
  }
  void Install(const std::shared_ptr<MasterData::MasterDataSet>& set) {
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }

  // Opens the home screen and runs it to its Main state.
  HomePresenter& Open(std::shared_ptr<Vantor::HomeGet::ResponseData> badges = nullptr,
                      std::shared_ptr<Vantor::ConnectionDatas::LoginBonus::Result> bonus = nullptr) {
    if (!badges) badges = std::make_shared<Vantor::HomeGet::ResponseData>();
    presenter = Vantor::MakeNode<HomePresenter>(*ui, nullptr, Vantor::UISetting{});
    presenter->Setup(badges, nullptr, nullptr, bonus);
    return *presenter;
  }
  bool UntilMain() {
    return host.RunUntil([this] {
      HomePresenter* p = presenter.get();
      return p && p->uiState() == Vantor::UIPresenterState::SELECT && p->selectState() &&
             p->selectState()->IsState(static_cast<int>(State::Main));
    });
  }
  bool InState(State s) const {
    HomePresenter* p = presenter.get();
    return p && p->selectState() && p->selectState()->IsState(static_cast<int>(s));
  }
  // Frames until the screen of the type is opened (counting from `before` made).
  bool UntilOpened(UIType type, int before = 0) {
    return host.RunUntil([&] { return ui->Count(type) > before; }, 30);
  }
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(UIType::Toast); }

  Vantor::NodeRef<HomePresenter> presenter;
};

}  // namespace home_test
