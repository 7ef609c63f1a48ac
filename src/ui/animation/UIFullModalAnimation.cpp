/*
 * Opens a modal in stages, first the click area, then the modal with its content, then the arrows,
 * and closes it with the click area last. Initialize hides the three canvas groups that In later
 * fades up, so it has to run first. Hide and Show fade the click area alone and leave the modal
 * where it is. Each animation is one sequence handed to the base class queue with the caller's
 * completion.
 */
#include "ui/animation/UIFullModalAnimation.h"

#include <utility>

#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

eng::RectTransform* UIFullModalAnimation::modal() { return WindowTweens::RectOr(m_Modal, modalCache, *this); }
eng::ui::CanvasGroup* UIFullModalAnimation::clickAreaCanvasGroup() {
  return WindowTweens::PartOr(m_ClickAreaCanvasGroup, clickAreaCache, *this);
}
eng::ui::CanvasGroup* UIFullModalAnimation::rectCanvasGroup() {
  return WindowTweens::PartOr(m_RectCanvasGroup, rectCache, *this);
}
eng::ui::CanvasGroup* UIFullModalAnimation::arrowAreaCanvasGroup() {
  return WindowTweens::PartOr(m_ArrowAreaCanvasGroup, arrowAreaCache, *this);
}

void UIFullModalAnimation::Initialize() {
  // A group that cannot be found is null here and is skipped.
  for (eng::ui::CanvasGroup* group : {clickAreaCanvasGroup(), rectCanvasGroup(), arrowAreaCanvasGroup()})
    if (group) group->alpha = 0.0f;
}

void UIFullModalAnimation::Reset() { cellSize = WindowTweens::SizeOf(modal()); }

void UIFullModalAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  // The modal is put at its offset before the click area fades in, so it does not show at its
  // final place during that first stage.
  WindowTweens::SetAnchorY(modal(), adjustPosY);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(clickAreaCanvasGroup(), 1.0f, clickAreaDuration));
  // The start times are absolute. If clickAreaDuration were 0.2, kArrowDelay 0.1 and openDuration
  // 0.3, the modal would move from 0.2 to 0.5 and the arrows fade from 0.3 to 0.6, which would be
  // the whole length.
  sequence.Insert(clickAreaDuration, WindowTweens::AnchorY(modal(), 0.0f, openDuration, openEasingType));
  sequence.Insert(clickAreaDuration, tw::Fade(rectCanvasGroup(), 1.0f, openDuration));
  sequence.Insert(clickAreaDuration + kArrowDelay, tw::Fade(arrowAreaCanvasGroup(), 1.0f, openDuration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIFullModalAnimation::SetupOutAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(WindowTweens::AnchorY(modal(), adjustPosY, closeDuration, closeEasingType));
  sequence.Join(tw::Fade(rectCanvasGroup(), 0.0f, closeDuration));
  sequence.Join(tw::Fade(arrowAreaCanvasGroup(), 0.0f, closeDuration));
  // Starts when the three tweens above end, so closing takes closeDuration plus clickAreaDuration.
  sequence.Insert(closeDuration, tw::Fade(clickAreaCanvasGroup(), 0.0f, clickAreaDuration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// Shared by Hide and Show. The fade starts from the alpha the click area has at that time, so the
// other two groups and the modal's position are not touched.
void UIFullModalAnimation::QueueClickAreaFade(float toAlpha, float duration, Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(clickAreaCanvasGroup(), toAlpha, duration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIFullModalAnimation::SetupHideAnimation(Callback onComplete) {
  QueueClickAreaFade(0.0f, closeDuration, std::move(onComplete));
}

void UIFullModalAnimation::SetupShowAnimation(Callback onComplete) {
  // Show takes the opening duration, where Hide takes the closing one; clickAreaDuration plays no
  // part in either.
  QueueClickAreaFade(1.0f, openDuration, std::move(onComplete));
}

}  // namespace Vantor
