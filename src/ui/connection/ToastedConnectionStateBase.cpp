/*
 * Reports the outcome of a connection by toast: each hook takes its content from the subclass and
 * returns whether ConnectionHookSteps::Toast is over.
 */
#include "ui/connection/ToastedConnectionStateBase.h"

#include <utility>

#include "ui/connection/ConnectionHookSteps.h"

namespace Vantor {

ToastedConnectionStateBase::ToastedConnectionStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record)
    : ConnectionWithConfirmStateBase(parent, std::move(record), true) {}

bool ToastedConnectionStateBase::CompleteAction(SubState& child) {
  // Fetched on every call of the hook, also while the toast is open, so an override must not count
  // on being asked once.
  const ToastContent toast = GetSuccessToastData();
  return ConnectionHookSteps::Toast(*this, child, toast.type, toast.titleText, toast.subText);
}

bool ToastedConnectionStateBase::ErrorAction(SubState& child, ResponseStatus) {
  const ToastContent toast = GetErrorToastData();
  return ConnectionHookSteps::Toast(*this, child, toast.type, toast.titleText, toast.subText);
}

}  // namespace Vantor
