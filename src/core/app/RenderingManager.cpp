/*
 * Captures the scene's ambient light on enable, then mixes that capture with the selected target
 * colour on each update.
 */
#include "core/app/RenderingManager.h"

#include "platform/engine/core/Screen.h"

namespace Vantor {

eng::Color RenderingManager::GetTargetColor(ColorTargetType type) const {
  switch (type) {
    case ColorTargetType::Flame:
      return m_FlameColor;
    case ColorTargetType::Dark:
      return m_DarkColor;
    default:
      return m_MidnightColor;
  }
}

void RenderingManager::OnEnabled() {
  m_AmbientIntensity = eng::RenderSettings::ambientIntensity();
  m_AmbientLight = eng::RenderSettings::ambientLight();
  defaultAmbientLight = m_AmbientLight;
}

void RenderingManager::OnUpdateState() {
  // Starting from the untouched default keeps blends from accumulating: at intensity 0.25, a
  // quarter of the default joins three quarters of the target.
  m_AmbientLight =
      defaultAmbientLight * m_AmbientIntensity + GetTargetColor(colorTargetType) * (1.0f - m_AmbientIntensity);
  if (m_AmbientLight != eng::RenderSettings::ambientLight()) eng::RenderSettings::SetAmbientLight(m_AmbientLight);
}

}  // namespace Vantor
