#pragma once
// Two small motion samples of the development scenes.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/tween/Ease.h"
#include "ui/animation/BaseTimeControl.h"

namespace Vantor {

// Swings about z on each fixed step: maxAngleDeflection × sin(fixed time × speedOfPendulum) degrees.
class SimplePendulum : public eng::ComponentT<SimplePendulum, eng::Behaviour> {
 public:
  float maxAngleDeflection = 20.0f;
  float speedOfPendulum = 0.8f;

 protected:
  void OnFixedStep() override;
};

// Moves the object to ToMovePosision in ToMoveDuration seconds with EasingType, on the timeline's clock.
class SampleTimeControl : public eng::ComponentT<SampleTimeControl, BaseTimeControl> {
 public:
  eng::Vector3 ToMovePosision{};
  float ToMoveDuration = 1.0f;
  tw::Ease EasingType = tw::Ease::Linear;

  void SetupAction() override;
};

}  // namespace Vantor
