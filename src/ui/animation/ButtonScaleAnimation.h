#pragma once
// Press feedback of a button: grows a little while pressed, back to its size on release or click.

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Vantor {

class ButtonScaleAnimation : public eng::ComponentT<ButtonScaleAnimation, eng::Behaviour> {
 public:
  using Action = std::function<void()>;

  static constexpr float kPressedScale = 1.02f;
  static constexpr float kDuration = 0.2f;

  void OnPress();
  void OnPressCancel();
  // Bound to the button's click by the view asset.
  void OnClick();
  // Back to scale 1.
  void originScale();

  eng::Ref<eng::ui::Button> button;
  // Set by code, never copied with the object.
  eng::Transient<Action> onPressAction;
  eng::Transient<Action> onPressCanselAction;
  eng::Transient<Action> onClickAction;

 protected:
  // Wires pointer down and pointer exit of its object through an event trigger.
  void OnWake() override;
};

}  // namespace Vantor
