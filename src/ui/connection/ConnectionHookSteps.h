#pragma once
// Hook steps that a connection state runs on its child state machine: ask a screen before sending, show a
// toast or a screen after the call, each opened once on entry and ended by the screen's close.

#include <functional>
#include <memory>
#include <string>

#include "core/screen/UIType.h"
#include "data/connection/ConnectionStateBase.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class IUIPresenter;

struct ConnectionHookSteps {
  using Setup = std::function<void(IUIPresenter&)>;

  // Opens the screen of `type` (set up by `setup`) and waits for its answer: UIAnswer::SystemDialog Select01
  // goes on, Cancel cancels, any other answer leaves the state waiting. Without a screen controller it waits.
  static ConnectionStateBase::ConfirmResult Confirm(ConnectionStateBase& node, SubState& child, UIType type,
                                                    const Setup& setup);
  // Opens the screen of `type` and is done once it closes; done at once when it cannot be made.
  static bool Screen(ConnectionStateBase& node, SubState& child, UIType type, const Setup& setup);
  // Shows a toast of `type` and is done once it closes; done at once when it cannot be shown.
  static bool Toast(ConnectionStateBase& node, SubState& child, ToastType type, const std::string& title,
                    const std::string& body);
};

}  // namespace Vantor
