/*
 * Turns card faces and backs about the y axis and switches their objects on and off at moments
 * when the change is hard to see. The face runs a kept sequence that a new turn replaces, while
 * the back runs a single tween that hides the object when done. Both turns start themselves and do
 * not pass through the animation queue. The face also owns an endless glow pulse, built in OnStart
 * and controlled by PlayBorderAnimation.
 */
#include "battle/direction/animation/BattleCardFlipAnimations.h"

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

// ---- CommonBaseCardSetAnimation

void CommonBaseCardSetAnimation::Initialize() { parts = {charCard, toughness, power, mana, text}; }

// Over 1 s the glow grows to 1.08 and fades to 0.3, and Yoyo takes it back, so a full pulse lasts
// 2 s. It is built once and the glow stays hidden until asked for.
void CommonBaseCardSetAnimation::OnStart() {
  eng::Ref<eng::Transform> glow(luminous ? &luminous->transform() : nullptr);
  tw::Sequence pulse = tw::NewSequence();
  pulse.Insert(0.0f, tw::Scale(glow, eng::Vector3(1.08f, 1.08f, 1.08f), 1.0f).SetEase(tw::Ease::Linear));
  pulse.Insert(0.0f, tw::Fade(eng::Ref<eng::ui::Graphic>(luminous.get()), 0.3f, 1.0f).SetEase(tw::Ease::OutCirc));
  pulse.SetLoops(-1, tw::LoopType::Yoyo);
  borderSequence = pulse;
  if (luminous) Korvet::nsSceneObjectExtensions::SetActiveChanged(&luminous->sceneObject(), false);
}

// Call it after OnStart, which builds the pulse and hides the glow.
void CommonBaseCardSetAnimation::PlayBorderAnimation(bool isActive) {
  if (luminous) Korvet::nsSceneObjectExtensions::SetActiveChanged(&luminous->sceneObject(), isActive);
  if (!borderSequence) return;
  if (isActive)
    borderSequence->Restart();
  else
    borderSequence->Pause();
}

void CommonBaseCardSetAnimation::ShowParts(bool show) {
  for (const auto& part : parts) Korvet::nsSceneObjectExtensions::SetActiveChanged(part.get(), show);
}

void CommonBaseCardSetAnimation::RightTurn() {
  Open();
  // The parts stay hidden while the card shows its reverse side, from 180 to 90 degrees.
  ShowParts(false);
  eng::Ref<eng::Transform> self(&transform());
  self->SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
  // An unfinished turn must go, or two sequences would drive the same rotation.
  if (sequence) sequence->Kill();
  tw::Sequence turn = tw::NewSequence();
  turn.Insert(0.0f, tw::Rotate(self, eng::Vector3(0, 90, 0), 0.2f, tw::RotateMode::Shortest, true)
                        .SetEase(tw::Ease::InExpo));
  eng::Ref<CommonBaseCardSetAnimation> owner(this);
  // At 0.2 s the card stands at 90 degrees, edge-on, so the parts appear unnoticed before the
  // second quarter brings them to the front.
  turn.InsertCallback(0.2f, [owner] {
    if (owner) owner->ShowParts(true);
  });
  turn.Insert(0.2f, tw::Rotate(self, eng::Vector3(0, 0, 0), 0.2f, tw::RotateMode::Shortest, true)
                        .SetEase(tw::Ease::Linear));
  turn.Play();
  sequence = turn;
}

void CommonBaseCardSetAnimation::Open() { Korvet::nsSceneObjectExtensions::SetActiveChanged(&sceneObject(), true); }
void CommonBaseCardSetAnimation::Close() { Korvet::nsSceneObjectExtensions::SetActiveChanged(&sceneObject(), false); }
bool CommonBaseCardSetAnimation::IsOpen() const { return sceneObject().activeSelf(); }

void CommonBaseCardSetAnimation::SetupPlayAnimation(Callback /*onComplete*/) {
  Enqueue(tw::NewSequence(), WaitMode::WAIT);
}

void CommonBaseCardSetAnimation::OnDestroyed() {
  // Both sequences are ended before the base teardown; the pulse loops without end and would never
  // stop by itself.
  if (sequence) sequence->Kill();
  if (borderSequence) borderSequence->Kill();
  AnimationBase::OnDestroyed();
}

// ---- CommonCardBackAnimation

void CommonCardBackAnimation::TurnAway(float delay, float toY) {
  // The back is visible during the delay too, not only once the turn begins.
  Open();
  eng::Ref<eng::Transform> self(&transform());
  eng::Ref<CommonCardBackAnimation> owner(this);
  tw::Rotate(self, eng::Vector3(0, toY, 0), 0.2f, tw::RotateMode::Shortest, true)
      .SetEase(tw::Ease::InExpo)
      .SetDelay(delay)
      .OnComplete([self, owner] {
        // The rotation is reset along with hiding, so the next Open shows the back flat and not
        // edge-on. Both references are tested because the tween may finish after the card is gone.
        if (self) self->SetLocalRotation(eng::Quaternion::identity);
        if (owner) owner->Close();
      })
      .Play();
}

void CommonCardBackAnimation::SlideIn(float delay) { TurnAway(delay, 90); }
void CommonCardBackAnimation::RightTurn() { TurnAway(0, -90); }
void CommonCardBackAnimation::Open() { Korvet::nsSceneObjectExtensions::SetActiveChanged(&sceneObject(), true); }
void CommonCardBackAnimation::Close() { Korvet::nsSceneObjectExtensions::SetActiveChanged(&sceneObject(), false); }
bool CommonCardBackAnimation::IsOpen() const { return sceneObject().activeSelf(); }

}  // namespace Vantor
