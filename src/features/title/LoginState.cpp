/*
 * Drives the account login as a small state machine. Connect starts the login and polls the HTTP
 * manager until it is connected or reports an error; Error shows a dialog whose answer leads back
 * to Connect or to Failed. Succeed and Failed are the end states, in which updates do nothing. The
 * loading screen is opened on entering Connect and closed on the ways out of it, including a kill.
 */
#include "features/title/LoginState.h"

#include <memory>
#include <utility>

#include "assets/LocalizeManager.h"
#include "assets/T.h"
#include "assets/download/DownloadAssetsError.h"
#include "core/app/VM.h"
#include "net/HttpManager.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

LoginState::LoginState(IBehaviour* parent, eng::Transform* transform, std::optional<std::string> account,
                       std::optional<std::string> password)
    : NUIBehaviour(parent, transform), account_(std::move(account)), password_(std::move(password)) {}

void LoginState::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Connect:
      UpdateConnect(s);
      break;
    case State::Error:
      UpdateError(s);
      break;
    default:
      break;
  }
}

// The first update starts the login, later ones only poll. If the connection is already authorised
// on entry, Init and Login are skipped.
void LoginState::UpdateConnect(SubState& s) {
  VM* owner = vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  if (s.IsOnEnter()) {
    loadingPresenter = OpenSimpleNowloading(owner, "LoginState");
    if (!http) {
      // No facade, no login: fail rather than wait for ever.
      CloseSimpleNowloading(loadingPresenter);
      s.SetState(static_cast<int>(State::Failed));
      return;
    }
    if (http->CanAuthConnection()) {
      Connected(s, *http);
      return;
    }
    // owner needs no test here: http was reached through it and is not null.
    LocalizeManager* localize = owner->localizeManager.get();
    http->Init(localize ? localize->currentLanguage : http->language());
    http->Login(account_, password_);
    return;
  }
  if (!http) return;
  if (http->CanAuthConnection()) {
    Connected(s, *http);
    return;
  }
  std::string message;
  // The message may be empty; UpdateError uses that to choose between a plain notice and a retry
  // question.
  if (http->HasConnectionError(message)) {
    errorMsg = std::move(message);
    CloseSimpleNowloading(loadingPresenter);
    s.SetState(static_cast<int>(State::Error));
  }
}

// While the notice about the unsaved account is open the state stays Connect, so this is called
// again on each update; notStoredShown_ keeps a second dialog from opening.
void LoginState::Connected(SubState& s, HttpManager& http) {
  CloseSimpleNowloading(loadingPresenter);
  if (!http.LoginNotStored()) {
    s.SetState(static_cast<int>(State::Succeed));
    return;
  }
  if (notStoredShown_) return;  // the dialog is up
  notStoredShown_ = true;
  // The player is told the account will not outlive this run; the run goes on with it.
  std::shared_ptr<SystemDialogViewModel> model = SystemDialogViewModel::Build(
      "", DownloadAssetErrorExtension::GetErrorText(DownloadAssetsError::LocalFs), UI::T::_("Common_Decide"));
  NodeRef<LoginState> self(this);
  model->CloseListener([self](UIAnswerPtr) {
    if (LoginState* node = self.get(); node && !node->IsKilled())
      node->state().SetState(static_cast<int>(State::Succeed));
  });
  VM* owner = vm();
  // If the notice cannot be shown, the login still counts as a success, since only storing the
  // account failed.
  if (!owner || !model->Presenter(*owner)) s.SetState(static_cast<int>(State::Succeed));
}

// Acts once, on entry. With a message the dialog has a single button; without one it asks whether
// to retry. The listener gets withMessage by value, so the answer is judged by the dialog that was
// really shown.
void LoginState::UpdateError(SubState& s) {
  if (!s.IsOnEnter()) return;
  VM* owner = vm();
  const bool withMessage = !errorMsg.empty();
  std::shared_ptr<SystemDialogViewModel> model =
      withMessage ? SystemDialogViewModel::Build("", errorMsg, UI::T::_("Common_Decide"))
                  : SystemDialogViewModel::BuildYesNo("", UI::T::_("Common_Connection_Error_Retry"));
  NodeRef<LoginState> self(this);
  model->CloseListener([self, withMessage](UIAnswerPtr answer) {
    if (LoginState* node = self.get()) node->OnDialogClosed(answer, withMessage);
  });
  if (!owner || !model->Presenter(*owner)) {
    // Nobody could answer the dialog.
    s.SetState(static_cast<int>(State::Failed));
  }
}

// Answers arriving after a kill or outside Error are ignored. In the notice Select01 leads to
// Failed; in the retry question Select01 goes back to Connect and Cancel leads to Failed.
void LoginState::OnDialogClosed(const UIAnswerPtr& answer, bool withMessage) {
  if (IsKilled() || !state().IsState(static_cast<int>(State::Error))) return;
  auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  if (withMessage) {
    if (dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01)
      state().SetState(static_cast<int>(State::Failed));
    return;
  }
  if (!dialog) return;
  switch (dialog->answerType) {
    case UIAnswer::SystemDialog::AnswerType::Select01:
      errorMsg.clear();
      state().SetState(static_cast<int>(State::Connect));
      break;
    case UIAnswer::SystemDialog::AnswerType::Cancel:
      state().SetState(static_cast<int>(State::Failed));
      break;
    default:
      break;
  }
}

// A kill in the middle of a login would otherwise leave the loading screen up.
void LoginState::OnKill() { CloseSimpleNowloading(loadingPresenter); }

}  // namespace Vantor
