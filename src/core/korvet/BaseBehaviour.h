#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"

namespace Korvet {

// The library's base of engine components; keeps its object's transform and physics bodies once looked up.
class BaseBehaviour : public eng::Behaviour {
 public:
  BaseBehaviour() = default;
  BaseBehaviour(const BaseBehaviour& other) = default;

  // Each is looked up again only while the kept one is absent, so a look-up that found nothing is repeated.
  eng::Transform& transform() {
    if (!m_cachedTransform) m_cachedTransform = &eng::Component::transform();
    return *m_cachedTransform;
  }
  eng::physics::Rigidbody* rigidbody() {
    if (!m_cachedTRigidbody) m_cachedTRigidbody = GetComponent<eng::physics::Rigidbody>();
    return m_cachedTRigidbody.get();
  }
  eng::physics::Rigidbody2D* rigidbody2D() {
    if (!m_cachedTRigidbody2D) m_cachedTRigidbody2D = GetComponent<eng::physics::Rigidbody2D>();
    return m_cachedTRigidbody2D.get();
  }

 private:
  eng::Ref<eng::Transform> m_cachedTransform;
  eng::Ref<eng::physics::Rigidbody> m_cachedTRigidbody;
  eng::Ref<eng::physics::Rigidbody2D> m_cachedTRigidbody2D;
};

}  // namespace Korvet
