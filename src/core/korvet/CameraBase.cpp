/*
 * Every operation reaches the camera through camera(), which repeats the lookup when the kept
 * reference is empty, and quietly does nothing when the object has no camera.
 */
#include "core/korvet/CameraBase.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

eng::Camera* CameraBase::camera() {
  if (!m_Camera) m_Camera = GetComponent<eng::Camera>();
  return m_Camera.get();
}

void CameraBase::SetOrthographicMode(bool _isOrthographic) {
  if (auto* c = camera()) c->orthographic = _isOrthographic;
}

void CameraBase::SetClearFlags(eng::CameraClearFlags _cameraClearFlags) {
  if (auto* c = camera()) {
    m_backupClearFlags = c->clearFlags;
    c->clearFlags = _cameraClearFlags;
  }
}

// Without an earlier SetClearFlags this applies the Skybox default.
void CameraBase::RestoreClearFlags() {
  if (auto* c = camera()) c->clearFlags = m_backupClearFlags;
}

}  // namespace Vantor
