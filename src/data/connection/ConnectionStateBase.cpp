/*
 * Runs one server call as a state machine stepped by the tree: confirm, send, wait, then a
 * completion or error step, ending in Succeed, Failed or Canceled. Each constructor stores one of
 * three record kinds, and Send hands that one to the HTTP manager. The reply comes back through
 * callbacks bound on the record, which move the state out of WaitFetch; OnUpdateState then runs
 * the matching step until its hook reports that it is done. An error status reaches the node only
 * if it was registered on the record, for which ModifyParameter, run just before the send, is the
 * usual place.
 */
#include "data/connection/ConnectionStateBase.h"

#include <stdexcept>
#include <utility>

#include "core/app/Core.h"
#include "core/korvet/Debug.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "net/NetHost.h"
#include "core/app/VM.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// Throws from the initialiser list, so no constructor finishes with all three record pointers
// empty.
template <class R>
std::shared_ptr<R> Required(std::shared_ptr<R> record) {
  if (!record) throw std::invalid_argument("A connection state needs a request record");
  return record;
}

}  // namespace

ConnectionStateBase::ConnectionStateBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, bool _dispLoading,
                                         std::optional<Headers> _extraHeaders)
    : NUIBehaviour(parent, nullptr),
      connectionBase(Required(std::move(record))),
      dispLoading(_dispLoading),
      extraHeaders(std::move(_extraHeaders)) {}

ConnectionStateBase::ConnectionStateBase(IBehaviour* parent, std::shared_ptr<NoAuthConnectionBase> record,
                                         bool _dispLoading, std::optional<Headers> _extraHeaders)
    : NUIBehaviour(parent, nullptr),
      noAuthConnectionBase(Required(std::move(record))),
      dispLoading(_dispLoading),
      extraHeaders(std::move(_extraHeaders)) {}

ConnectionStateBase::ConnectionStateBase(IBehaviour* parent, std::shared_ptr<PurchaseConnectionBase> record,
                                         bool _dispLoading, std::optional<Headers> _extraHeaders)
    : NUIBehaviour(parent, nullptr),
      purchaseConnectionBase(Required(std::move(record))),
      dispLoading(_dispLoading),
      extraHeaders(std::move(_extraHeaders)) {}

ConnectionStateBase::~ConnectionStateBase() = default;

// With the default hooks a successful call goes 0, 1, 2, then 3 and 4 after the reply; a
// registered error goes 0, 1, 2, then 5 and 6.
void ConnectionStateBase::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Confirm:
      // Asked again on each run while it answers Continue, with the child machine keeping its
      // progress in between.
      switch (ConfirmAction(s.GetChild())) {
        case ConfirmResult::Cancel: GoTo(State::Canceled); break;
        case ConfirmResult::Next: GoTo(State::Fetch); break;
        default: break;
      }
      break;
    case State::Fetch:
      if (!s.IsOnEnter()) break;
      if (dispLoading) loadingPresenter = NetHost().OpenLoading(vm(), "ConnectionStateBase");
      // The state moves on before the send, so a callback made during the send is not overwritten.
      GoTo(State::WaitFetch);
      Send();
      break;
    case State::WaitFetch: break;
    case State::CompleteAction:
      // Closed on entry, before the hook first runs, so the overlay does not cover anything the
      // completion step shows.
      if (s.IsOnEnter()) NetHost().CloseLoading(loadingPresenter);
      if (CompleteAction(s.GetChild())) GoTo(State::Succeed);
      break;
    case State::ErrorAction:
      if (s.IsOnEnter()) NetHost().CloseLoading(loadingPresenter);
      if (ErrorAction(s.GetChild(), responseStatus)) GoTo(State::Failed);
      break;
    case State::Succeed:
    case State::Failed:
    case State::Canceled:
      // Without autoKill the node rests in its end state for the owner to poll. With it, Term
      // moves the state to 99999, so this case is not run twice, and IsSucceed, IsFailed and
      // IsCanceled read false from then on.
      if (autoKill) {
        Kill();
        s.Term();
      }
      break;
    default: break;
  }
}

// A node killed while it waits never enters the steps that close the overlay, so it is closed here
// too.
void ConnectionStateBase::OnKill() { NetHost().CloseLoading(loadingPresenter); }

void ConnectionStateBase::Send() {
  // The callbacks outlive the node inside the record: once the node is destroyed they skip its hooks,
  // while the record's own player-data handler, bound beside them, still applies the diff.
  NodeRef<ConnectionStateBase> self(this);
  auto onSuccess = eng::WeakForward(self, &ConnectionStateBase::OnSuccessCallback);
  NodeRef<HttpManager> http = Core::IsEnable() ? Core::httpManager() : NodeRef<HttpManager>();
  if (connectionBase) {
    // The hook comes before the request is handed over, so its fields and error callbacks are in
    // place even if the reply arrives during the call.
    ModifyParameter(*connectionBase);
    connectionBase->SetCallbackResult(ResponseStatus::SUCCESS, onSuccess);
    if (http) http->WWW(connectionBase);
  } else if (noAuthConnectionBase) {
    ModifyParameter(*noAuthConnectionBase);
    noAuthConnectionBase->SetCallbackResult(ResponseStatus::SUCCESS, onSuccess);
    if (http) http->NoAuthWWW(noAuthConnectionBase, extraHeaders);
  } else if (purchaseConnectionBase) {
    ModifyParameter(*purchaseConnectionBase);
    purchaseConnectionBase->SetCallbackResult(ResponseStatus::SUCCESS, onSuccess);
    if (http) http->AuthWWW(purchaseConnectionBase, extraHeaders);
  }
  if (!http) Debug::LogError("ConnectionStateBase: no HttpManager, the request was not sent");
}

void ConnectionStateBase::OnSuccessCallback(WWWKit::HKWWW& reply, ResponseStatus status) {
  OnSuccess(reply, status);
  // Asked after OnSuccess, so the check can use what that hook took from the reply. A rejected
  // reply does not touch responseStatus: ErrorAction gets 0 unless an error callback came earlier.
  GoTo(HasErrorOnSuccess(reply, status) ? State::ErrorAction : State::CompleteAction);
}

void ConnectionStateBase::OnErrorCallback(WWWKit::HKWWW& reply, ResponseStatus status) {
  OnError(reply, status);
  // Kept for ErrorAction, which runs later from OnUpdateState and does not see this callback's
  // arguments.
  responseStatus = status;
  GoTo(State::ErrorAction);
}

void ConnectionStateBase::RegisterError(ConnectionDatas::RPCParameter& record, ResponseStatus status) {
  NodeRef<ConnectionStateBase> self(this);
  record.SetCallbackResult(status, eng::WeakForward(self, &ConnectionStateBase::OnErrorCallback));
}

void ConnectionStateBase::SetErrorAction(ConnectionBase& record, ResponseStatus status) { RegisterError(record, status); }

void ConnectionStateBase::SetErrorAction(NoAuthConnectionBase& record, ResponseStatus status) {
  RegisterError(record, status);
}

void ConnectionStateBase::SetErrorAction(PurchaseConnectionBase& record, ResponseStatus status) {
  RegisterError(record, status);
}

// The errors are not dropped: each still runs OnError and ends in Failed once ErrorAction returns
// true, as it does by default.
void ConnectionStateBase::SetIgnoreError(ConnectionBase& record) {
  for (ResponseStatus status :
       {ResponseStatus::SUCCESS_UNHANDLE, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_TIMEOUT})
    SetErrorAction(record, status);
}

void ConnectionStateBase::SetIgnoreError(NoAuthConnectionBase& record) {
  for (ResponseStatus status :
       {ResponseStatus::SUCCESS_UNHANDLE, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_TIMEOUT})
    SetErrorAction(record, status);
}

}  // namespace Vantor
