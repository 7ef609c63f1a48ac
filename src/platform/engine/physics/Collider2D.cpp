/*
 * Keeps each 2D collider's shape flattened onto the world XY plane, and answers bounds and point
 * queries from it. Shape queries call Refresh first, which rebuilds the cached box or circle only
 * if the transform, offset or size has changed. Depth is read from the transform on request and is
 * not part of the flat shape. Enabling, disabling and destroying keep PhysicsWorld's registration
 * in step.
 */
#include "platform/engine/physics/Collider2D.h"

#include <cmath>
#include <cstring>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace eng::physics {

namespace {
// Compares by value: 0 and -0 match, while a NaN never does and so forces a rebuild on every
// query.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
// Bitwise over the whole matrix, so a move in z alone also rebuilds.
bool Same(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
  Collider2D* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
  Collider2D* c = collider.get();
  return c ? &c->transform() : nullptr;
}

Vector2 Collider2D::ShapeSize() const {
  if (shape_ == Shape::Box) return static_cast<const BoxCollider2D*>(this)->size;
  return {static_cast<const CircleCollider2D*>(this)->radius, 0};
}

void Collider2D::Refresh() const {
  const Matrix4x4& m = transform().localToWorldMatrix();
  Vector2 size = ShapeSize();
  if (cache_.valid && Same(cache_.matrix, m) && Same(cache_.offset, offset) && Same(cache_.size, size)) return;
  cache_.valid = true;
  cache_.matrix = m;
  cache_.offset = offset;
  cache_.size = size;
  Vector2 centre(m.MultiplyPoint3x4(Vector3(offset)));
  if (shape_ == Shape::Box) {
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // Dropping z projects the edges: a box 2 wide turned 60 degrees about Y keeps a half edge of
    // 0.5 in x, so it is 1 wide here.
    cache_.box = geom::MakeBox2(centre, Vector2(m.MultiplyVector({hx, 0, 0})), Vector2(m.MultiplyVector({0, hy, 0})));
  } else {
    Vector3 s = m.lossyScale();
    cache_.circle.center = centre;
    // The z scale is ignored: radius 0.5 with scale (2, -3, 9) gives 1.5.
    cache_.circle.radius = std::fabs(size.x) * std::max(std::fabs(s.x), std::fabs(s.y));
  }
}

const geom::Box2& Collider2D::worldBox() const {
  Refresh();
  return cache_.box;
}

const geom::Circle& Collider2D::worldCircle() const {
  Refresh();
  return cache_.circle;
}

float Collider2D::depth() const { return transform().position().z; }

Bounds Collider2D::bounds() const {
  Refresh();
  // A circle at (3, 1) with radius 2 gives x 1 to 5 and y -1 to 3, hence extents (2, 2, 0) below.
  Rect r = shape_ == Shape::Box ? geom::Box2Rect(cache_.box)
                                : Rect::MinMaxRect(cache_.circle.center.x - cache_.circle.radius,
                                                   cache_.circle.center.y - cache_.circle.radius,
                                                   cache_.circle.center.x + cache_.circle.radius,
                                                   cache_.circle.center.y + cache_.circle.radius);
  Bounds b;
  b.center = Vector3(r.center().x, r.center().y, depth());
  b.extents = Vector3(r.width * 0.5f, r.height * 0.5f, 0);
  return b;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return sceneObject().GetComponentInParent<Rigidbody2D>(true); }

bool Collider2D::simulatedNow() const {
  if (!isActiveAndEnabled()) return false;
  Rigidbody2D* body = attachedRigidbody();
  // A collider without a body counts as simulated.
  return !body || body->simulated;
}

bool Collider2D::CompareTag(std::string_view tag) const { return sceneObject().CompareTag(tag); }

// Tests the shape alone, edges included; a disabled or unsimulated collider still answers, so
// callers that care must check simulatedNow themselves.
bool Collider2D::OverlapPoint(Vector2 point) const {
  Refresh();
  return shape_ == Shape::Box ? geom::Contains(cache_.box, point) : geom::Contains(cache_.circle, point);
}

void Collider2D::OnEnabled() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->Add(this);
}

void Collider2D::OnDisabled() {
  if (PhysicsWorld* w = PhysicsWorld::existing()) w->Remove(this);
}

void Collider2D::OnDestroyed() {
  if (PhysicsWorld* w = PhysicsWorld::existing()) w->Forget(*this);
}

}  // namespace eng::physics
