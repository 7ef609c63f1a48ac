/*
 * Answers ray queries by a linear scan over the colliders held by the current engine's
 * PhysicsWorld, with the cheap layer, trigger and depth filters ahead of the geometric test.
 * Queries fetch the world through existing(), so asking never creates one, while
 * SetQueriesHitTriggers goes through current() and may. The queries that return lists collect hits
 * in registry order and sort them at the end; the 3D Raycast keeps only the best hit and needs no
 * list.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace eng::physics {

namespace {

// Ignore matches neither side of the test and so gives false whatever the world's setting is.
bool HitsTriggers(QueryTriggerInteraction q, const PhysicsWorld& w) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && w.queriesHitTriggers);
}

// Both comparisons are false for NaN, so a NaN direction or distance is refused along with a zero
// direction and a negative distance. An infinite distance passes.
bool Usable(const Ray& ray, float maxDistance) { return ray.direction.sqrMagnitude() > 0 && maxDistance >= 0; }

// A collider without a body counts as simulated; only a body that is switched off takes its
// collider out of the 2D queries.
bool Simulated(const Collider2D& c) {
  Rigidbody2D* body = c.attachedRigidbody();
  return !body || body->simulated;
}

// The colliders are scattered over the heap: ask for the lines a few entries ahead (the collider, then its
// object and transform once the collider's line is in).
inline void Prefetch(const std::vector<Collider*>& list, const std::vector<SceneObject*>& objects, size_t i) {
  // The bound keeps the look-ahead inside the list. The same index serves both vectors because
  // PhysicsWorld keeps them parallel.
  if (i + 4 < list.size()) {
    const char* c = reinterpret_cast<const char*>(list[i + 4]);
    for (size_t k = 128; k < 320; k += 64) __builtin_prefetch(c + k);
    __builtin_prefetch(objects[i + 4]);
    __builtin_prefetch(&objects[i + 4]->layer);
  }
  // Calling transform() reads the object itself, which was asked for two rounds earlier, when it
  // was four entries ahead.
  if (i + 2 < list.size()) {
    const char* t = reinterpret_cast<const char*>(&objects[i + 2]->transform());
    for (size_t k = 0; k < sizeof(Transform); k += 64) __builtin_prefetch(t + k);
  }
}

template <class Hit>
void SortByDistance(std::vector<Hit>& hits) {
  // The sort must be stable: the hits arrive in enable order, and equal distances have to keep it.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
}

}  // namespace

bool queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::existing();
  // Without a world the answer is the value a new world starts with.
  return w ? w->queriesHitTriggers : true;
}

void SetQueriesHitTriggers(bool value) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->queriesHitTriggers = value;
}

void RaycastAll(const Ray& ray, std::vector<RaycastHit>& out, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
  // Cleared before the early return, so a refused query leaves no hits from the previous call in a
  // reused vector.
  out.clear();
  PhysicsWorld* w = PhysicsWorld::existing();
  if (!w || !Usable(ray, maxDistance)) return;
  bool withTriggers = HitsTriggers(triggers, *w);
  const std::vector<Collider*>& list = w->colliders();
  const std::vector<SceneObject*>& objects = w->colliderObjects();
  for (size_t i = 0; i < list.size(); ++i) {
    Prefetch(list, objects, i);
    Collider* c = list[i];
    const SceneObject& o = *objects[i];
    if (!LayerMask::Contains(layerMask, o.layer)) continue;
    if (c->isTrigger && !withTriggers) continue;
    float d;
    Vector3 n;
    if (!c->RayTest(o.transform().localToWorldMatrix(), ray.origin, ray.direction, maxDistance, d, n)) continue;
    RaycastHit& h = out.emplace_back();
    h.collider = c;
    h.point = ray.GetPoint(d);
    h.normal = n;
    h.distance = d;
  }
  SortByDistance(out);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  RaycastAll(ray, out, maxDistance, layerMask, triggers);
  return out;
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
  return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // Reset first, so each path that returns false leaves an empty hit.
  hit = RaycastHit{};
  PhysicsWorld* w = PhysicsWorld::existing();
  if (!w || !Usable(ray, maxDistance)) return false;
  bool withTriggers = HitsTriggers(triggers, *w);
  Collider* best = nullptr;
  float bestDistance = 0;
  Vector3 bestNormal;
  const std::vector<Collider*>& list = w->colliders();
  const std::vector<SceneObject*>& objects = w->colliderObjects();
  for (size_t i = 0; i < list.size(); ++i) {
    Prefetch(list, objects, i);
    Collider* c = list[i];
    const SceneObject& o = *objects[i];
    if (!LayerMask::Contains(layerMask, o.layer)) continue;
    if (c->isTrigger && !withTriggers) continue;
    float d;
    Vector3 n;
    // Once something is hit, its distance becomes the limit for the rest. With hits at 8, 3 and 3
    // in registry order, the second replaces the first and the third loses the tie below, being no
    // nearer.
    if (!c->RayTest(o.transform().localToWorldMatrix(), ray.origin, ray.direction, best ? bestDistance : maxDistance, d,
                    n))
      continue;
    if (best && !(d < bestDistance)) continue;  // equal distances: the one enabled first
    best = c;
    bestDistance = d;
    bestNormal = n;
  }
  if (!best) return false;
  hit.collider = best;
  hit.distance = bestDistance;
  hit.point = ray.GetPoint(bestDistance);
  hit.normal = bestNormal;
  return true;
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit2D> RaycastAll2D(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth,
                                       float maxDepth) {
  std::vector<RaycastHit2D> out;
  PhysicsWorld* w = PhysicsWorld::existing();
  // Written as a negated comparison so that a NaN distance is refused too.
  if (!w || direction.sqrMagnitude() == 0 || !(distance >= 0)) return out;
  // With a unit direction, d is a length in world units however long the caller's vector was.
  Vector2 dir = direction.normalized();
  if (minDepth > maxDepth) std::swap(minDepth, maxDepth);
  for (Collider2D* c : w->colliders2D()) {
    if (!LayerMask::Contains(layerMask, c->sceneObject().layer)) continue;
    float z = c->depth();
    if (z < minDepth || z > maxDepth) continue;
    float d;
    Vector2 n;
    bool hit = c->shape() == Collider2D::Shape::Box ? geom::RayBox2(c->worldBox(), origin, dir, distance, d, n)
                                                    : geom::RayCircle(c->worldCircle(), origin, dir, distance, d, n);
    // The body is looked up last, so only colliders the ray really meets pay for it.
    if (!hit || !Simulated(*c)) continue;
    RaycastHit2D& h = out.emplace_back();
    h.collider = c;
    h.point = origin + dir * d;
    h.normal = n;
    h.distance = d;
  }
  SortByDistance(out);
  return out;
}

RaycastHit2D Raycast2D(Vector2 origin, Vector2 direction, float distance, int layerMask, float minDepth, float maxDepth) {
  std::vector<RaycastHit2D> all = RaycastAll2D(origin, direction, distance, layerMask, minDepth, maxDepth);
  // The list is sorted, so its front is the nearest hit.
  return all.empty() ? RaycastHit2D{} : std::move(all.front());
}

std::vector<RaycastHit2D> GetRayIntersectionAll2D(const Ray& ray, float distance, int layerMask) {
  std::vector<RaycastHit2D> out;
  PhysicsWorld* w = PhysicsWorld::existing();
  // A ray with no z component runs parallel to the depth planes, and the division by direction.z
  // below needs it to be nonzero.
  if (!w || !Usable(ray, distance) || ray.direction.z == 0) return out;
  // The flat colliders report the reversed XY part of the ray as their normal. A ray straight
  // along z has no such part, so its normal is zero.
  Vector2 against = Vector2(-ray.direction).sqrMagnitude() > 0 ? Vector2(-ray.direction).normalized() : Vector2::zero;
  for (Collider2D* c : w->colliders2D()) {
    if (!LayerMask::Contains(layerMask, c->sceneObject().layer)) continue;
    // Ray parameter at which the collider's plane is crossed: from z = -10 with direction.z = 0.5,
    // a collider at depth 5 gives 15 / 0.5 = 30.
    float t = (c->depth() - ray.origin.z) / ray.direction.z;
    // A negative t lies behind the origin.
    if (!(t >= 0 && t <= distance)) continue;
    Vector3 p = ray.GetPoint(t);
    if (!c->OverlapPoint(Vector2(p)) || !Simulated(*c)) continue;
    RaycastHit2D& h = out.emplace_back();
    h.collider = c;
    h.point = Vector2(p);
    h.normal = against;
    h.distance = t;
  }
  SortByDistance(out);
  return out;
}

}  // namespace eng::physics
