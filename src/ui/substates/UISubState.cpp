/*
 * Wraps a dialog or a toast as a node that lives as long as its message matters. On entering the
 * first state each node creates its screen through the VM's controller, passes it the data and
 * hooks its events; those events move the node to the end state, where it kills itself. The screen
 * is held as a raw pointer paired with a node handle, and the handle is checked before the pointer
 * is used.
 */
#include "ui/substates/UISubState.h"

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor::UISubState {

namespace {

constexpr int kShow = 0;
constexpr int kEnd = 1;

// The raw pointer is handed out only while the handle still finds the node, so callers get null
// instead of a dangling screen.
template <class P>
P* Alive(const NodeRef<IBehaviour>& node, P* presenter) {
  return node ? presenter : nullptr;
}

// Closes a screen that is still up at once (no closing animation).
void CloseNow(const NodeRef<IBehaviour>& node, IUIPresenter* presenter) {
  // A screen already killed is left alone, as when a toast's own kill is what ended the sub-state.
  if (node && !node->killed() && presenter) presenter->Close(true);
}

// OK shares Select01's value, so the first name is the one written.
const char* AnswerName(UIAnswer::SystemDialog::AnswerType type) {
  switch (type) {
    case UIAnswer::SystemDialog::AnswerType::Select01: return "Select01";
    case UIAnswer::SystemDialog::AnswerType::Select02: return "Select02";
    case UIAnswer::SystemDialog::AnswerType::Cancel: return "Cancel";
  }
  return "?";
}

// Null without a VM or a controller; the callers treat that like a failed creation and end.
UIController* ControllerOf(const IBehaviour& node) {
  VM* vm = node.vm();
  return vm ? vm->uiController.get() : nullptr;
}

}  // namespace

Dialog::Dialog(IBehaviour* parent, std::shared_ptr<SystemDialogViewModel> data)
    : NUIBehaviour(parent, nullptr), m_Data(std::move(data)) {}

NodeRef<Dialog> Dialog::Make(IUIPresenter& parent, std::shared_ptr<SystemDialogViewModel> data) {
  return MakeNode<Dialog>(parent.node(), std::move(data));
}

SystemDialogPresenter* Dialog::presenter() const { return Alive(m_PresenterNode, m_Presenter); }

void Dialog::SetPresenter(SystemDialogPresenter* value) {
  m_Presenter = value;
  m_PresenterNode = value ? NodeRef<IBehaviour>(&value->node()) : NodeRef<IBehaviour>();
}

void Dialog::OnUpdateState() {
  SubState& s = state();
  if (s.IsState(kShow) && s.IsOnEnter()) {
    UIController* controller = ControllerOf(*this);
    auto* created = controller ? dynamic_cast<SystemDialogPresenter*>(controller->Create(UIType::SystemDialog, false))
                               : nullptr;
    if (!created) {
      // Nothing to wait for: end with no answer rather than hold the owner forever.
      Debug::LogError("UIDialogSubState: no dialog screen");
      s.SetState(kEnd, true);
      return;
    }
    SetPresenter(created);
    // The data is passed on only here, so a later SetData does not reach the open screen.
    created->Setup(m_Data);
    NodeRef<Dialog> self(this);
    created->onClose().AddListener([self](UIAnswerPtr answer) {
      Dialog* d = self.get();
      if (!d) return;
      // An answer of another class casts to null and still ends the sub-state, so owners must test
      // answer() before reading it.
      d->m_Answer = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
      if (d->m_Answer) Debug::Log(Korvet::Format("Complete:UIDialogSubState {0}", AnswerName(d->m_Answer->answerType)));
      d->state().SetState(kEnd);
    });
  }
  if (s.IsState(kEnd) && s.IsOnEnter()) Kill();
}

void Dialog::OnKill() {
  // Also covers an owner that kills the sub-state before any answer: the dialog still up is closed
  // with it.
  CloseNow(m_PresenterNode, m_Presenter);
  NUIBehaviour::OnKill();
}

Toast::Toast(IBehaviour* parent, std::shared_ptr<ToastData> data)
    : NUIBehaviour(parent, nullptr), m_Data(std::move(data)) {}

NodeRef<Toast> Toast::Make(IUIPresenter& parent, std::shared_ptr<ToastData> data) {
  return MakeNode<Toast>(parent.node(), std::move(data));
}

ToastPresenter* Toast::presenter() const { return Alive(m_PresenterNode, m_Presenter); }

void Toast::SetPresenter(ToastPresenter* value) {
  m_Presenter = value;
  m_PresenterNode = value ? NodeRef<IBehaviour>(&value->node()) : NodeRef<IBehaviour>();
}

void Toast::OnUpdateState() {
  SubState& s = state();
  if (s.IsState(kShow) && s.IsOnEnter()) {
    UIController* controller = ControllerOf(*this);
    auto* created =
        controller ? dynamic_cast<ToastPresenter*>(controller->Create(UIType::Toast, false)) : nullptr;
    if (!created) {
      Debug::LogError("UIToastSubState: no toast screen");
      s.SetState(kEnd, true);
      return;
    }
    SetPresenter(created);
    created->Setup(m_Data);
    NodeRef<Toast> self(this);
    // Closing only forwards the answer and does not end the sub-state. The listener is looked up
    // when the event fires, so it may be set after the toast opens; a second one replaces the
    // first.
    created->onClose().AddListener([self](UIAnswerPtr answer) {
      Debug::Log("UIToastSubState");
      if (Toast* t = self.get())
        if (t->onCloseListener) t->onCloseListener(answer);
    });
    // The end state hangs on the kill instead of the close, so the owner keeps waiting until the
    // toast's node goes.
    created->onKill().AddListener([self](UIAnswerPtr) {
      if (Toast* t = self.get()) t->state().SetState(kEnd);
    });
  }
  if (s.IsState(kEnd) && s.IsOnEnter()) Kill();
}

void Toast::OnKill() {
  CloseNow(m_PresenterNode, m_Presenter);
  NUIBehaviour::OnKill();
}

}  // namespace Vantor::UISubState
