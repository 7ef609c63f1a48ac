#pragma once
// One server call run as a child node of the screen, sequence or manager that needs it: an optional
// confirm step, an optional loading overlay, the send, the wait, then a completion or an error step. The
// owner polls IsSucceed, IsFailed and IsCanceled and kills the node once it has taken the result.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/screen/UIPresenterRef.h"
#include "core/tree/NUIBehaviour.h"
#include "core/tree/SubState.h"
#include "data/connection/ConnectionBase.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "data/connection/PurchaseConnectionBase.h"
#include "net/ResponseStatus.h"

namespace WWWKit {
class HKWWW;
}

namespace Vantor {

class ConnectionStateBase : public NUIBehaviour {
 public:
  using ConnectionBase = ConnectionDatas::ConnectionBase;
  using NoAuthConnectionBase = ConnectionDatas::NoAuthConnectionBase;
  using PurchaseConnectionBase = ConnectionDatas::PurchaseConnectionBase;
  using Headers = std::map<std::string, std::string>;

  enum class State : int32_t {
    Confirm = 0,
    Fetch = 1,
    WaitFetch = 2,
    CompleteAction = 3,
    Succeed = 4,
    ErrorAction = 5,
    Failed = 6,
    Canceled = 7,
  };
  enum class ConfirmResult : int32_t { Continue = 0, Next = 1, Cancel = 2 };

  // The record must be set (std::invalid_argument otherwise). The extra headers of an authenticated
  // record are kept but never sent.
  ConnectionStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool dispLoading,
                      std::optional<Headers> extraHeaders = std::nullopt);
  ConnectionStateBase(IBehaviour* parent, std::shared_ptr<NoAuthConnectionBase> record, bool dispLoading,
                      std::optional<Headers> extraHeaders = std::nullopt);
  ConnectionStateBase(IBehaviour* parent, std::shared_ptr<PurchaseConnectionBase> record, bool dispLoading,
                      std::optional<Headers> extraHeaders = std::nullopt);
  ~ConnectionStateBase() override;

  bool IsSucceed() { return state().IsState(static_cast<int>(State::Succeed)); }
  bool IsFailed() { return state().IsState(static_cast<int>(State::Failed)); }
  bool IsCanceled() { return state().IsState(static_cast<int>(State::Canceled)); }

  // Registers the error callback for `status`: OnError, then `responseStatus`, then ErrorAction.
  void SetErrorAction(ConnectionBase& record, ResponseStatus status);
  void SetErrorAction(NoAuthConnectionBase& record, ResponseStatus status);
  void SetErrorAction(PurchaseConnectionBase& record, ResponseStatus status);
  // SetErrorAction for SUCCESS_UNHANDLE, ERROR_UNHANDLE and ERROR_TIMEOUT, in this order.
  void SetIgnoreError(ConnectionBase& record);
  void SetIgnoreError(NoAuthConnectionBase& record);

  // Overridden to fill the request and register the statuses the feature handles itself.
  virtual void ModifyParameter(ConnectionBase& record) {}
  virtual void ModifyParameter(NoAuthConnectionBase& record) {}
  virtual void ModifyParameter(PurchaseConnectionBase& record) {}
  virtual void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) {}
  // True rejects a SUCCESS reply by its content.
  virtual bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) { return false; }
  // `reply.Data()` is none when the HTTP client had no reply to give.
  virtual void OnError(WWWKit::HKWWW& reply, ResponseStatus status) {}
  // The step operations run on the node's child state machine, which starts at 0 in each step.
  virtual ConfirmResult ConfirmAction(SubState& child) { return ConfirmResult::Next; }
  virtual bool CompleteAction(SubState& child) { return true; }
  virtual bool ErrorAction(SubState& child, ResponseStatus status) { return true; }

  void OnUpdateState() override;
  void OnKill() override;

  UIPresenterRef loadingPresenter;
  std::shared_ptr<ConnectionBase> connectionBase;
  std::shared_ptr<NoAuthConnectionBase> noAuthConnectionBase;
  std::shared_ptr<PurchaseConnectionBase> purchaseConnectionBase;
  // The status of the last error callback; 0 until one arrives.
  ResponseStatus responseStatus = static_cast<ResponseStatus>(0);
  bool dispLoading = false;
  std::optional<Headers> extraHeaders;
  // When true, the state kills itself once it has ended.
  bool autoKill = false;

 protected:
  // Every move of the main state asks the tree to run the node again in this frame.
  void GoTo(State next) { state().SetState(static_cast<int>(next), true); }

 private:
  void Send();
  void RegisterError(ConnectionDatas::RPCParameter& record, ResponseStatus status);
  void OnSuccessCallback(WWWKit::HKWWW& reply, ResponseStatus status);
  void OnErrorCallback(WWWKit::HKWWW& reply, ResponseStatus status);
};

}  // namespace Vantor
