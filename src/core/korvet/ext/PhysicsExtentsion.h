#pragma once
// Ray casts that return their hits directly, 3D (PhysicsExtentsion) and 2D (Physics2DExtentsion).

#include <vector>

#include "platform/engine/physics/Physics.h"

namespace Korvet {

class PhysicsExtentsion {
 public:
  // The nearest hit within maxDistance; an empty hit (no collider, distance 0) when nothing is hit.
  static eng::physics::RaycastHit Raycast(
      eng::Vector3 origin, eng::Vector3 direction, float maxDistance, int layerMask,
      eng::physics::QueryTriggerInteraction queryTriggerInteraction = eng::physics::QueryTriggerInteraction::UseGlobal) {
    eng::physics::RaycastHit hit;
    if (!eng::physics::Raycast(origin, direction, hit, maxDistance, layerMask, queryTriggerInteraction))
      return eng::physics::RaycastHit();
    return hit;
  }
  static std::vector<eng::physics::RaycastHit> RaycastAll(
      eng::Vector3 origin, eng::Vector3 direction, float maxDistance, int layerMask,
      eng::physics::QueryTriggerInteraction queryTriggerInteraction = eng::physics::QueryTriggerInteraction::UseGlobal) {
    return eng::physics::RaycastAll(origin, direction, maxDistance, layerMask, queryTriggerInteraction);
  }
};

class Physics2DExtentsion {
 public:
  // The first hit among the colliders whose depth lies in [minDepth, maxDepth]; an empty record when none.
  static eng::physics::RaycastHit2D RaycastAndDraw(eng::Vector2 origin, eng::Vector2 direction, float maxDistance,
                                                   int layerMask, float minDepth = eng::Mathf::NegativeInfinity,
                                                   float maxDepth = eng::Mathf::Infinity) {
    return eng::physics::Raycast2D(origin, direction, maxDistance, layerMask, minDepth, maxDepth);
  }
  static std::vector<eng::physics::RaycastHit2D> RaycastAll(eng::Vector2 origin, eng::Vector2 direction,
                                                            float maxDistance, int layerMask,
                                                            float minDepth = eng::Mathf::NegativeInfinity,
                                                            float maxDepth = eng::Mathf::Infinity) {
    return eng::physics::RaycastAll2D(origin, direction, maxDistance, layerMask, minDepth, maxDepth);
  }
};

}  // namespace Korvet
