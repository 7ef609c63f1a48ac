#pragma once
// What the account screens share: their toasts, opening a screen of theirs and reading its answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/screen/IUIAnswer.h"
#include "core/screen/UIType.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class IUIPresenter;

// A 32-bit set of flags whose enumeration values are masks (1, 2, 4 ...), as the account screens keep
// their presses until their state machine is back in Main.
template <class E>
class AccountFlagSet {
 public:
  void Add(E bits) { bits_ |= Mask(bits); }
  void Delete(E bits) { bits_ &= ~Mask(bits); }
  void Set(E bits, bool on) { on ? Add(bits) : Delete(bits); }
  bool Has(E bits) const { return (bits_ & Mask(bits)) != 0; }
  // Whether any of the bits was set; they are cleared.
  bool OneTime(E bits) {
    const bool had = Has(bits);
    Delete(bits);
    return had;
  }
  void Reset() { bits_ = 0; }
  void Toggle(uint32_t value) { bits_ = value; }
  uint32_t value() const { return bits_; }

 private:
  static uint32_t Mask(E bits) { return static_cast<uint32_t>(bits); }
  uint32_t bits_ = 0;
};

// A toast screen of `type` with the texts of the keys ("" for none); `onClose` runs when it has closed.
// False when the screen cannot be made (then `onClose` runs at once, so no flow waits for ever).
bool ShowAccountToast(UIPresenterBase& owner, ToastType type, const std::string& titleKey, const std::string& subKey,
                      std::function<void()> onClose);
// The same toast as a sub-state of the screen, for refusals of a press.
void StartAccountToastSubState(UIPresenterBase& owner, ToastType type, const std::string& titleKey,
                               const std::string& subKey);
// A one-button system dialog with the texts of the keys; `onClose` as above.
bool ShowAccountDialog(UIPresenterBase& owner, const std::string& titleKey, const std::string& messageKey,
                       std::function<void()> onClose);

// Creates the screen of `type`, lets `setup` set it up and hands its close answer to `onClose`; false (and
// `onClose` with none) when it cannot be made or is not of the class `setup` expects.
template <class P>
bool OpenAccountScreen(UIPresenterBase& owner, UIType type, const std::function<void(P&)>& setup,
                       std::function<void(const UIAnswerPtr&)> onClose);
IUIPresenter* CreateAccountScreen(UIPresenterBase& owner, UIType type);
void ListenToAccountScreen(UIPresenterBase& owner, IUIPresenter& screen, std::function<void(const UIAnswerPtr&)> onClose);

// Logs in again for a fresh login token, then opens the outside authorisation page `base` + "?bt=" +
// token + `extra` in the system browser, the loading overlay shown meanwhile. The page must be https
// (plain http only to a loopback host) and the token is never logged. A login that fails (the client's
// connection error, or no token within kLoginLimitSeconds) closes the overlay and reports false.
class AuthorizationPageOpener {
 public:
  static constexpr double kLoginLimitSeconds = 20;

  void Start(UIPresenterBase& owner, std::string base, std::string extra, std::function<void(bool opened)> done);
  // Each frame while waiting: gives up on a connection error or past the limit.
  void Update();
  bool waiting() const;

  struct Pending;

 private:
  std::shared_ptr<Pending> pending_;
};

// The answer is a system-dialog answer of Select01.
bool IsSelect01(const UIAnswerPtr& answer);
// The answer says that the device now plays another account.
bool IsSwitched(const UIAnswerPtr& answer);

template <class P>
bool OpenAccountScreen(UIPresenterBase& owner, UIType type, const std::function<void(P&)>& setup,
                       std::function<void(const UIAnswerPtr&)> onClose) {
  IUIPresenter* screen = CreateAccountScreen(owner, type);
  P* typed = dynamic_cast<P*>(screen);
  if (!typed) {
    if (screen) screen->Close(true);
    if (onClose) onClose(nullptr);
    return false;
  }
  ListenToAccountScreen(owner, *typed, std::move(onClose));
  setup(*typed);
  return true;
}

}  // namespace Vantor
