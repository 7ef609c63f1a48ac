#pragma once
// A plain fade of the window's canvas group to a target alpha (the fader's cover).

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIAlphaFadeAnimation : public eng::ComponentT<UIAlphaFadeAnimation, AnimationBase> {
 public:
  // Takes the object's canvas group (adding one when there is none) and makes it invisible.
  void Initialize() override;
  // The next In fades to full alpha again.
  void Reset() override { toAlpha = 1.0f; }
  // The alpha the next In fades to.
  void SetToApha(float alpha) { toAlpha = alpha; }

  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::Ref<eng::ui::CanvasGroup> BaseCanvasGroup;
  float OpenDuration = 0.3f;
  float CloseDuration = 0.2f;
  float toAlpha = 1.0f;

 private:
  void Fade(float to, float duration, Callback onComplete);
};

}  // namespace Vantor
