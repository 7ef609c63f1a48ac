#pragma once
// Particle effects of the field that are shown and hidden with their systems.

#include "core/korvet/ParticleBase.h"

namespace Vantor {

class FieldEffect : public eng::ComponentT<FieldEffect, ParticleBase> {
 public:
  // Activates the object, then plays.
  void PlayActive() {
    SetActive(true);
    Play();
  }
  // Stops, then deactivates the object.
  void StopHide() {
    Stop();
    SetActive(false);
  }
};

class MinionEffectAnimation : public eng::ComponentT<MinionEffectAnimation, ParticleBase> {};

}  // namespace Vantor
