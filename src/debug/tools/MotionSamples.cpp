/*
 * Moves sample objects, one by a sine of the fixed time and one by a tween.
 */
#include "debug/tools/MotionSamples.h"

#include <cmath>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

void SimplePendulum::OnFixedStep() {
  // With the defaults of 20 and 0.8, a full swing takes 2π / 0.8, about 7.85 seconds, between -20
  // and 20 degrees.
  const float angle = maxAngleDeflection * std::sin(eng::Time::fixedTime() * speedOfPendulum);
  transform().SetLocalEulerAngles(eng::Vector3{0.0f, 0.0f, angle});
}

void SampleTimeControl::SetupAction() {
  InitSequence();
  m_Sequence->Append(tw::Move(&transform(), ToMovePosision, ToMoveDuration, true).SetEase(EasingType));
}

}  // namespace Vantor
