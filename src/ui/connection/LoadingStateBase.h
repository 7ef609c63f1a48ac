#pragma once
// The per-update frame of multi-step flows that are not one request record: an optional loading
// overlay, a wait until the flow is done, then its success or error hooks.

#include <cstdint>

#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class LoadingStateBase : public NUIBehaviour {
 public:
  enum class State : int32_t { Initialize = 0, Wait = 1, Done = 2, Finished = 3 };

  LoadingStateBase(IBehaviour* parent, bool showLoading);

  virtual bool Finished() { return state().IsState(static_cast<int>(State::Finished)); }
  virtual void OnBeforeLoadingInitialize() {}
  virtual void OnAfterLoadingInitialize() {}
  virtual void OnEnterDone() {}
  virtual void OnSuccess() {}
  virtual void OnError() {}
  virtual void OnFinished() {}
  virtual bool IsDone() = 0;
  virtual bool HasError() = 0;

  void OnUpdateState() override;
  void OnKill() override;

  bool m_ShowLoading = false;
  UIPresenterRef loadingPresenter;

 private:
  void GoTo(State next) { state().SetState(static_cast<int>(next), true); }
};

}  // namespace Vantor
