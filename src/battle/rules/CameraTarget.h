#pragma once
// The field's camera rig: its angles are rates between limits, and after the frame's animation every camera
// it drives is put at `distance` from the rig's point, looking at it. Direction scripts and the turn tilt
// change the distance and the X rate.

#include <vector>

#include "battle/rules/StoryBgImageEffect.h"
#include "core/korvet/Actor.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

class CameraTarget : public eng::ComponentT<CameraTarget, eng::Behaviour> {
 public:
  const Actor& actor() const { return m_Actor; }
  const std::vector<eng::Ref<eng::Camera>>& targetCamera() const { return m_TargetCamera; }
  // The field camera: the first of the rig's cameras, or none.
  eng::Camera* camera() const { return m_TargetCamera.empty() ? nullptr : m_TargetCamera.front().get(); }
  // The field camera's grey and sepia filter; the direction's grey-scale command sets its grayScale.
  StoryBgImageEffectController* imageEffectController() const { return m_ImageEffectController.get(); }
  float distance() const { return m_Distance; }
  void SetDistance(float value) { m_Distance = value; }
  float rotationXRate() const { return m_RotationXRate; }
  void SetRotationXRate(float value) { m_RotationXRate = value; }
  float rotationYRate() const { return m_RotationYRate; }
  void SetRotationYRate(float value) { m_RotationYRate = value; }
  float rotationZRate() const { return m_RotationZRate; }
  void SetRotationZRate(float value) { m_RotationZRate = value; }
  float minRotationX() const { return m_MinRotationX; }
  float maxRotationX() const { return m_MaxRotationX; }
  float minRotationY() const { return m_MinRotationY; }
  float maxRotationY() const { return m_MaxRotationY; }
  float minRotationZ() const { return m_MinRotationZ; }
  float maxRotationZ() const { return m_MaxRotationZ; }

  Actor m_Actor;
  std::vector<eng::Ref<eng::Camera>> m_TargetCamera;
  eng::Ref<StoryBgImageEffectController> m_ImageEffectController;
  float m_Distance = 45.0f;
  float m_RotationXRate = 1.0f;
  float m_MinRotationX = 75.0f;
  float m_MaxRotationX = 89.0f;
  float m_RotationYRate = 0.5f;
  float m_MinRotationY = -10.0f;
  float m_MaxRotationY = 10.0f;
  float m_RotationZRate = 0.5f;
  float m_MinRotationZ = -10.0f;
  float m_MaxRotationZ = 10.0f;

 protected:
  // The rig's world position, world rotation and local scale become the actor.
  void OnWake() override;
  // The actor's rotation from the three rates.
  void OnFrameUpdate() override;
  // The actor onto the rig, then every camera onto the pose it gives.
  void OnLatePass() override;
};

}  // namespace Vantor
