/*
 * Puts a system dialog in front of a connection: ConfirmAction leaves the waiting and the answer
 * to ConnectionHookSteps::Confirm and supplies only the question.
 */
#include "ui/connection/ConnectionWithConfirmStateBase.h"

#include <utility>

#include "ui/connection/ConnectionHookSteps.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace Vantor {

ConnectionWithConfirmStateBase::ConnectionWithConfirmStateBase(IBehaviour* parent,
                                                               std::shared_ptr<ConnectionBase> record, bool dispLoading)
    : ConnectionStateBase(parent, std::move(record), dispLoading) {}

ConnectionStateBase::ConfirmResult ConnectionWithConfirmStateBase::ConfirmAction(SubState& child) {
  // The lambda runs only when the dialog is created, so GetConfirmDialogData is not asked again
  // while the dialog is open. It can hold a plain this because Confirm calls it before returning
  // and does not keep it.
  return ConnectionHookSteps::Confirm(*this, child, UIType::SystemDialog, [this](IUIPresenter& screen) {
    if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(&screen)) dialog->Setup(GetConfirmDialogData());
  });
}

}  // namespace Vantor
