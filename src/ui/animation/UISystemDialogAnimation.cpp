/*
 * Opens and closes a dialog in two overlapping-free steps, with the click area outermost: it is
 * first to appear and last to go. The accessors supply the body and the two canvas groups to every
 * phase. Initialize hides both groups, and the entrance then sets the small start scale before
 * queueing its sequence.
 */
#include "ui/animation/UISystemDialogAnimation.h"

#include <utility>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

eng::RectTransform* UISystemDialogAnimation::modal() { return WindowTweens::RectOr(m_Modal, modalCache, *this); }
eng::ui::CanvasGroup* UISystemDialogAnimation::clickAreaCanvasGroup() {
  return WindowTweens::PartOr(m_ClickAreaCanvasGroup, clickAreaCache, *this);
}
eng::ui::CanvasGroup* UISystemDialogAnimation::modalCanvasGroup() {
  return WindowTweens::PartOr(m_ModalCanvasGroup, modalGroupCache, *this);
}

void UISystemDialogAnimation::Initialize() {
  for (eng::ui::CanvasGroup* group : {clickAreaCanvasGroup(), modalCanvasGroup()})
    if (group) group->alpha = 0.0f;
}

void UISystemDialogAnimation::Reset() { cellSize = WindowTweens::SizeOf(modal()); }

void UISystemDialogAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  eng::Ref<eng::Transform> body(modal());
  // Set while the sequence is being built, so the body is already at the reduced scale when its
  // tween begins.
  if (body) body->SetLocalScale(eng::Vector3(adjustScale, adjustScale, adjustScale));
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(clickAreaCanvasGroup(), 1.0f, clickAreaDuration));
  // Scale and fade are inserted at the moment the click area is done: by default the click area
  // takes 0 to 0.2 s and the body 0.2 to 0.7 s.
  sequence.Insert(clickAreaDuration, tw::Scale(body, eng::Vector3(1, 1, 1), openDuration).SetEase(openEasingType));
  sequence.Insert(clickAreaDuration, tw::Fade(modalCanvasGroup(), 1.0f, openDuration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UISystemDialogAnimation::SetupOutAnimation(Callback onComplete) {
  eng::Ref<eng::Transform> body(modal());
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Scale(body, eng::Vector3(adjustScale, adjustScale, adjustScale), closeDuration)
                      .SetEase(closeEasingType));
  sequence.Join(tw::Fade(modalCanvasGroup(), 0.0f, closeDuration));
  // Placed at the end of the body's tweens: by default the body shrinks from 0 to 0.5 s and the
  // click area fades from 0.5 to 0.7 s.
  sequence.Insert(closeDuration, tw::Fade(clickAreaCanvasGroup(), 0.0f, clickAreaDuration));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
