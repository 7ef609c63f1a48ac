#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace Korvet {

// The library's base of engine components; keeps its object's transform once looked up.
class BaseBehaviour : public eng::Behaviour {
 public:
  BaseBehaviour() = default;
  BaseBehaviour(const BaseBehaviour& other) = default;

  // Looked up again only while the kept one is absent.
  eng::Transform& transform() {
    if (!m_cachedTransform) m_cachedTransform = &eng::Component::transform();
    return *m_cachedTransform;
  }

 private:
  eng::Ref<eng::Transform> m_cachedTransform;
};

}  // namespace Korvet
