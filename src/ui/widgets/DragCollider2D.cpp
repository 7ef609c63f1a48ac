/*
 * Builds the sensor in code: Initialize adds the body, circle and observer to this component's own
 * object and passes their notices to the two callbacks. These are looked up at each notice, so
 * they may be set or replaced after Initialize.
 */
#include "ui/widgets/DragCollider2D.h"

namespace Vantor {

void DragCollider2D::Initialize(float radius) {
  eng::SceneObject& self = sceneObject();
  auto& body = self.AddComponent<eng::physics::Rigidbody2D>();
  body.gravityScale = 0;
  body.constraints = eng::physics::RigidbodyConstraints2D::FreezePosition;
  auto& circle = self.AddComponent<eng::physics::CircleCollider2D>();
  circle.radius = radius;
  circle.isTrigger = true;
  m_Collider2D = &circle;
  auto& observer = self.AddComponent<ObservableTrigger2D>();
  eng::Ref<DragCollider2D> me(this);
  // The closure holds a Ref instead of a bare this, so a notice arriving after the component is
  // gone is dropped.
  subscriptions_->Add(observer.OnTriggerEnter2DAsObservable().Subscribe([me](eng::physics::Collider2D* other) {
    if (me && me->OnEnterCallback && other) me->OnEnterCallback(&other->sceneObject());
  }));
  subscriptions_->Add(observer.OnTriggerExit2DAsObservable().Subscribe([me](eng::physics::Collider2D* other) {
    if (me && me->OnExitCallback && other) me->OnExitCallback(&other->sceneObject());
  }));
}

void DragCollider2D::SetEnabled(bool enabled) {
  if (m_Collider2D) m_Collider2D->SetEnabled(enabled);
}

void DragCollider2D::OnDestroyed() { subscriptions_->Dispose(); }

}  // namespace Vantor
