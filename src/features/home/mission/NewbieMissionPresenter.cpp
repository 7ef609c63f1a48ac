/*
 * Runs the beginner mission screen as a small state machine over one shared list result. Setup
 * builds the view model and starts the view load, OnLoaded draws the view and wires its events,
 * and OnUpdateSelect then walks from the stamps through the sheet completion to the next sheet.
 * The model is replaced rather than edited when the just-now part ends, so the view has to be set
 * up again with the new one after each replacement.
 */
#include "features/home/mission/NewbieMissionPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/sequence/SequenceType.h"
#include "features/home/SequenceJump.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void NewbieMissionPresenter::Setup(std::shared_ptr<NewbieMissionViewModel::Result> result) {
  model = NewbieMissionViewModel::Build(std::move(result));
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void NewbieMissionPresenter::OnLoaded(NewbieMissionView& v) {
  v.Setup(model, *this);
  NodeRef<NewbieMissionPresenter> self(this);
  v.m_OnSelectPage.AddListener([self](int32_t page, NewbieMissionView::PagingType) {
    if (NewbieMissionPresenter* p = self.get()) p->OnSelectPage(page);
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
  v.m_OnPressChangeSequence.AddListener([self](int32_t id, int32_t sequence) {
    if (NewbieMissionPresenter* p = self.get()) p->OnPressChangeSequence(id, sequence);
  });
}

// Wipes the just-now marks in the shared result itself, so its other holders see them gone too,
// then rebuilds. With completed_sheet_no 1, complete_sheet_no_list {1} and a sheet 2 in the master
// table, currentSheetNo goes from 1 to 2.
void NewbieMissionPresenter::ClearJustNow() {
  if (!model || !model->newbieList) return;
  model->newbieList->recieved_ids.reset();
  model->newbieList->completed_sheet_no = 0;
  model = NewbieMissionViewModel::Build(model->newbieList);
}

void NewbieMissionPresenter::OnSelectPage(int32_t page) {
  NewbieMissionView* v = view();
  if (!model || !v) return;
  // Paging ends the just-now presentation: those missions show as done.
  if (!model->recievedIdList.empty()) ClearJustNow();
  // Set after ClearJustNow, since the rebuilt model picks a sheet of its own and would override
  // the player's choice.
  model->currentSheetNo = page;
  v->Setup(model, *this);
}

void NewbieMissionPresenter::OnPressChangeSequence(int32_t missionId, int32_t sequenceId) {
  // A mission already achieved has nothing left to do, so its press is ignored.
  if (!model || model->IsCleared(missionId)) return;
  SequenceJump::Jump(vm(), static_cast<SequenceType>(sequenceId), true);
}

void NewbieMissionPresenter::OnUpdateSelect(SubState& s) {
  NewbieMissionView* v = view();
  if (!v || !model) return;
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (v->IsCompleteAllAnimation()) s.SetState(static_cast<int>(State::PlayStamp), true);
      break;
    case State::PlayStamp:
      if (s.IsOnEnter()) v->PlayStamp();
      if (!v->IsCompleteAllAnimation()) break;
      s.SetState(static_cast<int>(model->newbieList && model->newbieList->completed_sheet_no >= 1 ? State::SheetComplete
                                                                                                  : State::End),
                 true);
      break;
    case State::SheetComplete: {
      const int32_t sheet = model->currentSheetNo;
      NewbieMissionCompleteView* overlay = v->m_CompleteView.get();
      if (s.IsOnEnter() && overlay) overlay->Play(sheet, NewbieMissionCompleteView::AnimeType::Open);
      // A sheet without a completion animation counts as opened at once.
      const bool opened = !overlay || NewbieMissionCompleteView::TriggerOf(sheet, NewbieMissionCompleteView::AnimeType::Open).empty() ||
                          overlay->IsOpenAnimCompleted(sheet);
      if (!opened) break;
      // GetNextSheetNo reads completed_sheet_no, so this test has to come before ClearJustNow
      // resets it.
      if (model->newbieList && NewbieMissionViewModel::GetNextSheetNo(*model->newbieList) > 0) {
        v->PlaySheet("Close");
        s.SetState(static_cast<int>(State::NextSheet), true);
      } else {
        s.SetState(static_cast<int>(State::End), true);
      }
      break;
    }
    case State::NextSheet:
      if (!s.IsOnEnter()) break;
      // The rebuild moves the model on to the next sheet; Setup then draws that sheet before
      // "ReOpen" brings it in.
      ClearJustNow();
      v->Setup(model, *this);
      v->PlaySheet("ReOpen");
      s.SetState(static_cast<int>(State::End), true);
      break;
    case State::End:
      break;
  }
}

}  // namespace Vantor
