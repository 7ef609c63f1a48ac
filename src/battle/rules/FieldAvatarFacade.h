#pragma once
// A player avatar's place in the field asset: its anchors and its placement record, which direction scripts
// change and which is written onto the stand's anchor after every frame's animation.

#include "battle/rules/FieldAvatarAnimation.h"
#include "battle/rules/FieldAvatarColor.h"
#include "core/korvet/Actor.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace eng {
class Camera;
}

namespace Vantor {

class FieldAvatarFacade : public eng::ComponentT<FieldAvatarFacade, eng::Behaviour> {
 public:
  Actor& actor() { return m_Actor; }
  bool isOpponent() const { return m_IsOpponent; }
  eng::Transform* avatarAnchor() const { return m_AvatarAnchor.get(); }
  eng::Transform* uiLayer() const { return m_UILayer.get(); }
  eng::Transform* targetCursorLayer() const { return m_TargetCursorLayer.get(); }
  eng::Transform* minionAnchor() const { return m_MinionAnchor.get(); }
  eng::Transform* avatarRoot() const { return m_AvatarRoot.get(); }
  FieldAvatarAnimation* avatarAnimation() const { return m_AvatarAnimation.get(); }
  FieldAvatarColor* avatarColor() const { return m_AvatarColor.get(); }

  // The avatar root is active, back at local y 0 and its enter animation has finished.
  bool AvatarReady() const;
  // Every billboard under the facade faces the camera; every canvas under it draws with it.
  void SetCamera(eng::Camera* camera);

  Actor m_Actor;
  bool m_IsOpponent = false;
  eng::Ref<FieldAvatarAnimation> m_AvatarAnimation;
  eng::Ref<FieldAvatarColor> m_AvatarColor;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::Transform> m_UILayer;
  eng::Ref<eng::Transform> m_TargetCursorLayer;
  eng::Ref<eng::Transform> m_MinionAnchor;
  eng::Ref<eng::Transform> m_AvatarRoot;

 protected:
  // The anchor's world position, world rotation and local scale become the actor.
  void OnWake() override;
  void OnLatePass() override;
};

}  // namespace Vantor
