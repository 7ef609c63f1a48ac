/*
 * Logs in one player and opens the rankings screen over the peer, with handles for waiting on it.
 * The constructor sets up texts, layouts and player data; `Open` then fills `screen`, on which
 * `View` depends. `Until` watches both the screen's state and `closed`, which the close listener
 * sets.
 */
#pragma once
// The rankings screen over its template and real HTTP to the local API peer's ranking fixtures, the player
// 1001 ("わたし") logged in; child screens are stand-ins except the toasts.

#include <memory>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/HomeScreens.h"
#include "features/home/mission/MissionPeer.h"
#include "features/home/ranking/RankingPresenter.h"

namespace ranking_test {

using Vantor::RankingPresenter;
using Vantor::RankingType;
using State = RankingPresenter::State;
using Step = RankingPresenter::SubStateAction;

inline void RankingPlayer(bool helpRead) {
  auto set = std::make_shared<PlayerData::PlayerDataSet>();
  auto player = std::make_shared<PlayerData::TPlayer>();
  player->id = 1001;
  player->name = "わたし";
  set->t_player = player;
  if (helpRead) {
    auto read = std::make_shared<PlayerData::TSubTutorial>();
    // The screen takes its help page as read when this id is in the list, and then goes on without
    // the SubTutorial step.
    read->m_sub_tutorial_id = 10;
    set->t_sub_tutorial_list = std::vector<std::shared_ptr<PlayerData::TSubTutorial>>{read};
  }
  set->Setup();
  Vantor::PlayerDataManager::SetPlayerDataSet(set);
}

struct RankingWorld : mission_test::PeerWorld<home_test::HomeWorld> {
  explicit RankingWorld(bool helpRead = true)
      : PeerWorld({{"Ranking_NoItem", "ランキングなし"},
                   {"Ranking_Aggregating", "集計中"},
                   {"Ranking_NoneMyRankingTitle", "圏外"},
                   {"Ranking_NoneMyRankingDescription", "ランキングにいません"},
                   {"Ranking_CardRate", "{0}%"},
                   {"Ranking_OrgRate", "{0}:{1}%"},
                   {"Influence_ZuzAda", "ズザダ"},
                   {"Influence_RezaZuvav", "レザ"},
                   {"Influence_Razevur", "ラゼ"},
                   {"Download_GetRankingRankPointDataFailed", "取得失敗"}}) {
    Vantor::RegisterHomeLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    RankingPlayer(helpRead);
  }

  RankingPresenter& Open() {
    screen = Vantor::MakeNode<RankingPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(Vantor::UIType::Ranking);
    // Added before `Setup`, so that a close during the opening is noticed too.
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr&) { closed = true; });
    screen->Setup();
    return *screen;
  }
  // The kind's state with its machine at `step` (its entering step run).
  bool Until(RankingType kind, Step step) {
    // `closed` also ends the wait: a screen that closes early fails the test at once instead of
    // using up the time limit.
    const bool reached = RunReal([&] {
      Vantor::SubState* s = screen ? screen->selectState() : nullptr;
      // The select states count from 0 and the kinds from 1, so kind 1 is state 0. The step is the
      // state of the child machine.
      return closed || (s && s->IsState(static_cast<int>(kind) - 1) && s->GetChild().IsState(static_cast<int>(step)));
    });
    // Without this frame a test could look at the screen before the step just entered has done its
    // work.
    host.Frame();
    return reached && !closed;
  }
  Vantor::RankingView& View() const { return *screen->view(); }
  // The calls of `method` answer after `ms`.
  void Delay(const std::string& method, int ms) {
    api_peer::Injection slow;
    slow.delayMs = ms;
    api.InjectFor(method, slow);
  }

  Vantor::NodeRef<RankingPresenter> screen;
  bool closed = false;
};

}  // namespace ranking_test
