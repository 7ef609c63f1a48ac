#pragma once
// A particle field effect: plays every particle system of its object and children; a run that does not
// loop reports Done once its longest start lifetime has passed, and stays done for every later play.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/direction/effects/IFieldEffect.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class FieldEffectParticle : public eng::ComponentT<FieldEffectParticle, eng::Behaviour>, public IFieldEffect {
 public:
  enum class Flag : uint32_t { None = 0, Done = 1, Loop = 2 };

  // The battle sound effect played with each Play (empty: none).
  std::string m_SE;

  // The sound effect, every system, and unless looping the 0 to 1 progress over `duration`.
  void Play() override;
  void Stop() override;
  bool Done() override { return flags.HasFlag(Flag::Done); }

  float duration = 1;  // seconds; 0 for an object without particle systems
  float process = 0;   // progress 0..1
  std::vector<eng::Ref<eng::anim::ParticleSystem>> particles;
  tw::Tween tween;
  Korvet::MaskFlag<Flag> flags;

 protected:
  void OnWake() override;
  void OnDestroyed() override;

 private:
  void KillTween();
};

}  // namespace Vantor
