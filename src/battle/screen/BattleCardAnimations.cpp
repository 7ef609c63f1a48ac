/*
 * Queues the movement, scale, spin and fade of a card onto a sequence supplied by the caller.
 * Append starts a new step after the queued ones and Join runs beside the step just appended, so
 * each Join has to stay behind its Append.
 */
#include "battle/screen/BattleCardAnimations.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

constexpr eng::Vector3 kOne(1.0f, 1.0f, 1.0f);
constexpr eng::Vector3 kTwoTurns(0.0f, 720.0f, 0.0f);

// To the middle, grown to 1.5 and, when asked, spun twice, all in 0.2 s; then a 0.1 s pause.
void AppendCardLift(tw::Sequence& sequence, eng::Ref<eng::Transform> card, bool rotation) {
  sequence.Append(tw::Move(card, eng::Vector3(), 0.2f, true));
  sequence.Join(tw::Scale(card, eng::Vector3(1.5f, 1.5f, 1.0f), 0.2f));
  // 720 degrees ends at the starting orientation, so the spin depends on the FullTurns mode.
  if (rotation) sequence.Join(tw::Rotate(card, kTwoTurns, 0.2f, tw::RotateMode::FullTurns, true));
  sequence.AppendInterval(0.1f);
}

}  // namespace

// Takes 0.4 s: 0.2 lift, 0.1 pause, 0.1 to movePosition while shrinking back to normal size.
void BattleCardDrawAnimation::Play(tw::Sequence& sequence) {
  eng::Ref<eng::Transform> card(&transform());
  AppendCardLift(sequence, card, isRotation);
  sequence.Append(tw::Move(card, movePosition, 0.1f, true));
  sequence.Join(tw::Scale(card, kOne, 0.1f));
}

void BattleCardHandAnimation::Play(tw::Sequence& sequence) {
  eng::Ref<eng::Transform> card(&transform());
  sequence.AppendInterval(0.3f);
  sequence.Append(tw::Move(card, movePosition, 0.3f, true).SetEase(tw::Ease::OutCirc));
  sequence.Join(tw::Scale(card, kOne, 0.3f));
}

// Play reads the group stored here and leaves out the fade when there is none, ending after 0.7 s
// instead of 1.2.
void BattleCardPlayAnimation::Initialize() { canvasGroup = sceneObject().GetComponent<eng::ui::CanvasGroup>(); }

void BattleCardPlayAnimation::Play(tw::Sequence& sequence) {
  eng::Ref<eng::Transform> card(&transform());
  sequence.Append(tw::Move(card, movePosition, 0.2f, true));
  sequence.Join(tw::Scale(card, eng::Vector3(2.0f, 2.0f, 1.0f), 0.2f));
  sequence.Join(tw::Rotate(card, kTwoTurns, 0.2f, tw::RotateMode::FullTurns, true));
  sequence.AppendInterval(0.5f);
  if (canvasGroup) sequence.Append(tw::Fade(canvasGroup, 0.0f, 0.5f));
}

void BattleCardBreakAnimation::Play(tw::Sequence& sequence) {
  eng::Ref<eng::Transform> card(&transform());
  AppendCardLift(sequence, card, isRotation);
  // Looked up at play time, so this clip needs no Initialize of its own.
  if (auto* group = sceneObject().GetComponent<eng::ui::CanvasGroup>())
    sequence.Append(tw::Fade(eng::Ref<eng::ui::CanvasGroup>(group), 0.0f, 0.5f));
}

}  // namespace Vantor
