#include "net/ConnectionWithConfirmStateBase.h"

#include <utility>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

ConnectionWithConfirmStateBase::ConnectionWithConfirmStateBase(IBehaviour* parent,
                                                               std::shared_ptr<ConnectionBase> record,
                                                               bool dispLoading)
    : ConnectionStateBase(parent, std::move(record), dispLoading) {}

ConnectionStateBase::ConfirmResult ConnectionWithConfirmStateBase::ConfirmAction(SubState& child) {
  switch (child.GetState()) {
    case 0: {
      if (!child.IsOnEnter()) return ConfirmResult::Continue;
      VM* owner = vm();
      UIController* controller = owner ? owner->uiController.get() : nullptr;
      if (!controller) {
        Debug::LogWarning("ConnectionWithConfirmStateBase: no screen controller for the confirm dialog");
        return ConfirmResult::Continue;
      }
      IUIPresenter* screen = controller->Create(UIType::SystemDialog, false);
      if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(screen)) dialog->Setup(GetConfirmDialogData());
      if (screen) {
        // The dialog may outlive the node.
        NodeRef<ConnectionWithConfirmStateBase> self(this);
        screen->onClose().AddListener([self](UIAnswerPtr answer) {
          if (ConnectionWithConfirmStateBase* node = self.get()) node->OnConfirmClosed(answer);
        });
      }
      return ConfirmResult::Continue;
    }
    case 1: return ConfirmResult::Next;
    case 2: return ConfirmResult::Cancel;
    default: return ConfirmResult::Continue;
  }
}

void ConnectionWithConfirmStateBase::OnConfirmClosed(const UIAnswerPtr& answer) {
  auto* reply = dynamic_cast<const UIAnswer::SystemDialog*>(answer.get());
  if (!reply) return;
  using Answer = UIAnswer::SystemDialog::AnswerType;
  SubState& child = state().GetChild();
  if (reply->answerType == Answer::Select01) {
    child.SetState(1);
  } else if (reply->answerType == Answer::Cancel) {
    child.SetState(2);
  }
}

}  // namespace Vantor
