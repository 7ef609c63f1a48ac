#pragma once
// The mana gauge icon: its glow while active, a burst when it fills (In) and when it is used (Out), each
// burst a built-in particle object that goes once its duration has passed.

#include <string_view>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class BattleManaGaugeIcon : public eng::ComponentT<BattleManaGaugeIcon, AnimationBase> {
 public:
  static constexpr std::string_view kSettingEffectPath = "Local/AppInterFaceEffects/Prefab/ManaGaugeIconSetting";
  static constexpr std::string_view kUseEffectPath = "Local/AppInterFaceEffects/Prefab/ManaGaugeIconUse";

  void Initialize() override;
  void SetupPlayAnimation(Callback onComplete) override;
  void SetupInAnimation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
  void NonActive();
  void SetUse(bool isActive);

  eng::Ref<eng::SceneObject> use;
  eng::Ref<eng::SceneObject> img;
  eng::Ref<eng::anim::ParticleSystem> activeEffect;

 private:
  // A new instance under the icon at scale 50; null (with a warning) when the resource cannot be loaded.
  eng::SceneObject* MakeEffect(std::string_view path);
  // A new instance destroyed after its duration, queued without waiting.
  void Burst(std::string_view path);
};

}  // namespace Vantor
