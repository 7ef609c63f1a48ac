/*
 * Turns three rates into a rig rotation and places the driven cameras behind the rig's point. The
 * node's pose is copied into m_Actor on wake, the frame update sets the actor's rotation, and the
 * late pass writes the actor to the node before moving the cameras.
 */
#include "battle/rules/CameraTarget.h"

#include "battle/rules/ActorExtension.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

namespace {

// Linear and not clamped: X limits of 75 and 89 give 82 at rate 0.5, and a rate above 1 passes the
// maximum.
float RigAngle(float min, float max, float rate) { return min + (max - min) * rate; }

}  // namespace

void CameraTarget::OnWake() {
  m_Actor.position = transform().position();
  m_Actor.rotation = transform().rotation();
  m_Actor.scale = transform().localScale();
}

void CameraTarget::OnFrameUpdate() {
  if (m_TargetCamera.empty()) return;
  m_Actor.rotation = eng::Quaternion::Euler(RigAngle(m_MinRotationX, m_MaxRotationX, m_RotationXRate),
                                            RigAngle(m_MinRotationY, m_MaxRotationY, m_RotationYRate),
                                            RigAngle(m_MinRotationZ, m_MaxRotationZ, m_RotationZRate));
}

void CameraTarget::OnLatePass() {
  // Has to come first, because the camera position below is read from this transform.
  ActorExtension::ModifyTransform(m_Actor, transform());
  const eng::Vector3 back = m_Actor.rotation * eng::Vector3(0, 0, -1);
  const eng::Vector3 at = transform().localPosition() + back * m_Distance;
  const eng::Quaternion look = eng::Quaternion::FromToRotation(eng::Vector3(0, 0, 1), back * -1.0f);
  for (const auto& ref : m_TargetCamera) {
    if (eng::Camera* camera = ref.get()) {
      camera->transform().SetPosition(at);
      camera->transform().SetRotation(look);
    }
  }
}

}  // namespace Vantor
