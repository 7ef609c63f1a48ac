#include "ui/common/BackGroundCamera.h"

#include "core/app/BuiltIn.h"
#include "platform/engine/core/Screen.h"

namespace Vantor {

BackGroundCamera* BackGroundCamera::Create(eng::Transform* parent) {
  return CreateBuiltIn<BackGroundCamera>(resourcePath, parent, "BackGroundCamera");
}

void BackGroundCamera::OnFrameUpdate() {
  eng::Camera* cam = camera();
  const int width = eng::Screen::width();
  if (!cam || width <= 0) return;  // no screen yet: keep the last size
  cam->orthographicSize = m_Size * (static_cast<float>(eng::Screen::height()) / static_cast<float>(width));
}

}  // namespace Vantor
