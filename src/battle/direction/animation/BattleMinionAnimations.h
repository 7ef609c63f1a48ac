#pragma once
// A unit's appearance (a rise, its particles and a camera shake at 1.0 s) and its territory effect.

#include "core/korvet/ParticleBase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class BattleMinionAppear : public eng::ComponentT<BattleMinionAppear, AnimationBase> {
 public:
  // No completion is reported.
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::Transform> skelObject;
  eng::Ref<ParticleBase> particle;
  float duration = 1;
  float strength = 1;
  int vibrato = 5;
  float randomness = 0;
};

class BattleMinionTerritoryEffect : public eng::ComponentT<BattleMinionTerritoryEffect, AnimationBase> {
 public:
  // The particles at 1.0 s; no completion is reported.
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::Transform> skelObject;
  eng::Ref<ParticleBase> particle;
};

}  // namespace Vantor
