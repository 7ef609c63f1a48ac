#pragma once
// Turns its object, after the frame's other movement, so that it faces the target camera.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

class Billboard : public eng::ComponentT<Billboard, eng::Behaviour> {
 public:
  eng::Camera* targetCamera() const { return m_TargetCamera.get(); }
  void SetTargetCamera(eng::Camera* camera) { m_TargetCamera = camera; }
  bool excludeX() const { return m_ExcludeX; }

  // None: the object is left as it is.
  eng::Ref<eng::Camera> m_TargetCamera;
  // Drops the z component of the direction faced (so named in the scenes that set it).
  bool m_ExcludeX = false;

 protected:
  // The local rotation turns the back axis (0, 0, -1) onto the camera's reversed forward direction; a
  // zero direction keeps the rotation.
  void OnLatePass() override;
};

}  // namespace Vantor
