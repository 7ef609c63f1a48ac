#pragma once
// Modal windows that slide vertically while their canvas group fades: the rising modal (also used for help
// pages), the dropping top modal and the top snack bar.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Ease.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIModalAnimation : public eng::ComponentT<UIModalAnimation, AnimationBase> {
 public:
  // Takes the object's canvas group (adding one when there is none) and makes it invisible.
  void Initialize() override;
  // Measures the modal into cellSize.
  void Reset() override;
  // Rises from one height below the anchor to adjustPosY.
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::RectTransform* modal();

  eng::Ref<eng::ui::CanvasGroup> BaseCanvasGroup;
  eng::Ref<eng::RectTransform> m_Modal;
  tw::Ease EasingType = tw::Ease::Linear;
  float OpenDuration = 0.25f;
  float CloseDuration = 0.25f;
  float adjustPosY = 64.0f;
  eng::Vector2 cellSize;

 protected:
  // y moves to `toY` over `duration` with EasingType while the group fades to `toAlpha`; queued WAIT.
  void QueueSlide(float toY, float toAlpha, float duration, Callback onComplete);

 private:
  eng::Transient<eng::Ref<eng::RectTransform>> modalCache;
};

// The same as the modal, for help pages.
class UIHelpModalAnimation : public eng::ComponentT<UIHelpModalAnimation, UIModalAnimation> {};

// Drops from adjustPosY above the anchor onto it.
class UITopModalAnimation : public eng::ComponentT<UITopModalAnimation, UIModalAnimation> {
 public:
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
};

// Moves up from its anchor by adjustPosY and leaves upwards to its own height.
class UITopSnackBarAnimation : public eng::ComponentT<UITopSnackBarAnimation, UIModalAnimation> {
 public:
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
};

}  // namespace Vantor
