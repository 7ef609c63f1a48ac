/*
 * Builds the timed sequence of one exchange of blows and queues it. SetupPlayAnimation first puts
 * the actors, effects and counters in their places, then lays out callbacks that start the swings,
 * call Hit twice and return both actors to idling. Hit in turn plays a separate camera shake,
 * which runs beside the main sequence without lengthening it. Unset references are skipped, so a
 * partly wired scene still runs through.
 */
#include "debug/tools/BattleAttackEffectFlowDemo.h"

#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

namespace attack_demo {

void PlayAnimation(const eng::Ref<kit::skel::SkeletonAnimation>& actor, const char* name, bool loop) {
  if (kit::skel::SkeletonAnimation* animation = actor.get())
    if (kit::skel::AnimationState* state = animation->state()) state->SetAnimation(0, name, loop);
}

// World and local placing share this helper: the actors and effects are set in world space, the
// counters relative to their parent.
void Place(eng::Component* component, eng::Vector3 position, bool local) {
  if (!component) return;
  if (local)
    component->transform().SetLocalPosition(position);
  else
    component->transform().SetPosition(position);
}

}  // namespace attack_demo

void BattleAttackEffectFlowDemo::Hit(ParticleBase* effect, eng::ui::Text* counter) {
  if (effect) effect->Play();
  if (counter) counter->SetText("3");
  CameraShake().Play();
}

tw::Sequence BattleAttackEffectFlowDemo::CameraShake() {
  tw::Sequence shake = tw::NewSequence();
  eng::Camera* camera = mainCamera.get();
  if (!camera) return shake;
  shake.Append(tw::ShakePosition(&camera->transform(), kShakeDuration, kShakeStrength, kShakeVibrato, kShakeRandomness));
  // The move ends at the fixed cameraPosition, not where the camera stood before, so repeated
  // shakes cannot add up to a drift.
  shake.Append(tw::Move(&camera->transform(), cameraPosition, kShakeDuration, true));
  return shake;
}

void BattleAttackEffectFlowDemo::SetupPlayAnimation(Callback onComplete) {
  attack_demo::Place(attacker.get(), attackerPosition, false);
  attack_demo::Place(target.get(), targetPosition, false);
  attack_demo::Place(attackerHitEffect.get(), attackerPosition, false);
  attack_demo::Place(targetHitEffect.get(), targetPosition, false);
  attack_demo::Place(targetCounter.get(), eng::Vector3{0, 360, 0}, true);
  attack_demo::Place(attackerCounter.get(), eng::Vector3{-280, 360, 0}, true);

  // The callbacks run later, so they hold a reference and test it at each step instead of
  // capturing the bare pointer.
  eng::Ref<BattleAttackEffectFlowDemo> self(this);
  // Times from the start: attacker swings at 0, target at 0.2, target is hit at 0.4, attacker at
  // 0.6, target idles at 1.3, attacker at 1.5. A camera shake lasts 0.1 + 0.1 = 0.2, so the first
  // is due to end just as the second begins.
  tw::Sequence flow = tw::NewSequence();
  flow.AppendCallback([self] {
    if (auto* demo = self.get()) attack_demo::PlayAnimation(demo->attacker, "04-attack", false);
  });
  flow.AppendInterval(0.2f);
  flow.AppendCallback([self] {
    if (auto* demo = self.get()) attack_demo::PlayAnimation(demo->target, "04-attack", false);
  });
  flow.AppendInterval(0.2f);
  flow.AppendCallback([self] {
    if (auto* demo = self.get()) demo->Hit(demo->targetHitEffect.get(), demo->targetCounter.get());
  });
  flow.AppendInterval(0.2f);
  flow.AppendCallback([self] {
    if (auto* demo = self.get()) demo->Hit(demo->attackerHitEffect.get(), demo->attackerCounter.get());
  });
  flow.AppendInterval(0.7f);
  flow.AppendCallback([self] {
    if (auto* demo = self.get()) attack_demo::PlayAnimation(demo->target, "01-idling", true);
  });
  flow.AppendInterval(0.2f);
  flow.AppendCallback([self, onComplete] {
    if (auto* demo = self.get()) attack_demo::PlayAnimation(demo->attacker, "01-idling", true);
    // This stands outside the test of the demo, so the caller is told of the end even if the
    // component is gone.
    if (onComplete) onComplete();
  });
  Enqueue(std::move(flow), WaitMode::WAIT);
}

}  // namespace Vantor
