#pragma once
// A scrolling modal opened and closed through its scroll position, whose page flicks sideways between
// entries: the screen flicks the page out, changes its content in the callback and flicks it in.

#include <functional>
#include <optional>

#include "core/tree/SubState.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Ease.h"
#include "ui/animation/AnimationBase.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/UIScrollRectController.h"

namespace Vantor {

class UIFlickModalAnimation : public eng::ComponentT<UIFlickModalAnimation, AnimationBase> {
 public:
  void Reset() override { Initialize(); }
  void SetupInAnimation(Callback onComplete) override;
  void SetupPlayAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
  void SetupPlay2Animation(Callback onComplete) override;

  // Sets up the next flick by direction (Up and Down keep the last one) and plays it.
  void PlayFlick(UIEvent::FlickDirection direction, bool in, Callback onComplete);

  eng::ui::CanvasGroup* CanvasGroup() const { return m_CanvasGroup.get(); }
  UIScrollRectController* ScrollRectController() const { return m_ScrollRectController.get(); }
  tw::Ease OpenEasingType() const { return m_OpenEasingType; }
  float OpenDuration() const { return m_OpenDuration; }
  tw::Ease CloseEasingType() const { return m_CloseEasingType; }
  float CloseDuration() const { return m_CloseDuration; }
  tw::Ease FlickIn() const { return m_FlickIn; }
  tw::Ease FlickOut() const { return m_FlickOut; }
  float FlickDistance() const { return m_FlickDistance; }
  float FlickDuration() const { return m_FlickDuration; }

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<UIScrollRectController> m_ScrollRectController;
  tw::Ease m_OpenEasingType = tw::Ease::OutCubic;
  float m_OpenDuration = 0;
  tw::Ease m_CloseEasingType = tw::Ease::InOutCubic;
  float m_CloseDuration = 0;
  tw::Ease m_FlickIn = tw::Ease::OutCubic;
  tw::Ease m_FlickOut = tw::Ease::OutCubic;
  float m_FlickDistance = 100;
  float m_FlickDuration = 0.15f;
  float flickStartPosX = 0;
  float flickEndPosX = 0;
  tw::Ease flickEase = tw::Ease::Unset;
  float flickAlpha = 0;

 private:
  // The page's rect: the canvas group's object.
  eng::RectTransform* page() const;
  // The controller's tween alone, or an empty sequence when the asset left the controller unset.
  void QueueScroll(std::optional<tw::Tween> scroll, std::optional<tw::Tween> fade, Callback onComplete);
};

// A screen's flick from one entry to the next as a child state machine: step 0 flicks the page out, step 1 runs
// `swap` (the next entry drawn) and flicks it in, step 2 ends. `stepDone` is set by `advance`, which the caller
// makes safe to run after it is gone. Without an animation, or when the screen has nothing to flick to, the flick
// ends at once. True once ended.
bool UpdateFlickSteps(SubState& steps, UIFlickModalAnimation* animation, bool canFlick, UIEvent::FlickDirection direction,
                      bool& stepDone, const std::function<void()>& advance, const std::function<void()>& swap);

}  // namespace Vantor
