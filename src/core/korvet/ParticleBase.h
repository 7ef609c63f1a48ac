#pragma once
// The base of the battle's particle effects: gathers the particle systems of its object and all its children
// (inactive ones included) when created, and stops them.

#include <vector>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

class ParticleBase : public eng::ComponentT<ParticleBase, eng::Behaviour> {
 public:
  std::vector<eng::Ref<eng::anim::ParticleSystem>> particles;

  // Plays every system of `particles`, in order.
  virtual void Play();
  // Stops every one (the engine's default stop).
  void Stop();
  // Shows or hides this component's object.
  void SetActive(bool active);

 protected:
  // The creation step; subclasses extend it calling the base's first.
  virtual void Awake();
  void OnWake() final { Awake(); }
};
