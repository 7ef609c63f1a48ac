#pragma once
// The season ranking screen (screen type SeasonRanking): it fetches the mission list for the player's
// rank missions, shows them as milestones, and scrolls to the player's own rank on request. A failed fetch
// closes it after its error dialog.

#include <memory>

#include "core/tree/IBehaviour.h"
#include "core/tree/SubState.h"
#include "features/entry/SeasonRankingView.h"
#include "features/home/FetchMissionData.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class SeasonRankingPresenter : public UIPresenter<SeasonRankingView> {
 public:
  using UIPresenter::UIPresenter;

  // Starts loading "UISeasonRanking" and opens the screen.
  virtual void Setup();

  void OnLoaded(SeasonRankingView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Child of the select state 0: shows the standing, then the rows once the fetch has brought them.
  void RankingSubState(SubState& subState);
  // Grandchild: the mission fetch; state 1 once the rows are built.
  void FetchMissionDataState(SubState& subState);

  std::shared_ptr<SeasonRankingViewModel> model;
  NodeRef<FetchMissionData> fetchMissionData;
};

}  // namespace Vantor
