/*
 * Holds small scene pieces that mostly run themselves. The spell area and the target cursor start
 * an endless rotation in OnStart and keep its handle, because only a kill on destruction ends it.
 * The data count instead adds its move to a sequence the caller owns, and the target effect works
 * out from its particle systems when to remove itself.
 */
#include "battle/direction/animation/BattleDecorations.h"

#include <algorithm>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

// The small place is wherever the object stands when it wakes, so it must not have been moved
// before that.
void BattleDataCountAnimation::OnWake() { battleDataCountSmallPositionY = transform().localPosition().y; }

void BattleDataCountAnimation::Move(tw::Sequence& sequence, bool isSmall) {
  const float to = isSmall ? battleDataCountSmallPositionY : battleDataCountNomalPositionY;
  sequence.Join(tw::MoveY(eng::Ref<eng::Transform>(&transform()), to, 0.5f, true).SetEase(tw::Ease::OutExpo));
}

void BattleSpelAttackAreaEffect::OnStart() {
  rotation = tw::Rotate(eng::Ref<eng::Transform>(&transform()), eng::Vector3(0, -720, 0), 12.0f,
                        tw::RotateMode::Shortest)
                 .SetEase(tw::Ease::Linear)
                 .SetLoops(-1, tw::LoopType::Restart)
                 .Play();
}

void BattleSpelAttackAreaEffect::OnDestroyed() {
  if (rotation) rotation->Kill();
}

void BattleTargetCoursor::OnStart() {
  rotation = tw::Rotate(eng::Ref<eng::Transform>(&transform()), eng::Vector3(0, 0, 80), 2.0f, tw::RotateMode::Shortest)
                 .SetEase(tw::Ease::Linear)
                 .SetLoops(-1, tw::LoopType::Yoyo)
                 .Play();
}

void BattleTargetCoursor::OnDestroyed() {
  if (rotation) rotation->Kill();
}

void TargetEffectAnimation::Setup() {
  // Both OnStart and Play come here, in either order; the flag lets the scan run once.
  if (isSetup) return;
  isSetup = true;
  for (const auto& system : particles) {
    if (!system) continue;
    // One looping system means the object is never removed by Play, so the lifetime no longer
    // matters and the search stops.
    if (system->loop) {
      isLoop = true;
      break;
    }
    // Keeps the longest: start lifetimes of 0.5, 1.2 and 0.8 give 1.2 s.
    lifetime = std::max(lifetime, system->startLifetime);
  }
}

void TargetEffectAnimation::OnStart() { Setup(); }

void TargetEffectAnimation::Play() {
  Setup();
  ParticleBase::Play();
  if (!isLoop) eng::Destroy(sceneObject(), lifetime);
}

void AttackEffect10001::Play() {
  // The list already holds the systems further down, so each one is started on its own.
  for (auto* system : GetComponentsInChildren<eng::anim::ParticleSystem>()) system->Play(false);
}

}  // namespace Vantor
