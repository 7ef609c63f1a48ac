#pragma once
// Press feedback of a button by a colour tint on its image.

#include <cstdint>
#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

class ButtonColorAnimation : public eng::ComponentT<ButtonColorAnimation, eng::Behaviour> {
 public:
  using Action = std::function<void()>;
  enum class PressedColor : int32_t { GREEN = 0, DARK = 1 };

  // (0.5, 0.76, 0.32, 1) for GREEN, (0.5, 0.5, 0.5, 1) for DARK, transparent black for anything else.
  static eng::Color PressedColorOf(PressedColor type);
  static constexpr eng::Color kDisabledColor{1, 1, 1, 0.67f};

  // These only run the matching action; the view asset binds them to the button.
  void OnPress() { Run(*onPressAction); }
  void OnPressCancel() { Run(*onPressCanselAction); }
  void OnClick() { Run(*onClickAction); }

  eng::Ref<eng::ui::Button> btn;
  eng::Ref<eng::ui::Image> img;
  eng::Transient<Action> onPressAction;
  eng::Transient<Action> onPressCanselAction;
  eng::Transient<Action> onClickAction;
  PressedColor pressedColor = PressedColor::GREEN;

 protected:
  void OnWake() override;

 private:
  static void Run(const Action& action) {
    if (action) action();
  }
};

}  // namespace Vantor
