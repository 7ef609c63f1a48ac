/*
 * Gives a connection state a default way to fail: unhandled errors and time-outs are registered
 * just before the send, and the error step can show a dialog first. The child state machine tracks
 * that dialog, at 0 until it is answered and at 1 afterwards, which lets the step finish.
 */
#include "data/connection/FetchDataState.h"

#include <utility>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "net/FetchErrorDialog.h"

namespace Vantor {

FetchDataState::FetchDataState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool dispLoading,
                               bool _dispErrorDialog, SystemDialogType _errorDialogType)
    : ConnectionStateBase(parent, std::move(record), dispLoading),
      dispErrorDialog(_dispErrorDialog),
      errorDialogType(_errorDialogType) {}

FetchDataState::FetchDataState(IBehaviour* parent, std::shared_ptr<NoAuthConnectionBase> record, bool dispLoading,
                               bool _dispErrorDialog, SystemDialogType _errorDialogType)
    : ConnectionStateBase(parent, std::move(record), dispLoading),
      dispErrorDialog(_dispErrorDialog),
      errorDialogType(_errorDialogType) {}

FetchDataState::FetchDataState(IBehaviour* parent, std::shared_ptr<PurchaseConnectionBase> record, bool dispLoading,
                               bool _dispErrorDialog, SystemDialogType _errorDialogType)
    : ConnectionStateBase(parent, std::move(record), dispLoading),
      dispErrorDialog(_dispErrorDialog),
      errorDialogType(_errorDialogType) {}

// SUCCESS_UNHANDLE is left out here, unlike in SetIgnoreError; a feature that wants it must
// register it itself.
void FetchDataState::ModifyParameter(ConnectionBase& record) {
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
}

void FetchDataState::ModifyParameter(NoAuthConnectionBase& record) {
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
}

void FetchDataState::ModifyParameter(PurchaseConnectionBase& record) {
  SetErrorAction(record, ResponseStatus::ERROR_UNHANDLE);
  SetErrorAction(record, ResponseStatus::ERROR_TIMEOUT);
}

bool FetchDataState::ErrorAction(SubState& child, ResponseStatus status) {
  if (!dispErrorDialog) return true;
  if (child.IsState(1)) return true;
  // The first run at child state 0 takes OnEnter and opens the dialog; later runs find the flag
  // gone and keep waiting, so it opens once.
  if (!child.IsState(0) || !child.IsOnEnter()) return false;

  NodeRef<FetchDataState> self(this);
  const bool opened = OpenFetchErrorDialog(
      vm(), errorDialogType, [this, status] { return GetErrorText(status); },
      [self] {
        // The answer may come after the node is destroyed; the handle then reads absent and
        // nothing is set.
        if (FetchDataState* node = self.get()) node->state().GetChild().SetState(1);
      });
  if (!opened) {
    // Nobody could answer a dialog: fail without it rather than wait for ever.
    Debug::LogWarning("FetchDataState: no screen controller for the error dialog");
    return true;
  }
  return false;
}

}  // namespace Vantor
