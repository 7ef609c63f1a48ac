#pragma once

#include <memory>
#include <string>

#include "data/connection/ConnectionStateBase.h"
#include "net/SystemDialogType.h"

namespace Vantor {

// A connection state whose unhandled errors and time-out end in its error step, optionally after one
// dialog with the feature's text and a single close button.
class FetchDataState : public ConnectionStateBase {
 public:
  FetchDataState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool dispLoading, bool dispErrorDialog,
                 SystemDialogType errorDialogType);
  FetchDataState(IBehaviour* parent, std::shared_ptr<NoAuthConnectionBase> record, bool dispLoading,
                 bool dispErrorDialog, SystemDialogType errorDialogType);
  FetchDataState(IBehaviour* parent, std::shared_ptr<PurchaseConnectionBase> record, bool dispLoading,
                 bool dispErrorDialog, SystemDialogType errorDialogType);

  // Register ERROR_UNHANDLE and ERROR_TIMEOUT; an override keeps them only by calling these.
  void ModifyParameter(ConnectionBase& record) override;
  void ModifyParameter(NoAuthConnectionBase& record) override;
  void ModifyParameter(PurchaseConnectionBase& record) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;
  // The dialog's message for `status`.
  virtual std::string GetErrorText(ResponseStatus status) { return ""; }

  bool dispErrorDialog = false;
  SystemDialogType errorDialogType = SystemDialogType::Message;
};

}  // namespace Vantor
