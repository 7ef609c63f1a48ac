/*
 * Slides a window vertically while fading its canvas group. The three variants differ only in the
 * start and end heights they give to the shared QueueSlide. Initialize must have run first, since
 * the fade works on the group it sets up, and each entrance measures the window before placing it.
 */
#include "ui/animation/UIModalAnimation.h"

#include <utility>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

void UIModalAnimation::Initialize() {
  if (!BaseCanvasGroup)
    BaseCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(sceneObject());
  BaseCanvasGroup->alpha = 0.0f;
}

eng::RectTransform* UIModalAnimation::modal() { return WindowTweens::RectOr(m_Modal, modalCache, *this); }

void UIModalAnimation::Reset() { cellSize = WindowTweens::SizeOf(modal()); }

void UIModalAnimation::QueueSlide(float toY, float toAlpha, float duration, Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(WindowTweens::AnchorY(modal(), toY, duration, EasingType));
  sequence.Join(tw::Fade(BaseCanvasGroup, toAlpha, duration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// Measuring comes first because the start height depends on it: a window 300 high starts at -300
// and ends at 64 by default. SetupOutAnimation reuses this measurement.
void UIModalAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  WindowTweens::SetAnchorY(modal(), -cellSize.y);
  QueueSlide(adjustPosY, 1.0f, OpenDuration, std::move(onComplete));
}

void UIModalAnimation::SetupOutAnimation(Callback onComplete) {
  QueueSlide(-cellSize.y, 0.0f, CloseDuration, std::move(onComplete));
}

void UITopModalAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  // By default it starts at 64 and ends at 0, and closing returns it to 64; the measured height
  // plays no part.
  WindowTweens::SetAnchorY(modal(), adjustPosY);
  QueueSlide(0.0f, 1.0f, OpenDuration, std::move(onComplete));
}

void UITopModalAnimation::SetupOutAnimation(Callback onComplete) {
  QueueSlide(adjustPosY, 0.0f, CloseDuration, std::move(onComplete));
}

void UITopSnackBarAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  WindowTweens::SetAnchorY(modal(), 0.0f);
  QueueSlide(adjustPosY, 1.0f, OpenDuration, std::move(onComplete));
}

void UITopSnackBarAnimation::SetupOutAnimation(Callback onComplete) {
  // Leaving continues upwards instead of going back: a bar 100 high goes from 0 to 64 and then to
  // 100.
  QueueSlide(cellSize.y, 0.0f, CloseDuration, std::move(onComplete));
}

}  // namespace Vantor
