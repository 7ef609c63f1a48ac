#pragma once
// A demo of one exchange of attacks: both sides swing, each hit effect plays with its damage count and a
// camera shake, and both go back to idling.

#include "core/korvet/ParticleBase.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class BattleAttackEffectFlowDemo : public eng::ComponentT<BattleAttackEffectFlowDemo, AnimationBase> {
 public:
  static constexpr float kShakeDuration = 0.1f;
  static constexpr float kShakeStrength = 0.3f;
  static constexpr int kShakeVibrato = 11;
  static constexpr float kShakeRandomness = 90.0f;

  eng::Vector3 attackerPosition{-3, 4, 3};
  eng::Vector3 targetPosition{0, 4, 3};
  eng::Vector3 cameraPosition{0, 6.45f, -3.67f};
  eng::Ref<kit::skel::SkeletonAnimation> attacker;
  eng::Ref<kit::skel::SkeletonAnimation> target;
  eng::Ref<ParticleBase> attackerHitEffect;
  eng::Ref<ParticleBase> targetHitEffect;
  // The two damage counters (their text shows the count).
  eng::Ref<eng::ui::Text> attackerCounter;
  eng::Ref<eng::ui::Text> targetCounter;
  eng::Ref<eng::Camera> mainCamera;

  // The counters have no source object here: nothing to build.
  void Initialize() override {}
  void SetupPlayAnimation(Callback onComplete) override;
  // The shake of the main camera, then its move back to cameraPosition.
  tw::Sequence CameraShake();

 private:
  void Hit(ParticleBase* effect, eng::ui::Text* counter);
};

}  // namespace Vantor
