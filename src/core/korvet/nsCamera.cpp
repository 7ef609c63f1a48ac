/*
 * Sizes the camera each time the component is enabled: m_Width 9 on a 1080 by 1920 screen gives 9
 * / 0.5625 = 16.
 */
#include "core/korvet/nsCamera.h"

#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Camera.h"

namespace Korvet {

void nsCamera::OnEnabled() {
  auto* cam = GetComponent<eng::Camera>();
  if (!cam) return;
  const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  cam->orthographicSize = m_Width / aspect;
}

}  // namespace Korvet
