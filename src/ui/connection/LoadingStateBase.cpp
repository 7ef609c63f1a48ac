/*
 * Drives a flow through Initialize, Wait, Done and Finished, at most one step per update, and
 * calls the virtual hooks at fixed points. A subclass supplies IsDone, polled during Wait, and
 * HasError, read once in Done.
 */
#include "ui/connection/LoadingStateBase.h"

#include "core/app/VM.h"
#include "ui/loading/SimpleNowloadingPresenter.h"

namespace Vantor {

LoadingStateBase::LoadingStateBase(IBehaviour* parent, bool showLoading)
    : NUIBehaviour(parent, nullptr), m_ShowLoading(showLoading) {}

void LoadingStateBase::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Initialize:
      if (!s.IsOnEnter()) break;
      OnBeforeLoadingInitialize();
      if (m_ShowLoading) loadingPresenter = OpenSimpleNowloading(vm(), "LoadingStateBase");
      OnAfterLoadingInitialize();
      GoTo(State::Wait);
      break;
    case State::Wait:
      if (IsDone()) GoTo(State::Done);
      break;
    case State::Done:
      if (!s.IsOnEnter()) break;
      // Runs before HasError is read, so a subclass can still settle its result here.
      OnEnterDone();
      if (HasError()) {
        OnError();
      } else {
        OnSuccess();
      }
      OnFinished();
      CloseSimpleNowloading(loadingPresenter);
      GoTo(State::Finished);
      break;
    default: break;
  }
}

// A flow killed while waiting does not reach Done, so the overlay has to be closed here as well.
void LoadingStateBase::OnKill() { CloseSimpleNowloading(loadingPresenter); }

}  // namespace Vantor
