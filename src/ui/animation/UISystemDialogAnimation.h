#pragma once
// The system dialog: its click area fades in first, then the body grows from adjustScale while it fades in;
// closing shrinks and fades the body, then the click area.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Ease.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UISystemDialogAnimation : public eng::ComponentT<UISystemDialogAnimation, AnimationBase> {
 public:
  // The click-area and modal groups become invisible; none is added.
  void Initialize() override;
  void Reset() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::RectTransform* modal();
  eng::ui::CanvasGroup* clickAreaCanvasGroup();
  eng::ui::CanvasGroup* modalCanvasGroup();

  eng::Ref<eng::RectTransform> m_Modal;
  eng::Ref<eng::ui::CanvasGroup> m_ClickAreaCanvasGroup;
  eng::Ref<eng::ui::CanvasGroup> m_ModalCanvasGroup;
  tw::Ease openEasingType = tw::Ease::Linear;
  float openDuration = 0.5f;
  tw::Ease closeEasingType = tw::Ease::Linear;
  float closeDuration = 0.5f;
  float clickAreaDuration = 0.2f;
  float adjustScale = 0.9f;
  eng::Vector2 cellSize;

 private:
  eng::Transient<eng::Ref<eng::RectTransform>> modalCache;
  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> clickAreaCache;
  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> modalGroupCache;
};

}  // namespace Vantor
