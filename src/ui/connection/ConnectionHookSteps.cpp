/*
 * Runs one screen or toast as a step of a connection state, with the child state machine as the
 * memory between updates. The owner calls the same function again and again: the call on entry
 * opens the screen and hooks its close, and later calls only read the step number that the close
 * listener wrote. Confirm has a third outcome, cancel, while Screen and Toast know just open and
 * done.
 */
#include "ui/connection/ConnectionHookSteps.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

// Values of the child's state, read by the three functions below and written by the close
// listener. Only the mapping in Confirm yields kStepCancel.
constexpr int kStepOpen = 0;
constexpr int kStepDone = 1;
constexpr int kStepCancel = 2;

UIController* StepController(ConnectionStateBase& node) {
  VM* owner = node.vm();
  return owner ? owner->uiController.get() : nullptr;
}

// Sets the child's step from a listener that may outlive the node.
std::function<void(const UIAnswerPtr&)> StepOnClose(ConnectionStateBase& node,
                                                    std::function<int(const UIAnswerPtr&)> stepOf) {
  // The listener holds a node reference and looks the child up again when it fires, so it keeps no
  // reference to a SubState that may be gone by then.
  NodeRef<ConnectionStateBase> self(&node);
  return [self, stepOf = std::move(stepOf)](const UIAnswerPtr& answer) {
    ConnectionStateBase* state = self.get();
    if (!state) return;
    const int step = stepOf(answer);
    // kStepOpen means that the answer settles nothing: the child is left as it is and the state
    // goes on waiting.
    if (step != kStepOpen) state->state().GetChild().SetState(step);
  };
}

}  // namespace

ConnectionStateBase::ConfirmResult ConnectionHookSteps::Confirm(ConnectionStateBase& node, SubState& child, UIType type,
                                                                const Setup& setup) {
  using Result = ConnectionStateBase::ConfirmResult;
  if (child.IsState(kStepDone)) return Result::Next;
  if (child.IsState(kStepCancel)) return Result::Cancel;
  // Only the entry into the open step creates the screen. Without the IsOnEnter test each further
  // call would open another one on top.
  if (!child.IsState(kStepOpen) || !child.IsOnEnter()) return Result::Continue;
  UIController* controller = StepController(node);
  if (!controller) {
    Debug::LogWarning("ConnectionHookSteps: no screen controller for the confirmation");
    return Result::Continue;
  }
  IUIPresenter* screen = controller->Create(type, false);
  if (!screen) return Result::Continue;
  screen->onClose().AddListener(StepOnClose(node, [](const UIAnswerPtr& answer) {
    // The cast gives null for a missing answer as well as for one of another kind; both leave the
    // step open.
    auto* reply = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
    if (!reply) return kStepOpen;
    using Answer = UIAnswer::SystemDialog::AnswerType;
    if (reply->answerType == Answer::Select01) return kStepDone;
    if (reply->answerType == Answer::Cancel) return kStepCancel;
    return kStepOpen;
  }));
  // Runs after the listener is in place, so a close during the setup still reaches the step.
  if (setup) setup(*screen);
  return Result::Continue;
}

bool ConnectionHookSteps::Screen(ConnectionStateBase& node, SubState& child, UIType type, const Setup& setup) {
  if (child.IsState(kStepDone)) return true;
  if (!child.IsState(kStepOpen) || !child.IsOnEnter()) return false;
  UIController* controller = StepController(node);
  IUIPresenter* screen = controller ? controller->Create(type, false) : nullptr;
  // Unlike Confirm, a screen that cannot be made ends the step: it asks for no decision, so the
  // flow need not wait for it.
  if (!screen) return true;
  screen->onClose().AddListener(StepOnClose(node, [](const UIAnswerPtr&) { return kStepDone; }));
  if (setup) setup(*screen);
  return false;
}

bool ConnectionHookSteps::Toast(ConnectionStateBase& node, SubState& child, ToastType type, const std::string& title,
                                const std::string& body) {
  if (child.IsState(kStepDone)) return true;
  if (!child.IsState(kStepOpen) || !child.IsOnEnter()) return false;
  VM* owner = node.vm();
  if (!owner) return true;
  // A std::logic_error from building or presenting the toast is logged and falls through to the
  // return at the end; other exceptions pass on to the caller.
  try {
    auto onClose = StepOnClose(node, [](const UIAnswerPtr&) { return kStepDone; });
    auto toast = ToastData::Build(type, title, body)->CloseListener([onClose](UIAnswerPtr answer) { onClose(answer); });
    // Once a presenter has taken the toast, the step ends only through the close listener.
    if (toast->Presenter(*owner)) return false;
  } catch (const std::logic_error& error) {
    Debug::LogError(std::string("The connection toast cannot be built: ") + error.what());
  }
  // Nobody could show the toast: the step ends at once.
  return true;
}

}  // namespace Vantor
