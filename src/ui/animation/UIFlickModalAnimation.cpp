/*
 * Builds two kinds of motion for a modal: open, play and close run through the scroll controller,
 * and a flick moves and fades the page itself. PlayFlick writes the flick fields (start, end,
 * ease, alpha) and then plays; SetupPlay2Animation reads them to build the tween, so the fields
 * must be set first. UpdateFlickSteps chains two flicks, out and in, and is called repeatedly
 * until it returns true.
 */
#include "ui/animation/UIFlickModalAnimation.h"

#include <cmath>
#include <utility>

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

eng::RectTransform* UIFlickModalAnimation::page() const {
  return m_CanvasGroup ? m_CanvasGroup->sceneObject().rectTransform() : nullptr;
}

void UIFlickModalAnimation::QueueScroll(std::optional<tw::Tween> scroll, std::optional<tw::Tween> fade,
                                        Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  if (scroll) sequence.Append(*scroll);
  if (fade) {
    // Join runs a tween alongside the one before it, so without a scroll the fade has to be
    // appended instead.
    if (scroll)
      sequence.Join(*fade);
    else
      sequence.Append(*fade);
  }
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIFlickModalAnimation::SetupInAnimation(Callback onComplete) {
  Debug::Log("In");
  std::optional<tw::Tween> scroll;
  if (UIScrollRectController* controller = m_ScrollRectController.get())
    scroll = controller->DOOpen(m_OpenDuration, m_OpenEasingType);
  QueueScroll(scroll, std::nullopt, std::move(onComplete));
}

void UIFlickModalAnimation::SetupPlayAnimation(Callback onComplete) {
  Debug::Log("Play");
  std::optional<tw::Tween> scroll;
  if (UIScrollRectController* controller = m_ScrollRectController.get())
    scroll = controller->DOPlay(m_OpenDuration, m_OpenEasingType);
  QueueScroll(scroll, std::nullopt, std::move(onComplete));
}

void UIFlickModalAnimation::SetupOutAnimation(Callback onComplete) {
  Debug::Log("Out");
  std::optional<tw::Tween> scroll;
  if (UIScrollRectController* controller = m_ScrollRectController.get())
    scroll = controller->DOClose(m_CloseDuration, m_CloseEasingType);
  // Unlike In and Play, closing also fades the page, over the same duration as the scroll.
  QueueScroll(scroll, tw::Fade(m_CanvasGroup, 0.0f, m_CloseDuration), std::move(onComplete));
}

void UIFlickModalAnimation::SetupPlay2Animation(Callback onComplete) {
  Debug::Log("Play2");
  eng::RectTransform* rect = page();
  // Puts the page at its start at once: off to the side for an entering page, where it already is
  // for a leaving one.
  WindowTweens::SetAnchorX(rect, flickStartPosX);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(WindowTweens::AnchorX(rect, flickEndPosX, m_FlickDuration, flickEase));
  sequence.Join(tw::Fade(m_CanvasGroup, flickAlpha, m_FlickDuration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// With a distance of 100, a flick to the Left sends the old page from its current x to -100 at
// alpha 0, and brings the new one from 100 to 0 at alpha 1. Right mirrors the signs.
void UIFlickModalAnimation::PlayFlick(UIEvent::FlickDirection direction, bool in, Callback onComplete) {
  // The sign comes from the direction alone, so a negative distance is made positive and stored
  // back.
  const float d = std::fabs(m_FlickDistance);
  m_FlickDistance = d;
  const eng::RectTransform* rect = page();
  const float currentX = rect ? rect->anchoredPosition().x : 0.0f;
  auto enter = [this](float start) {
    flickStartPosX = start;
    flickEndPosX = 0;
    flickEase = m_FlickIn;
    flickAlpha = 1;
    // The incoming entry starts at the open scroll position, not where the previous one was left.
    if (UIScrollRectController* controller = m_ScrollRectController.get())
      controller->SetVerticalNormalizedPosition(controller->openNormalizedPosition());
  };
  auto leave = [this, currentX](float end) {
    flickStartPosX = currentX;
    flickEndPosX = end;
    flickEase = m_FlickOut;
    flickAlpha = 0;
  };
  switch (direction) {
    case UIEvent::FlickDirection::Left:
      in ? enter(d) : leave(-d);
      break;
    case UIEvent::FlickDirection::Right:
      in ? enter(-d) : leave(d);
      break;
    case UIEvent::FlickDirection::Up:
    case UIEvent::FlickDirection::Down:
      break;
  }
  Play2(std::move(onComplete));
}

bool UpdateFlickSteps(SubState& steps, UIFlickModalAnimation* animation, bool canFlick, UIEvent::FlickDirection direction,
                      bool& stepDone, const std::function<void()>& advance, const std::function<void()>& swap) {
  switch (steps.GetState()) {
    case 0:
      if (steps.IsOnEnter()) {
        if (!animation || !canFlick) return true;
        // Cleared before the flick starts; clearing it afterwards could lose an `advance` that
        // runs at once.
        stepDone = false;
        animation->PlayFlick(direction, false, advance);
      }
      // Step 1 begins on the next call, since this one returns false.
      if (stepDone) steps.SetState(1, true);
      return false;
    case 1:
      if (steps.IsOnEnter()) {
        stepDone = false;
        // Runs between the two flicks, when the old page has faded out. With no animation left,
        // the step is marked done and ends in this same call.
        if (swap) swap();
        if (animation)
          animation->PlayFlick(direction, true, advance);
        else
          stepDone = true;
      }
      if (stepDone) steps.SetState(2, true);
      return false;
    default:
      return true;
  }
}

}  // namespace Vantor
