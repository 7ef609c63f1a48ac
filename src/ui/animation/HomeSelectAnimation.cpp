/*
 * Turns a choice among three buttons into animator parameters: a trigger starts the opening or
 * closing, and an integer holds which choice is open, with 0 for none. No state is kept here, so
 * Back needs the button again to pick the matching closing trigger.
 */
#include "ui/animation/HomeSelectAnimation.h"

#include "core/korvet/Debug.h"

namespace Vantor {

const char* const HomeSelectAnimation::kNoAnimator = "animatorが見つかりません";

void HomeSelectAnimation::Select(eng::anim::Animator* animator, SelectButton button, bool fast) {
  Debug::Assert(animator != nullptr, kNoAnimator);
  if (!animator) return;
  int32_t trigger = 0;
  int state = 0;
  switch (button) {
    case SelectButton::Left:
      trigger = selectLeftAnimationKey, state = 1;
      break;
    case SelectButton::Center:
      trigger = selectCenterAnimationKey, state = 2;
      break;
    case SelectButton::Right:
      trigger = selectRightAnimationKey, state = 3;
      break;
    // Nop ends here, before a parameter is written.
    default:
      return;
  }
  // Written on each opening, since a bool parameter would otherwise keep its last value.
  animator->SetBool(fastAnimationKey, fast);
  animator->SetTrigger(trigger);
  animator->SetInteger(currentSelectStateAnimationKey, state);
}

void HomeSelectAnimation::Back(eng::anim::Animator* animator, SelectButton button) {
  Debug::Assert(animator != nullptr, kNoAnimator);
  if (!animator) return;
  switch (button) {
    case SelectButton::Right:
      animator->SetTrigger(backFromRightAnimationKey);
      break;
    case SelectButton::Center:
      animator->SetTrigger(backFromCenterAnimationKey);
      break;
    case SelectButton::Left:
      animator->SetTrigger(backFromLeftAnimationKey);
      break;
    default:
      break;
  }
  // Nop gets here too: no closing trigger fires, but the state still returns to 0.
  animator->SetInteger(currentSelectStateAnimationKey, 0);
}

}  // namespace Vantor
