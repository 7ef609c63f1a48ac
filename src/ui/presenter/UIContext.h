#pragma once
// Keeps the shared bars and the background in line with the screen in front. One per screen controller.
// The bar updates arrive with the bars; the hooks are the points where the presenter base calls in.

#include "platform/engine/core/Ref.h"

namespace Vantor {

class IUIPresenter;
class UIController;
class ViewBase;

class UIContext {
 public:
  explicit UIContext(UIController& uiController);
  virtual ~UIContext() = default;

  UIController* uiController() const { return m_UIController.get(); }

  virtual void OnCreatePresenter(IUIPresenter& presenter) {}
  // When the presenter's view has loaded, before the view is initialised.
  // `view` is null when the load gave no view.
  virtual void OnCreateView(IUIPresenter& presenter, ViewBase* view) {}
  // At the presenter's first close, after it has left the controller's stack.
  virtual void OnClosePresenter(IUIPresenter& presenter) {}

 private:
  eng::Ref<UIController> m_UIController;
};

}  // namespace Vantor
