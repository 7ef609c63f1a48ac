/*
 * Fits the background camera to the screen's shape on each frame update and names the background
 * setting types. The height follows from the aspect ratio, so a resize or rotation is picked up
 * without an event.
 */
#include "ui/common/BackGroundCamera.h"

#include <map>

#include "core/app/BuiltIn.h"
#include "platform/engine/core/Screen.h"
#include "ui/effects/MapImageEffectGaussianController.h"

namespace Vantor {

BackGroundCamera* BackGroundCamera::Create(eng::Transform* parent) {
  return CreateBuiltIn<BackGroundCamera>(resourcePath, parent, "BackGroundCamera");
}

MapImageEffectGaussianController* BackGroundCamera::gaussController() {
  if (!m_GaussController) m_GaussController = GetComponent<MapImageEffectGaussianController>();
  return m_GaussController.get();
}

void BackGroundCamera::OnFrameUpdate() {
  eng::Camera* cam = camera();
  const int width = eng::Screen::width();
  if (!cam || width <= 0) return;  // no screen yet: keep the last size
  // The orthographic size is half the visible height, so the half width is scaled by height over
  // width: 6.4 on a 1280x720 screen gives 6.4 * 0.5625 = 3.6, on 720x1280 about 11.4.
  cam->orthographicSize = m_Size * (static_cast<float>(eng::Screen::height()) / static_cast<float>(width));
}

std::string BackGroundSettingTypeExtension::GetName(BackGroundSettingType type) {
  static const std::map<BackGroundSettingType, std::string> dist = {
      {BackGroundSettingType::Default, "Default"},
      {BackGroundSettingType::Ignore, "Ignore"},
      {BackGroundSettingType::Blur, "Blur"},
      {BackGroundSettingType::Fallback, "Fallback"},
  };
  if (auto it = dist.find(type); it != dist.end()) return it->second;
  std::string_view name = Korvet::EnumMemberName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace Vantor
