/*
 * Drives the two dialogs for finding a battle by its id. Button presses reach the search presenter
 * through view events; a valid id is stored and flagged, and the state machine in OnUpdateSelect
 * picks the flag up and runs the fetch. The record found is the closing answer of the first
 * dialog, and the second dialog takes such a record in Setup and closes with it once its replay
 * button is pressed.
 */
#include "features/entry/ReplaySearchPresenters.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/TimeData.h"
#include "data/master/ServerConst.h"
#include "features/home/friend/FriendSearchByIdPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

void ReplayIdSearchView::Setup() {
  if (m_Title) m_Title->SetText(UI::T::_("Home_Replay_SearchById_Title"));
  if (m_InputPlaceHolder) m_InputPlaceHolder->SetText(UI::T::_("Common_InputField_Default"));
  if (m_DecideIdButton) m_DecideIdButton->Setup(UI::T::_("Common_Sarch"));
}

void ReplayIdSearchPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayIdSearchView::kViewAsset));
  Open(false);
}

void ReplayIdSearchPresenter::OnLoaded(ReplayIdSearchView& view) {
  view.Setup();
  // The listeners hold a reference that can go empty, not a bare pointer, so an event that arrives
  // after the presenter is gone does nothing.
  NodeRef<ReplayIdSearchPresenter> self(this);
  view.m_OnPressSearchUserById.AddListener([self](std::string text) {
    if (ReplayIdSearchPresenter* p = self.get(); p && !p->IsKilled()) p->OnDecide(text);
  });
  // Cancel is ignored while a fetch exists, so the dialog cannot close under a running request.
  view.m_OnPressCancel.AddListener([self] {
    if (ReplayIdSearchPresenter* p = self.get(); p && !p->IsKilled() && !p->fetchState.get()) p->Close(nullptr, false);
  });
}

void ReplayIdSearchPresenter::OnDecide(const std::string& text) {
  const std::optional<int64_t> id = FriendSearchByIdPresenter::ParseUserId(text);
  if (!id) {
    StartSubState(ToastData::Build(ToastType::CommonFailed, "", UI::T::_("Home_Replay_Invalid_Id"))->SubState(*this));
    return;
  }
  // The id is stored before the flag is raised, because the flag is what lets state 0 move on to
  // the fetch that uses it.
  searchId = *id;
  flag.AddFlag(Flag::OnPressSearchUserById);
}

void ReplayIdSearchPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0:
      if (flag.OneTimeFlag(Flag::OnPressSearchUserById)) state.SetState(1, true);
      break;
    case 1: {
      if (state.IsOnEnter()) {
        // Only starts the request; its result is looked at in later updates.
        fetchState = MakeNode<FetchBattleRecordById>(*this, searchId);
        break;
      }
      FetchBattleRecordById* fetch = fetchState.get();
      if (!fetch) {
        state.SetState(0);
        break;
      }
      if (fetch->IsSucceed()) {
        auto answer = std::make_shared<ReplaySearchAnswer>();
        // The record is copied into the answer before the fetch that owns it is killed.
        answer->data = *fetch->data->records->front();
        fetch->Kill();
        fetchState = {};
        Close(answer, false);
        state.Term();
      } else if (fetch->IsFailed() || fetch->IsCanceled()) {
        fetch->Kill();
        fetchState = {};
        // Back to waiting with the dialog still open, so the user can try another id.
        state.SetState(0);
      }
      break;
    }
  }
}

void ReplayConfirmView::Setup(const ReplayBattleData& data) {
  if (m_Title) m_Title->SetText(UI::T::_("Home_Replay_SearchById_Title"));
  ReplayOtherScrollViewItem* item = m_ScrollViewItem.get();
  if (!item) return;
  ReplayOtherScrollCellData cell;
  cell.onlyPlayer = true;
  cell.player = data;
  cell.date = TimeData::CreateTimeData(data.m_Date).ToDateTimeStrigMMDD_hhmm();
  cell.oldVersion = data.m_Version < ServerConst::BATTLE_VERSION();
  item->Attach(this);
  item->Setup(cell);
  // Setup can run again with other data. The cell is refreshed each time, but the listener is
  // added once; otherwise one press would be reported several times.
  if (*bound_) return;
  *bound_ = true;
  eng::Ref<ReplayConfirmView> self(this);
  item->m_OnPressReplay.AddListener([self](const ReplayBattleData& chosen) {
    if (self) self->m_OnPressReplay.Invoke(chosen);
  });
}

void ReplayConfirmPresenter::Setup(const ReplayBattleData& _data) {
  // Kept before loading starts, since OnLoaded fills the view from it.
  data = _data;
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayConfirmView::kViewAsset));
  Open(false);
}

void ReplayConfirmPresenter::OnLoaded(ReplayConfirmView& view) {
  view.Setup(data);
  NodeRef<ReplayConfirmPresenter> self(this);
  view.m_OnPressReplay.AddListener([self](const ReplayBattleData& chosen) {
    ReplayConfirmPresenter* p = self.get();
    // A second press while the dialog is closing is dropped, so it closes with one answer.
    if (!p || p->IsKilled() || p->IsClosing()) return;
    auto answer = std::make_shared<ReplayConfirmAnswer>();
    answer->data = chosen;
    p->Close(answer, false);
  });
  view.m_OnPressCancel.AddListener([self] {
    if (ReplayConfirmPresenter* p = self.get(); p && !p->IsKilled()) p->Close(nullptr, false);
  });
}

}  // namespace Vantor
