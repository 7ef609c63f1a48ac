#pragma once

#include "platform/engine/core/Component.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

// The splash screen's view: one full-screen button that tells the presenter of a tap.
class SplashView : public eng::ComponentT<SplashView, AnimatorView> {
 public:
  UIEvent::OnPressClose& onPressClose() { return m_OnPressClose; }
  // Bound to the full-screen button.
  void OnPressScreen() { m_OnPressClose.Invoke(); }

  UIEvent::OnPressClose m_OnPressClose;
};

}  // namespace Vantor
