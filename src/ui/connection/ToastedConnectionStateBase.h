#pragma once
// A call that asks a system dialog before sending and reports its outcome with a toast; the state ends once
// the toast has closed.

#include <memory>
#include <string>

#include "ui/connection/ConnectionWithConfirmStateBase.h"
#include "ui/toast/ToastType.h"

namespace Vantor {

class ToastedConnectionStateBase : public ConnectionWithConfirmStateBase {
 public:
  // What a toast of the outcome shows.
  struct ToastContent {
    ToastType type = ToastType::None;
    std::string titleText;
    std::string subText;
  };

  // With the loading indicator while the call runs.
  ToastedConnectionStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record);
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  virtual ToastContent GetSuccessToastData() = 0;
  virtual ToastContent GetErrorToastData() = 0;
};

}  // namespace Vantor
