/*
 * Copies the anchor's starting placement into the actor record on wake and applies the record to
 * the anchor in each late pass, so a lasting move has to go through the record. It also tells
 * whether the avatar has finished entering and hands a camera to the billboards and canvases
 * below.
 */
#include "battle/rules/FieldAvatarFacade.h"

#include "battle/direction/effects/Billboard.h"
#include "battle/rules/ActorExtension.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

void FieldAvatarFacade::OnWake() {
  eng::Transform* anchor = m_AvatarAnchor.get();
  if (!anchor) return;
  m_Actor.position = anchor->position();
  m_Actor.rotation = anchor->rotation();
  m_Actor.scale = anchor->localScale();
}

bool FieldAvatarFacade::AvatarReady() const {
  eng::Transform* root = m_AvatarRoot.get();
  // The height test is exact: a root resting at 0.001 is not ready.
  if (!root || !root->sceneObject().activeInHierarchy() || root->localPosition().y != 0.0f) return false;
  FieldAvatarAnimation* animation = m_AvatarAnimation.get();
  return !animation || animation->AnimationFinished();
}

void FieldAvatarFacade::SetCamera(eng::Camera* camera) {
  for (Billboard* billboard : GetComponentsInChildren<Billboard>(true)) billboard->SetTargetCamera(camera);
  for (eng::ui::Canvas* canvas : GetComponentsInChildren<eng::ui::Canvas>(true)) canvas->SetWorldCamera(camera);
}

void FieldAvatarFacade::OnLatePass() {
  if (eng::Transform* anchor = m_AvatarAnchor.get()) ActorExtension::ModifyTransform(m_Actor, *anchor);
}

}  // namespace Vantor
