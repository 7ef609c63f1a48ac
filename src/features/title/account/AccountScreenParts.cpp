/*
 * Shows the account screens' toasts and dialogs, opens their windows and runs the fresh login that
 * comes before an outside authorisation page. Callbacks hold the owner by NodeRef, so an answer
 * that comes after the owner was killed is dropped. An authorisation attempt lives in a shared
 * Pending: the login reply or the per-frame Update ends it, and both go through Pending::Finish,
 * which acts once.
 */
#include "features/title/account/AccountScreenParts.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsBrowser.h"
#include "net/HttpManager.h"
#include "platform/engine/core/Time.h"
#include "platform/services/web/WebEncoding.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

// An empty key stands for no text and is never looked up.
std::string TextOf(const std::string& key) { return key.empty() ? std::string() : UI::T::_(key); }

// Runs `action` only while the owner lives and has not been killed.
std::function<void(UIAnswerPtr)> WhileAlive(UIPresenterBase& owner, std::function<void()> action) {
  NodeRef<UIPresenterBase> self(&owner);
  return [self, action = std::move(action)](UIAnswerPtr) {
    UIPresenterBase* node = self.get();
    if (node && !node->IsKilled() && action) action();
  };
}

}  // namespace

bool ShowAccountToast(UIPresenterBase& owner, ToastType type, const std::string& titleKey, const std::string& subKey,
                      std::function<void()> onClose) {
  VM* vm = owner.vm();
  try {
    // `onClose` is copied into the listener and not moved, because the fallback below still has to
    // run it when no toast appears.
    auto toast = ToastData::Build(type, TextOf(titleKey), TextOf(subKey))->CloseListener(WhileAlive(owner, onClose));
    if (vm && toast->Presenter(*vm)) return true;
  } catch (const std::logic_error& error) {
    // A settings row without a colour: the flow goes on as if the toast had closed.
    Debug::LogError(std::string("The account toast cannot be built: ") + error.what());
  }
  Debug::LogWarning("The account toast could not be shown");
  if (onClose) onClose();
  return false;
}

void StartAccountToastSubState(UIPresenterBase& owner, ToastType type, const std::string& titleKey,
                               const std::string& subKey) {
  owner.StartSubState(ToastData::Build(type, TextOf(titleKey), TextOf(subKey))->SubState(owner));
}

bool ShowAccountDialog(UIPresenterBase& owner, const std::string& titleKey, const std::string& messageKey,
                       std::function<void()> onClose) {
  VM* vm = owner.vm();
  auto model = SystemDialogViewModel::Build(TextOf(titleKey), TextOf(messageKey));
  // The listener is set before the dialog is shown. As with the toast, a dialog that cannot be
  // shown runs `onClose` at once.
  model->CloseListener(WhileAlive(owner, onClose));
  if (vm && model->Presenter(*vm)) return true;
  if (onClose) onClose();
  return false;
}

IUIPresenter* CreateAccountScreen(UIPresenterBase& owner, UIType type) { return CreateScreen(owner.vm(), type); }

void ListenToAccountScreen(UIPresenterBase& owner, IUIPresenter& screen,
                           std::function<void(const UIAnswerPtr&)> onClose) {
  NodeRef<UIPresenterBase> self(&owner);
  screen.onClose().AddListener([self, onClose = std::move(onClose)](const UIAnswerPtr& answer) {
    UIPresenterBase* node = self.get();
    if (node && !node->IsKilled() && onClose) onClose(answer);
  });
}

// The state of one attempt. The opener keeps it alive while the login callback holds it weakly, so
// a reply for an attempt that was dropped or replaced finds nothing to finish.
struct AuthorizationPageOpener::Pending {
  NodeRef<UIPresenterBase> owner;
  UIPresenterRef overlay;
  std::string base;
  std::string extra;
  std::function<void(bool)> done;
  double elapsed = 0;
  bool finished = false;

  void Finish(const std::optional<std::string>& token) {
    if (finished) return;
    // Set before anything else runs, so that a second call, from a late reply or from `done`
    // itself, returns at once and `done` is called no more than once.
    finished = true;
    CloseSimpleNowloading(overlay);
    bool opened = false;
    if (token && !token->empty()) {
      // CheckUrl returns the reason for a refusal, or nothing. It runs before the token is put
      // into an address, and the log line holds only the reason.
      if (std::string refusal = plat::web::CheckUrl(base, "https", "http"); !refusal.empty()) {
        Debug::LogError("The authorisation page is refused: " + refusal);
      } else {
        // Only the token is escaped. `extra` is appended as it stands, so it must be empty or
        // start with "&" and be escaped already: "&at=2" gives "bt=<token>&at=2".
        opened = Korvet::nsBrowser::OpenWithGetParam(base, "bt=" + plat::web::FormUrlEscape(*token) + extra);
      }
    } else {
      Debug::LogError("The login for the authorisation page failed");
    }
    UIPresenterBase* node = owner.get();
    if (node && !node->IsKilled() && done) done(opened);
  }
};

void AuthorizationPageOpener::Start(UIPresenterBase& owner, std::string base, std::string extra,
                                    std::function<void(bool opened)> done) {
  auto pending = std::make_shared<Pending>();
  pending->owner = NodeRef<UIPresenterBase>(&owner);
  pending->base = std::move(base);
  pending->extra = std::move(extra);
  pending->done = std::move(done);
  pending_ = pending;
  VM* vm = owner.vm();
  HttpManager* http = vm ? vm->httpManager.get() : nullptr;
  // No overlay is open yet on this path, and `done` runs with false before Start returns.
  if (!http) return pending->Finish(std::nullopt);
  pending->overlay = OpenSimpleNowloading(vm, "AuthorizationPageOpener");
  std::weak_ptr<Pending> weak = pending;
  http->ReLogin([weak](const std::optional<std::string>& token) {
    if (auto alive = weak.lock()) alive->Finish(token);
  });
}

void AuthorizationPageOpener::Update() {
  // This copy keeps the attempt alive during the call, even if `done` starts another one and so
  // replaces pending_.
  std::shared_ptr<Pending> pending = pending_;
  if (!pending || pending->finished) return;
  // Unscaled time, so a paused or slowed game does not stretch the limit.
  pending->elapsed += eng::Time::unscaledDeltaTime();
  UIPresenterBase* node = pending->owner.get();
  VM* vm = node ? node->vm() : nullptr;
  HttpManager* http = vm ? vm->httpManager.get() : nullptr;
  std::string error;
  // An owner that is gone yields no client either, so this also closes the overlay when the screen
  // disappears during the wait; Finish then leaves `done` uncalled.
  if (!http || http->HasConnectionError(error) || pending->elapsed >= kLoginLimitSeconds) pending->Finish(std::nullopt);
}

bool AuthorizationPageOpener::waiting() const { return pending_ && !pending_->finished; }

bool IsSelect01(const UIAnswerPtr& answer) {
  // A null answer fails the cast and counts as not chosen, so a window that closed without an
  // answer reads as a refusal.
  const auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  return dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
}

bool IsSwitched(const UIAnswerPtr& answer) {
  const auto* switched = dynamic_cast<const UIAnswer::AccountSwitched*>(answer.get());
  return switched && switched->isSwitched;
}

}  // namespace Vantor
