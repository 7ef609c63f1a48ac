#pragma once
// Keeps the shared bars and the background in line with the screen in front. One per screen controller;
// told when a presenter is created, when its view has loaded and when it closes.

#include "core/screen/UISetting.h"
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

  // Before the presenter is stacked: brings the bars and the background to its settings, creating the
  // missing bars that it wants (nothing for the bars themselves).
  virtual void OnCreatePresenter(IUIPresenter& presenter);
  // When the presenter's view has loaded, before the view is initialised: the bars that follow the screens
  // are drawn on top (`view` may be null; only the bars' current flags decide).
  virtual void OnCreateView(IUIPresenter& presenter, ViewBase* view);
  // At the presenter's first close, after it has left the controller's stack: the governing screen's
  // settings are applied again and the bars moved below or above its view.
  virtual void OnClosePresenter(IUIPresenter& presenter);

 private:
  void Apply(const UISetting& setting);
  void UpdateFooter(FooterFlag flag);
  void UpdateHeader(HeaderFlag flag);
  void UpdateHeaderItem(HeaderFlag flag);
  void UpdateBackGround(BackGroundFlag flag);

  eng::Ref<UIController> m_UIController;
};

}  // namespace Vantor
