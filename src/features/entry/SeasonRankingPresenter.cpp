/*
 * Loads the ranking view, fetches the missions and passes them to the view through a shared model.
 * OnUpdateSelect steps RankingSubState, which steps the fetch in its own child state and moves on
 * when that child reaches state 1. The view is set up without rows first and again when they are
 * there.
 */
#include "features/entry/SeasonRankingPresenter.h"

#include "assets/PathUtility.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void SeasonRankingPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath("UISeasonRanking"));
  Open(false);
}

void SeasonRankingPresenter::OnLoaded(SeasonRankingView& view) {
  model = SeasonRankingViewModel::Build();
  view.Setup(model);
  NodeRef<SeasonRankingPresenter> self(this);
  // The listener holds a NodeRef and looks the presenter up at each press, so a press after the
  // presenter has gone does nothing.
  view.m_OnPressMyRanking.AddListener([self] {
    SeasonRankingPresenter* presenter = self.get();
    if (!presenter || !presenter->model) return;
    Debug::Log("自分のランキング");
    if (SeasonRankingView* v = presenter->view()) v->ScrollToIndex(presenter->model->GetMyRankingIndex());
  });
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void SeasonRankingPresenter::OnUpdateSelect(SubState& state) {
  if (state.GetState() == 0) RankingSubState(state.GetChild());
}

void SeasonRankingPresenter::RankingSubState(SubState& subState) {
  switch (subState.GetState()) {
    case 0: {
      // Shows the player's standing while the fetch is still running.
      if (subState.IsOnEnter())
        if (SeasonRankingView* v = view()) v->Setup(model);
      SubState& fetch = subState.GetChild();
      FetchMissionDataState(fetch);
      // The call above may have set state 1 in this same update, so the rows appear without
      // waiting for the next one.
      if (fetch.IsState(1)) {
        if (SeasonRankingView* v = view()) v->Setup(model);
        subState.SetState(1);
      }
      break;
    }
    default:
      break;  // waits for the my-ranking and close events
  }
}

void SeasonRankingPresenter::FetchMissionDataState(SubState& subState) {
  if (subState.GetState() != 0) return;
  // Made once on entering the state; later updates only poll it.
  if (subState.IsOnEnter()) fetchMissionData = MakeNode<FetchMissionData>(*this);
  FetchMissionData* fetch = fetchMissionData.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    std::vector<std::shared_ptr<SeasonRankingItemData>> rows;
    const auto master = MasterDataManager::MasterDataSet();
    if (master && fetch->data && fetch->data->rank_missions)
      for (const auto& entry : *fetch->data->rank_missions) {
        if (!entry) continue;
        // A mission the master data lacks has nothing to show: the lookup logs it and the row is left out.
        const auto mission = master->GetMission(entry->id);
        if (mission) rows.push_back(std::make_shared<SeasonRankingItemData>(*mission));
      }
    if (!model) model = SeasonRankingViewModel::Build();
    // The list is replaced as a whole. It may be empty, which still counts as fetched and ends the
    // state normally.
    model->itemDatas = std::move(rows);
    fetch->Kill();
    fetchMissionData.Reset();
    subState.SetState(1);
  } else if (fetch->IsFailed()) {
    fetch->Kill();
    fetchMissionData.Reset();
    // State 1 is not set on this path, so RankingSubState does not take the failure for arrived
    // rows.
    Close(nullptr, false);
    subState.Term();
  }
}

}  // namespace Vantor
