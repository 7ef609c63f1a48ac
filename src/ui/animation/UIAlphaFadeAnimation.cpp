/*
 * Fades a single canvas group, to toAlpha on In and to 0 on Out, by queueing one tween in the base
 * class. Initialize has to run before either, as it supplies the group.
 */
#include "ui/animation/UIAlphaFadeAnimation.h"

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

void UIAlphaFadeAnimation::Initialize() {
  if (!BaseCanvasGroup)
    BaseCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(sceneObject());
  BaseCanvasGroup->alpha = 0.0f;
}

// After SetToApha(0.5f) each In stops at 0.5, until Reset puts the target back to 1.
void UIAlphaFadeAnimation::SetupInAnimation(Callback onComplete) { Fade(toAlpha, OpenDuration, std::move(onComplete)); }

void UIAlphaFadeAnimation::SetupOutAnimation(Callback onComplete) { Fade(0.0f, CloseDuration, std::move(onComplete)); }

void UIAlphaFadeAnimation::Fade(float to, float duration, Callback onComplete) {
  tw::Tween tween = tw::Fade(BaseCanvasGroup, to, duration);
  if (onComplete)
    tween.OnComplete([callback = std::move(onComplete)] {
      if (callback) callback();
    });
  Enqueue(std::move(tween), WaitMode::WAIT);
}

}  // namespace Vantor
