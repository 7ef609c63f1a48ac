#pragma once
// Hides a presenter's view behind a full-screen screen: the hide routine, then the canvas off until the
// screen is shown again, then the canvas on and the show routine.

#include <cstdint>
#include <functional>

#include "core/screen/IUIAnswer.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class UIPresenterBase;

class WindowHideState : public NUIBehaviour {
 public:
  enum class State : int32_t { Hide = 0, Disable = 1, Show = 2, End = 3 };

  // Attached under the presenter, without a reference transform.
  WindowHideState(IBehaviour* parent, UIPresenterBase& presenter);

  UIPresenterBase* presenter() const { return m_Presenter.get(); }
  void AddOnCloseListener(std::function<void(UIAnswerPtr)> listener) { onCloseListener = std::move(listener); }
  // Canvas on or off, and the canvas group's alpha 1 or 0.
  void SetCanvasEnable(bool enable);
  void OnUpdateState() override;

  std::function<void(UIAnswerPtr)> onCloseListener;

 private:
  void Go(State next);

  NodeRef<UIPresenterBase> m_Presenter;
};

}  // namespace Vantor
