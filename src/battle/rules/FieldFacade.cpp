/*
 * Dims the field light as a rate times the intensity saved in OnWake, so that must run before the
 * first frame update.
 */
#include "battle/rules/FieldFacade.h"

#include <algorithm>
#include <cmath>

#include "core/korvet/ext/nsCameraExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

FieldEventSystem* FieldFacade::fieldEventSystem() {
  if (!m_FieldEventSystem) m_FieldEventSystem = sceneObject().GetComponent<FieldEventSystem>();
  return m_FieldEventSystem.get();
}

void FieldFacade::OnWake() {
  if (eng::Light* l = m_Light.get()) defaultIntensity = l->intensity;
  CameraTarget* rig = m_CameraTarget.get();
  FieldGame* game = m_FieldGame.get();
  eng::Camera* camera = rig ? rig->camera() : nullptr;
  if (!camera || !game || !game->m_CameraUnderLimitL || !game->m_CameraUnderLimitR) return;
  const float hfov = Korvet::nsCameraExtensions::CalcHFov(*camera);
  // This is the cotangent of half the horizontal angle, so distance / a * 2 is the width seen at
  // that distance. With 60 degrees and markers 12 apart, a is about 1.73 and a distance of 8 shows
  // 9.2, so it grows to 10.4.
  const float a = eng::Mathf::Tan((90.0f - hfov / 2.0f) * eng::Mathf::Deg2Rad);
  const float w = std::fabs(game->m_CameraUnderLimitL->position().x - game->m_CameraUnderLimitR->position().x);
  if (rig->m_Distance / a * 2.0f < w) rig->m_Distance = a * w / 2.0f;
}

void FieldFacade::OnFrameUpdate() {
  eng::Light* l = m_Light.get();
  if (!l) return;
  l->intensity = m_TargetIntensityRate * defaultIntensity;
  // While fixed, the timer stands still too.
  if (m_FixedIntensity) return;
  intensityTimer += eng::Time::deltaTime();
  // Each frame closes a tenth of the remaining gap: 0.5, 0.55, 0.595.
  if (intensityTimer > kRecoverDelay)
    m_TargetIntensityRate = std::min(1.0f, m_TargetIntensityRate + (1.0f - m_TargetIntensityRate) * kRecoverStep);
}

}  // namespace Vantor
