/*
 * Keeps each 3D collider's shape in world space and answers rays against a single collider from
 * it. Queries go through Refresh, which calls Rebuild only when the matrix, offset or size differs
 * from the cached copy. Enabling, disabling and destroying a collider also update its registration
 * in PhysicsWorld, if there is one.
 */
#include "platform/engine/physics/Collider.h"

#include <cmath>
#include <cstring>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace eng::physics {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

// Looked up when asked, not stored at the hit, so reparenting the collider afterwards can change
// the answer.
Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}

void Collider::Refresh() const { Refresh(transform().localToWorldMatrix()); }

// Stores the same inputs that Refresh compares; a new value that affects the shape must be added
// to both, or the cache goes stale.
void Collider::Rebuild(const Matrix4x4& m) const {
  Cache& state = cache();
  Vector3 size = ShapeSize();
  state.valid = true;
  std::memcpy(state.matrix, m.m, sizeof state.matrix);
  state.offset = offset;
  state.size = size;
  Vector3 centre = m.MultiplyPoint3x4(offset);
  if (shape_ == Shape::Box) {
    // Negative sizes are mirrored: (2, -4, 6) gives half sizes (1, 2, 3).
    Vector3 h = Abs(size) * 0.5f;
    state.box = geom::MakeBox(centre, m.MultiplyVector({h.x, 0, 0}), m.MultiplyVector({0, h.y, 0}),
                               m.MultiplyVector({0, 0, h.z}));
    state.bound.center = centre;
    // The summed absolute edges reach at least as far as any corner, even when skewed. Unrotated
    // half edges of 1, 2 and 2 give radius 3.
    state.bound.radius = (Abs(state.box.halfEdge[0]) + Abs(state.box.halfEdge[1]) + Abs(state.box.halfEdge[2])).magnitude();
  } else {
    Vector3 s = Abs(m.lossyScale());
    state.sphere.center = centre;
    // Stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) becomes 1.5.
    state.sphere.radius = std::fabs(size.x) * std::max(s.x, std::max(s.y, s.z));
    state.bound = state.sphere;
  }
}

const geom::Box& Collider::worldBox() const {
  Cache& state = cache();
  Refresh();
  return state.box;
}

const geom::Sphere& Collider::worldSphere() const {
  Cache& state = cache();
  Refresh();
  return state.sphere;
}

Bounds Collider::bounds() const {
  Cache& state = cache();
  Refresh();
  return shape_ == Shape::Box ? geom::BoxBounds(state.box) : geom::SphereBounds(state.sphere);
}

Rigidbody* Collider::attachedRigidbody() const { return sceneObject().GetComponentInParent<Rigidbody>(true); }

bool Collider::CompareTag(std::string_view tag) const { return sceneObject().CompareTag(tag); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  // Cleared first, so a miss never leaves an earlier hit in the record.
  hit = RaycastHit{};
  if (ray.direction.sqrMagnitude() == 0) return false;
  float d;
  Vector3 n;
  if (!RayTest(transform().localToWorldMatrix(), ray.origin, ray.direction, maxDistance, d, n)) return false;
  hit.collider = const_cast<Collider*>(this);
  hit.distance = d;
  hit.point = ray.GetPoint(d);
  hit.normal = n;
  return true;
}

void Collider::OnEnabled() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->Add(this);
}

void Collider::OnDisabled() {
  if (PhysicsWorld* w = PhysicsWorld::existing()) w->Remove(this);
}

void Collider::OnDestroyed() {
  if (PhysicsWorld* w = PhysicsWorld::existing()) w->Forget(*this);
}

}  // namespace eng::physics
