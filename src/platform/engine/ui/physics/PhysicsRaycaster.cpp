/*
 * Lets pointer events and gestures hit 3D and 2D colliders through the camera on the same object.
 * Both casters get their ray and reach from ComputeRayAndDistance, query physics with the combined
 * layer mask, and append one result for each hit whose collider still exists.
 */
#include "platform/engine/ui/physics/PhysicsRaycaster.h"

#include <cmath>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/EventSystem.h"

namespace eng::physics {

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

// A layer must be in both masks to be hit: a culling mask of 6 and an event mask of 3 leave 2.
// Without a camera the event mask stands alone.
int PhysicsRaycaster::finalEventMask() const {
  Camera* cam = eventCamera();
  return cam ? (cam->cullingMask & eventMask) : eventMask;
}

void PhysicsRaycaster::OnEnabled() {
  ui::BaseRaycaster::OnEnabled();
  if (Engine::HasCurrent()) ui::EventSystem::current();  // so pointers are processed at all
}

bool PhysicsRaycaster::ComputeRayAndDistance(const ui::PointerEventData& eventData, Ray& ray, float& distance) const {
  Camera* cam = eventCamera();
  if (!cam || !cam->isActiveAndEnabled()) return false;
  if (!cam->pixelRect().Contains(eventData.position)) return false;
  ray = cam->ScreenPointToRay(Vector3(eventData.position));
  // Along the ray to the far plane (the ray starts on the near plane).
  float along = Vector3::Dot(ray.direction, cam->transform().forward());
  // A slanted ray needs more length to reach the far plane. With near 1, far 101 and a ray 60
  // degrees off forward, along is 0.5 and the distance 200. A ray parallel to the plane would
  // divide by zero, so it gets no limit.
  distance = std::fabs(along) < 1e-6f ? Mathf::Infinity : std::fabs((cam->farClipPlane - cam->nearClipPlane) / along);
  return true;
}

void PhysicsRaycaster::Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) {
  Ray ray;
  float distance;
  if (!ComputeRayAndDistance(eventData, ray, distance)) return;
  std::vector<RaycastHit> hits = RaycastAll(ray, distance, finalEventMask(), QueryTriggerInteraction::UseGlobal);
  // Zero or a negative limit keeps all hits; otherwise the first ones in the query's order stay.
  if (maxRayIntersections > 0 && static_cast<int>(hits.size()) > maxRayIntersections)
    hits.resize(static_cast<size_t>(maxRayIntersections));
  for (const RaycastHit& h : hits) {
    Collider* c = h.collider.get();
    if (!c) continue;
    ui::RaycastResult r;
    r.gameObject = &c->sceneObject();
    r.module = this;
    r.distance = h.distance;
    // Counts on from results that other casters have already put in the shared list.
    r.index = static_cast<int>(results.size());
    r.worldPosition = h.point;
    r.worldNormal = h.normal;
    r.screenPosition = eventData.position;
    results.push_back(std::move(r));
  }
}

void Physics2DRaycaster::Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) {
  Ray ray;
  float distance;
  if (!ComputeRayAndDistance(eventData, ray, distance)) return;
  std::vector<RaycastHit2D> hits = GetRayIntersectionAll2D(ray, distance, finalEventMask());
  if (maxRayIntersections > 0 && static_cast<int>(hits.size()) > maxRayIntersections)
    hits.resize(static_cast<size_t>(maxRayIntersections));
  for (const RaycastHit2D& h : hits) {
    Collider2D* c = h.collider.get();
    if (!c) continue;
    SceneObject& o = c->sceneObject();
    ui::RaycastResult r;
    r.gameObject = &o;
    r.module = this;
    r.distance = h.distance;
    r.index = static_cast<int>(results.size());
    r.worldPosition = ray.GetPoint(h.distance);
    r.worldNormal = -ray.direction;
    r.screenPosition = eventData.position;
    // The first active component that supplies sorting keys decides; later ones are not asked. The
    // cast goes through the component list because HitSortingKeys is found by type, not by a fixed
    // component class.
    for (int i = 0; i < o.componentCount(); ++i) {
      Component& comp = o.GetComponentAt(i);
      auto* keys = dynamic_cast<HitSortingKeys*>(&comp);
      if (keys && comp.isActiveAndEnabled()) {
        r.sortingLayer = keys->hitSortingLayer();
        r.sortingOrder = keys->hitSortingOrder();
        break;
      }
    }
    results.push_back(std::move(r));
  }
}

}  // namespace eng::physics
