/*
 * Sets up the button on its own object once at wake so that presses tint the image, with the
 * pressed colour chosen by pressedColor.
 */
#include "ui/animation/ButtonColorAnimation.h"

namespace Vantor {

eng::Color ButtonColorAnimation::PressedColorOf(PressedColor type) {
  switch (type) {
    case PressedColor::GREEN:
      return {0.5f, 0.76f, 0.32f, 1};
    case PressedColor::DARK:
      return {0.5f, 0.5f, 0.5f, 1};
  }
  return {0, 0, 0, 0};
}

void ButtonColorAnimation::OnWake() {
  btn = GetComponent<eng::ui::Button>();
  img = GetComponent<eng::ui::Image>();
  if (!btn) return;
  btn->transition = eng::ui::Selectable::Transition::ColorTint;
  btn->targetGraphic = img.get();
  // Normal, highlighted and selected colours and the multiplier stay as set.
  eng::ui::ColorBlock colors = btn->colors;
  colors.pressedColor = PressedColorOf(pressedColor);
  colors.disabledColor = kDisabledColor;
  // The block was edited as a copy, so the button changes only with this assignment.
  btn->colors = colors;
}

}  // namespace Vantor
