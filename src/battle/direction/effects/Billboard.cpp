/*
 * Derives the rotation from the camera's forward direction alone; the positions of camera and
 * object play no part.
 */
#include "battle/direction/effects/Billboard.h"

#include "platform/engine/core/Transform.h"

namespace Vantor {

void Billboard::OnLatePass() {
  eng::Camera* camera = m_TargetCamera.get();
  if (!camera) return;
  eng::Vector3 dir = -camera->transform().forward();
  if (m_ExcludeX) dir.z = 0;
  // With z dropped, a camera looking along (0, 0, 1) leaves no direction to normalize.
  if (dir.sqrMagnitude() < 1e-12f) return;
  transform().SetLocalRotation(eng::Quaternion::FromToRotation(eng::Vector3::back, dir.normalized()));
}

}  // namespace Vantor
