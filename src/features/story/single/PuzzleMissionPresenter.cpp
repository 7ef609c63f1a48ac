/*
 * Shows a puzzle's title and victory condition from the master data until a press or the time
 * limit closes the overlay. Setup fills the model before it starts the load, because OnLoaded
 * copies the texts from it into the view.
 */
#include "features/story/single/PuzzleMissionPresenter.h"

#include "assets/PathUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/presenter/CloseAfter.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor::UI {

void PuzzleMissionView::Setup(const PuzzleMissionViewModel& model) {
  if (m_TitleText) m_TitleText->SetText(model.title);
  if (m_ConditionText) m_ConditionText->SetText(model.condition);
}

void PuzzleMissionPresenter::Setup(const MasterData::MPuzzle& puzzle) {
  model.title = puzzle.name.value_or("");
  const auto master = MasterDataManager::MasterDataSet();
  // Missing master data is handled like a missing condition record: the title still shows and the
  // condition text is empty.
  const auto condition = master ? master->GetVictoryCondition(puzzle.m_victory_condition_id) : nullptr;
  model.condition = condition ? condition->name.value_or("") : "";
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void PuzzleMissionPresenter::OnLoaded(PuzzleMissionView& view) {
  view.Setup(model);
  NodeRef<PuzzleMissionPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void PuzzleMissionPresenter::OnUpdateSelect(SubState& state) { UpdateCloseAfter(*this, state, kShowSeconds); }

}  // namespace Vantor::UI
