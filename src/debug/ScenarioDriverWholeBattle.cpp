// The whole battle's part of the scenario driver: the road from Home through the battle menu and the deck list
// into a rank battle and back. Its goal is Home set up again after the battle with every step done, the battle
// won and its result fetched once; its summary adds the result the result screen was given.

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Core.h"
#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "features/entry/BattleResultPresenter.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

std::string Signed(int32_t value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace

void ScenarioDriver::ObserveWholeBattle() {
  if (options_.goal != ScenarioGoal::WholeBattle) return;
  if (!screensAtMatch_ && !sequences_.empty() && sequences_.back() == "BattleMatch") screensAtMatch_ = screens_.size();
  if (resultLine_ || !Core::IsEnable()) return;
  UIController* ui = Core::uiController();
  if (!ui) return;
  std::vector<UIPresenterRef> screens = ui->presenters();
  for (UIPresenterRef& child : ChildPresentersOf(*ui)) screens.push_back(std::move(child));
  for (const UIPresenterRef& ref : screens) {
    auto* screen = dynamic_cast<BattleResultPresenter*>(ref.get());
    if (!screen || ref.killed() || !screen->model) continue;
    const BattleResultViewModel& m = *screen->model;
    resultWon_ = m.m_IsWin;
    resultLine_ = std::string(m.m_IsWin ? "win" : "loss") + ", points " + Signed(m.m_PlayerPointDelta) +
                  ", rating " + Signed(m.m_RatingPointDelta) + ", rank " + std::to_string(m.m_CurrentRank) + " -> " +
                  std::to_string(m.m_Rank) +
                  (m.m_RewardId ? ", reward " + std::to_string(m.m_RewardType) + ":" + std::to_string(m.m_RewardId) +
                                      " x" + std::to_string(m.m_RewardNum)
                                : std::string(", no reward"));
    return;
  }
}

void ScenarioDriver::CheckWholeBattleGoal() {
  // The first Home, before the road's battle, only starts it; Home after a matching that led to no battle ends
  // the road.
  if (std::find(sequences_.begin(), sequences_.end(), "Battle") == sequences_.end()) {
    if (!screensAtMatch_) return;
    std::vector<std::string> after;
    for (size_t i = *screensAtMatch_; i < screens_.size(); ++i)
      if (screens_[i] != "NowLoading_Simple") after.push_back(screens_[i]);
    std::string list;
    for (const std::string& s : after) list += (list.empty() ? "" : ", ") + s;
    Finish(false, "Home was set up again after BattleMatch without a battle (screens since: " + list +
                      "); last screen: " + LastScreen() + LastTrouble());
    return;
  }
  // Home after the battle, with the replay's steps still to come: the road goes on to the replay.
  if (!replaySeen_ && step_ < options_.steps.size() && HasReplaySteps()) return;
  if (step_ < options_.steps.size()) {
    Finish(false, "Home was set up again after the " + std::string(replaySeen_ ? "replay" : "battle") + " before " +
                      StepLabel(step_));
    return;
  }
  int fetches = 0;
  for (const ScenarioRequest& r : requests())
    if (r.method == "battle/result") ++fetches;
  if (fetches != 1) {
    Finish(false, "Home was set up again after the battle, but battle/result was fetched " + std::to_string(fetches) +
                      " times, not once");
    return;
  }
  if (!resultLine_ || !resultWon_) {
    Finish(false, "Home was set up again after the battle, but the result screen showed " +
                      (resultLine_ ? "a loss" : std::string("no result")));
    return;
  }
  if (replaySeen_) {
    const auto verdict = ReplayVerdict();
    if (!verdict) return;
    if (!verdict->first) {
      Finish(false, verdict->second);
      return;
    }
    Finish(true, "Home is set up again after the rank battle's result and its replay, every recorded message released");
    return;
  }
  Finish(true, "Home is set up again after the rank battle's result");
}

std::string ScenarioDriver::WholeBattleLines() const {
  return "battle result: " + resultLine_.value_or("none") + "\n";
}

}  // namespace Vantor
