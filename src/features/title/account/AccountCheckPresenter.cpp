/*
 * Shows an account's take-over id and secret and lets the player replace them with a new pair.
 * OnUpdateSelect runs a small loop: WaitSelect until the button is pressed, Confirm while a yes/no
 * dialog is open, Regenerate while the request runs, then back to WaitSelect. Declining, a failed
 * request or a dialog that cannot be opened also leads back there with the old pair still shown.
 */
#include "features/title/account/AccountCheckPresenter.h"

#include <memory>
#include <optional>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

namespace {

constexpr int CheckState(AccountCheckPresenter::State s) { return static_cast<int>(s); }

}  // namespace

void AccountCheckPresenter::Setup(std::string id, std::string secret) {
  // Stored before the load starts, because OnLoaded reads both to fill the view.
  m_Id = std::move(id);
  m_Secret = std::move(secret);
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void AccountCheckPresenter::OnLoaded(AccountCheckView& view) {
  view.Setup(m_Id, m_Secret);
  NodeRef<AccountCheckPresenter> self(this);
  view.m_OnPressTakeOverIdRegenerate.AddListener(
      eng::WeakRelay(self, &AccountCheckPresenter::m_CheckFlag, Flag::OnPressRegenerate));
  view.m_OnPressCancel.AddListener([self] {
    AccountCheckPresenter* node = self.get();
    // The closing check keeps a second press from closing the screen again; the null answer tells
    // the opener that nothing was chosen.
    if (node && !node->IsClosing()) node->Close(nullptr, false);
  });
}

void AccountCheckPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (m_CheckFlag.OneTimeFlag(Flag::OnPressRegenerate)) state.SetState(CheckState(State::Confirm), true);
      break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Regenerate: UpdateRegenerate(state); break;
  }
}

void AccountCheckPresenter::UpdateConfirm(SubState& state) {
  // The dialog is opened once, on entry. Later updates do nothing here, as the dialog's close
  // listener is what moves the state on.
  if (!state.IsOnEnter()) return;
  VM* owner = vm();
  if (!owner) {
    state.SetState(CheckState(State::WaitSelect));
    return;
  }
  auto model = SystemDialogViewModel::BuildYesNo(UI::T::_("AccountConfig_RegenerateTakeOverId_Title"),
                                                 UI::T::_("AccountConfig_RegenerateTakeOverId"),
                                                 UI::T::_("AccountConfig_RegenerateTakeOverId_OK"),
                                                 UI::T::_("AccountConfig_RegenerateTakeOverId_Cancel"));
  NodeRef<AccountCheckPresenter> self(this);
  model->CloseListener([self](UIAnswerPtr answer) {
    AccountCheckPresenter* node = self.get();
    // The dialog may answer after this screen has been killed; the answer is then dropped.
    if (!node || node->IsKilled()) return;
    // Only Select01 counts as yes. A null answer or one of another type makes the cast yield null
    // and is treated as a no.
    const auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
    const bool yes = dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
    if (SubState* select = node->selectState())
      select->SetState(CheckState(yes ? State::Regenerate : State::WaitSelect));
  });
  // With no dialog there is no close answer to wait for, so the state must go back here or the
  // button would stay dead.
  if (!model->Presenter(*owner)) state.SetState(CheckState(State::WaitSelect));
}

void AccountCheckPresenter::UpdateRegenerate(SubState& state) {
  if (state.IsOnEnter()) {
    regenerateState = MakeNode<RegenerateTakeOverIdState>(*this);
    // The entry update only starts the request; its result is read from the next update on.
    return;
  }
  RegenerateTakeOverIdState* regenerate = regenerateState.get();
  // A request node that no longer exists counts as ended, so the screen does not wait for it
  // forever.
  if (!regenerate) {
    state.SetState(CheckState(State::WaitSelect));
    return;
  }
  if (regenerate->IsSucceed()) {
    state.SetState(CheckState(State::WaitSelect));
    regenerate->Kill();
    regenerateState = {};
    StartSubState(ToastData::Build(ToastType::CommonSuccess, UI::T::_("AccountConfig_RegenerateTakeOverId_Title"),
                                   UI::T::_("AccountConfig_RegenerateTakeOverId_Succeed"))
                      ->SubState(*this));
    // The new pair comes from the player data, not from the request, which has already been
    // released. Without take-over data the old pair stays on screen; a missing id or password
    // within it becomes an empty text.
    const auto set = PlayerDataManager::GetPlayerDataSet();
    if (set && set->take_over_info) {
      m_Id = set->take_over_info->id.value_or("");
      m_Secret = set->take_over_info->pw.value_or("");
      // The stored pair is updated even when there is no view to refresh.
      if (AccountCheckView* shown = view()) shown->Setup(m_Id, m_Secret);
    }
  } else if (regenerate->IsFailed()) {
    // Its error dialog has been shown; the old pair stays.
    state.SetState(CheckState(State::WaitSelect));
    regenerate->Kill();
    regenerateState = {};
  }
}

void AccountCheckPresenter::OnKill() {
  // Ends a regeneration still under way, so it does not outlive the screen that polls it.
  if (RegenerateTakeOverIdState* regenerate = regenerateState.get()) regenerate->Kill();
  UIPresenter::OnKill();
}

}  // namespace Vantor
