/*
 * Fires the fast-open trigger on an animator; a null one is asserted with HomeSelectAnimation's
 * text, then skipped.
 */
#include "ui/animation/HomeSelectSecondAnimation.h"

#include "core/korvet/Debug.h"
#include "ui/animation/HomeSelectAnimation.h"

namespace Vantor {

void HomeSelectSecondAnimation::FastOpen(eng::anim::Animator* animator) {
  Debug::Assert(animator != nullptr, HomeSelectAnimation::kNoAnimator);
  if (!animator) return;
  animator->SetTrigger(fastAnimationKey);
}

}  // namespace Vantor
