#pragma once
// A front screen: header, contents, footer and back-button area move in from their edges while the whole
// fades in. On the way out the footer and the back-button area keep the opening duration and ease.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Ease.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIFrontAnimation : public eng::ComponentT<UIFrontAnimation, AnimationBase> {
 public:
  void Initialize() override;
  // Measures the header and the back-button area.
  void Reset() override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;

  eng::RectTransform* header();
  eng::RectTransform* contents();
  eng::RectTransform* footer();
  eng::RectTransform* backBtnArea();

  eng::Ref<eng::ui::CanvasGroup> BaseCanvasGroup;
  eng::Ref<eng::RectTransform> m_Header;
  eng::Ref<eng::RectTransform> m_Contents;
  eng::Ref<eng::RectTransform> m_Footer;
  eng::Ref<eng::RectTransform> m_BackBtnArea;
  tw::Ease openEasingType = tw::Ease::OutQuint;
  float openDuration = 0.4f;
  tw::Ease closeEasingType = tw::Ease::OutQuint;
  float closeDuration = 0.3f;
  float adjustPosY = -120.0f;
  float footerAdjustPosY = -200.0f;
  eng::Vector2 headerSize;
  eng::Vector2 cellSize;
  eng::Vector2 footerSize;
  eng::Vector2 backAreaSize;

 private:
  eng::Transient<eng::Ref<eng::RectTransform>> headerCache;
  eng::Transient<eng::Ref<eng::RectTransform>> contentsCache;
  eng::Transient<eng::Ref<eng::RectTransform>> footerCache;
  eng::Transient<eng::Ref<eng::RectTransform>> backBtnAreaCache;
};

}  // namespace Vantor
