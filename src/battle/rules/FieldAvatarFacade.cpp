#include "battle/rules/FieldAvatarFacade.h"

#include "battle/rules/ActorExtension.h"

namespace Vantor {

void FieldAvatarFacade::OnWake() {
  eng::Transform* anchor = m_AvatarAnchor.get();
  if (!anchor) return;
  m_Actor.position = anchor->position();
  m_Actor.rotation = anchor->rotation();
  m_Actor.scale = anchor->localScale();
}

void FieldAvatarFacade::OnLatePass() {
  if (eng::Transform* anchor = m_AvatarAnchor.get()) ActorExtension::ModifyTransform(m_Actor, *anchor);
}

}  // namespace Vantor
