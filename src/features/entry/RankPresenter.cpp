/*
 * Builds the list model, then loads the view and opens. Once loaded, the view is filled from the
 * kept model and its close button is wired through a weak reference.
 */
#include "features/entry/RankPresenter.h"

#include "assets/PathUtility.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void RankPresenter::Setup(const std::vector<std::shared_ptr<MasterData::MRank>>& ranks, int32_t rank,
                          int32_t ratingPoint) {
  model = RankViewModel::Build(ranks, rank, ratingPoint);
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIMenu_RankList_FullScreen"));
  Open(false);
}

void RankPresenter::OnLoaded(RankView& view) {
  view.Setup(model);
  NodeRef<RankPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
}

}  // namespace Vantor
