/*
 * Times a minion's arrival and its territory effect as sequences for the animation queue. The
 * arrival lifts the model during the first half second, then at 1 s fires the particles and shakes
 * the battle camera together; the territory effect has only the particles at that same moment. A
 * missing model or particle is left out while the rest still plays.
 */
#include "battle/direction/animation/BattleMinionAnimations.h"

#include <utility>

#include "core/korvet/Debug.h"
#include "platform/tween/TransformTweens.h"
#include "ui/common/CameraManager.h"

namespace Vantor {

namespace {
void PlayParticle(const eng::Ref<ParticleBase>& particle) {
  if (particle) particle->Play();
}
}  // namespace

void BattleMinionAppear::SetupPlayAnimation(Callback /*onComplete*/) {
  tw::Sequence sequence = tw::NewSequence();
  // The goal is fixed when the sequence is built: a model at height 0.3 then rises to 1.5,
  // wherever it may have moved while queued.
  if (skelObject) sequence.Insert(0.0f, tw::MoveY(skelObject, skelObject->position().y + 1.2f, 0.5f));
  eng::Ref<ParticleBase> burst = particle;
  sequence.InsertCallback(1.0f, [burst] { PlayParticle(burst); });
  // Copied now, so the callback does not need the component and later changes to the fields do not
  // affect this shake.
  const float shakeDuration = duration, shakeStrength = strength, shakeRandomness = randomness;
  const int shakeVibrato = vibrato;
  sequence.InsertCallback(1.0f, [shakeDuration, shakeStrength, shakeVibrato, shakeRandomness] {
    CameraManager* cameras = CameraManager::Instance();
    // The manager is looked up only when the shake is due; without one the appearance goes on
    // unshaken.
    if (!cameras) {
      Debug::LogWarning("No camera manager shakes the battle camera");
      return;
    }
    cameras->ShakeCamera(CameraParam::Type::BattleMainCamera, shakeDuration, shakeStrength, shakeVibrato,
                         shakeRandomness);
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void BattleMinionTerritoryEffect::SetupPlayAnimation(Callback /*onComplete*/) {
  tw::Sequence sequence = tw::NewSequence();
  eng::Ref<ParticleBase> burst = particle;
  // The callback's position also gives the sequence its length, so the queue waits 1 s before the
  // burst.
  sequence.InsertCallback(1.0f, [burst] { PlayParticle(burst); });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
