#pragma once

#include <memory>

#include "data/connection/ConnectionStateBase.h"
#include "ui/dialog/SystemDialogViewModel.h"

namespace Vantor {

// Asks a system dialog before sending: OK sends, Cancel ends in Canceled; any other close leaves the
// state in Confirm until its owner kills it.
class ConnectionWithConfirmStateBase : public ConnectionStateBase {
 public:
  ConnectionWithConfirmStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool dispLoading);

  ConfirmResult ConfirmAction(SubState& child) override;
  // The question.
  virtual std::shared_ptr<SystemDialogViewModel> GetConfirmDialogData() = 0;
};

}  // namespace Vantor
