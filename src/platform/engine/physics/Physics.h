#pragma once
// Ray casts over the enabled colliders of the current engine. 3D hits are sorted by distance (nearest
// first; equal distances keep the order in which the colliders were enabled) and that is the order
// returned. A 3D ray starting inside a collider does not hit it; a 2D ray starting inside one hits it at
// distance 0. Without an engine every query finds nothing.

#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Camera.h"  // eng::Ray

namespace eng::physics {

// UseGlobal reads queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The engine's global trigger setting for 3D queries (true by default).
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);

// The nearest hit within maxDistance; false (and an empty hit) when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every hit within maxDistance, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// As RaycastAll into `out` (cleared first), reusing its storage.
void RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance = Mathf::Infinity,
                int layerMask = LayerMask::kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// A ray in the world XY plane against the 2D colliders whose depth (z) lies in [minDepth, maxDepth]
// (swapped when given the wrong way round); triggers are hit. Nearest first.
RaycastHit2D Raycast2D(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                       int layerMask = LayerMask::kDefaultRaycastLayers, float minDepth = Mathf::NegativeInfinity,
                       float maxDepth = Mathf::Infinity);
std::vector<RaycastHit2D> RaycastAll2D(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                       int layerMask = LayerMask::kDefaultRaycastLayers,
                                       float minDepth = Mathf::NegativeInfinity, float maxDepth = Mathf::Infinity);
// A 3D ray against the 2D colliders, each met where the ray crosses its depth plane; `distance` is along the
// ray. Nearest first. The 2D ray caster of a camera uses it.
std::vector<RaycastHit2D> GetRayIntersectionAll2D(const Ray& ray, float distance = Mathf::Infinity,
                                                  int layerMask = LayerMask::kDefaultRaycastLayers);

}  // namespace eng::physics
