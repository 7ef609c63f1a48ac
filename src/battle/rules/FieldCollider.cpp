/*
 * Builds the body and trigger shape of a field object at run time and switches them on and off.
 */
#include "battle/rules/FieldCollider.h"

#include "platform/engine/core/SceneObject.h"

namespace Vantor {

// A body already on the object is reused, but loses its gravity too.
void FieldCollider::OnWake() {
  eng::physics::Rigidbody* body = GetComponent<eng::physics::Rigidbody>();
  if (!body) body = &sceneObject().AddComponent<eng::physics::Rigidbody>();
  body->useGravity = false;
  m_Rigidbody = body;
}

// Adds a new collider at each call; m_Collider points to the latest.
void FieldCollider::SetupBox(IFieldObject* unit, float width, float height) {
  SetFieldObject(unit);
  auto& box = sceneObject().AddComponent<eng::physics::BoxCollider>();
  box.isTrigger = true;
  box.size = {width, height, 0};
  m_Collider = &box;
}

void FieldCollider::SetupSphere(IFieldObject* unit, float radius) {
  SetFieldObject(unit);
  auto& sphere = sceneObject().AddComponent<eng::physics::SphereCollider>();
  sphere.isTrigger = true;
  sphere.radius = radius;
  m_Collider = &sphere;
}

// Before a Setup call there is no collider, and only the object is switched.
void FieldCollider::EnableCollider(bool on) {
  sceneObject().SetActive(on);
  if (eng::physics::Collider* c = m_Collider.get()) c->SetEnabled(on);
}

}  // namespace Vantor
