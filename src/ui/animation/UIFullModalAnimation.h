#pragma once
// A full-screen modal: the click area fades in first, then the body rises while it fades in, then the
// arrows appear. Hide and Show fade only the click area.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Ease.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIFullModalAnimation : public eng::ComponentT<UIFullModalAnimation, AnimationBase> {
 public:
  // The three groups become invisible; none is added.
  void Initialize() override;
  void Reset() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
  void SetupHideAnimation(Callback onComplete) override;
  void SetupShowAnimation(Callback onComplete) override;

  eng::RectTransform* modal();
  eng::ui::CanvasGroup* clickAreaCanvasGroup();
  eng::ui::CanvasGroup* rectCanvasGroup();
  eng::ui::CanvasGroup* arrowAreaCanvasGroup();

  eng::Ref<eng::RectTransform> m_Modal;
  eng::Ref<eng::ui::CanvasGroup> m_ClickAreaCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> m_RectCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> m_ArrowAreaCanvasGroup;
  tw::Ease openEasingType = tw::Ease::Linear;
  float openDuration = 0.4f;
  tw::Ease closeEasingType = tw::Ease::Linear;
  float closeDuration = 0.4f;
  float clickAreaDuration = 0.15f;
  float adjustPosY = -120.0f;
  eng::Vector2 cellSize;

 private:
  // The arrows start this long after the body.
  static constexpr float kArrowDelay = 0.2f;
  void QueueClickAreaFade(float toAlpha, float duration, Callback onComplete);

  eng::Transient<eng::Ref<eng::RectTransform>> modalCache;
  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> clickAreaCache;
  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> rectCache;
  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> arrowAreaCache;
};

}  // namespace Vantor
