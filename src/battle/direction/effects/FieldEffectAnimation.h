#pragma once
// An animator-driven field effect. Its animation calls Term when it has finished (animation event "Term")
// and may call the hooks below, which do nothing here.

#include <cstdint>
#include <string>

#include "battle/direction/effects/IFieldEffect.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class FieldEffectAnimation : public eng::ComponentT<FieldEffectAnimation, eng::Behaviour>, public IFieldEffect {
 public:
  enum class Flag : uint32_t { None = 0, Done = 1 };

  // Enables the animator and sets "Play".
  void Play() override;
  // Resets "Play" and disables the animator.
  void Stop() override;
  bool Done() override { return flags.HasFlag(Flag::Done); }
  void Term() { flags.AddFlag(Flag::Done); }
  void Fly();
  void Hit();

  virtual void PlayEffect(const std::string& /*name*/, eng::Vector3 /*position*/) {}
  virtual void PlaySE(const std::string& /*name*/) {}
  virtual void ShakeCamera(int32_t /*type*/) {}
  virtual void SetLightIntensity(float /*rate*/) {}

  // The animator of this object, found on first use.
  eng::anim::Animator* animator();

  Korvet::MaskFlag<Flag> flags;

 protected:
  void OnWake() override;

 private:
  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
