#pragma once
// 3D colliders and the rigid body. There are no dynamics: a body only marks its colliders (on its object and
// below) as taking part in trigger notices; nothing moves by itself.

#include <cstring>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Geometry.h"
#include "platform/engine/ui/Camera.h"  // eng::Ray

namespace eng::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
  Ref<Collider> collider;  // absent: no hit (or the collider has been destroyed since)
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

// Receives the trigger notices of the colliders on its object (see README: timing and order).
struct TriggerHandler {
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

// Kept as values; nothing falls or moves.
class Rigidbody : public ComponentT<Rigidbody, Component> {
 public:
  bool isKinematic = false;
  bool useGravity = true;
};

class Collider : public Behaviour {
 public:
  enum class Shape { Box, Sphere };

  bool isTrigger = false;
  Vector3 offset;  // the shape's centre in the object's local space

  Shape shape() const { return shape_; }
  // World-space axis-aligned bounds of the shape.
  Bounds bounds() const;
  // The nearest rigid body on this object or above, or null.
  Rigidbody* attachedRigidbody() const;
  bool CompareTag(std::string_view tag) const;
  // This collider alone: the entry point of the ray within maxDistance. A ray starting inside misses.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity) const;

  // Internal: the world shape, rebuilt when the transform or the shape's values changed.
  const geom::Box& worldBox() const;
  const geom::Sphere& worldSphere() const;
  // Internal: the ray test on the world shape without building a hit record (`world` is the transform's
  // localToWorldMatrix, which the caller has at hand).
  bool RayTest(const Matrix4x4& world, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
               Vector3& normal) const;

 protected:
  explicit Collider(Shape shape) : shape_(shape) {}
  Collider(const Collider& other) = default;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // Kept right after the shape's values in each shape class, in the order a ray test reads them: the change
  // check, the bounding sphere, the shape.
  struct Cache {
    float matrix[12] = {};  // the three rows of the world matrix an affine transform uses
    Vector3 offset;
    Vector3 size;  // box size, or (radius, 0, 0)
    bool valid = false;
    geom::Sphere bound;  // encloses the shape; most rays miss it and never read the shape
    geom::Box box;
    geom::Sphere sphere;
  };

 private:
  void Refresh() const;
  void Refresh(const Matrix4x4& world) const;
  void Rebuild(const Matrix4x4& world) const;  // out of line: the rare path
  Vector3 ShapeSize() const;
  Cache& cache() const;

  Shape shape_;
};

class BoxCollider : public ComponentT<BoxCollider, Collider> {
 public:
  BoxCollider() : ComponentT(Shape::Box) {}
  Vector3 size{1, 1, 1};

 private:
  friend class Collider;
  mutable Cache cache_;
};

class SphereCollider : public ComponentT<SphereCollider, Collider> {
 public:
  SphereCollider() : ComponentT(Shape::Sphere) {}
  float radius = 0.5f;  // world radius = radius x the largest lossy scale component

 private:
  friend class Collider;
  mutable Cache cache_;
};

// ---- the ray test's hot path, inline for the query loop

inline Vector3 Collider::ShapeSize() const {
  if (shape_ == Shape::Box) return static_cast<const BoxCollider*>(this)->size;
  return {static_cast<const SphereCollider*>(this)->radius, 0, 0};
}

inline Collider::Cache& Collider::cache() const {
  if (shape_ == Shape::Box) return static_cast<const BoxCollider*>(this)->cache_;
  return static_cast<const SphereCollider*>(this)->cache_;
}

inline void Collider::Refresh(const Matrix4x4& m) const {
  // Bitwise, over the three rows an affine transform uses: a changed zero sign or a NaN only costs a rebuild.
  const Cache& state = cache();
  Vector3 size = ShapeSize();
  if (state.valid && std::memcmp(state.matrix, m.m, sizeof state.matrix) == 0 &&
      std::memcmp(&state.offset, &offset, sizeof offset) == 0 && std::memcmp(&state.size, &size, sizeof size) == 0)
    return;
  Rebuild(m);
}

inline bool Collider::RayTest(const Matrix4x4& world, Vector3 origin, Vector3 direction, float maxDistance,
                              float& distance, Vector3& normal) const {
  Refresh(world);
  const Cache& state = cache();
  if (shape_ == Shape::Sphere) return geom::RaySphere(state.sphere, origin, direction, maxDistance, distance, normal);
  // The bounding sphere first (slightly widened so rounding never rejects a grazing ray).
  Vector3 m = origin - state.bound.center;
  float b = Vector3::Dot(m, direction);
  float r = state.bound.radius * 1.0001f + 1e-6f;
  float c = Vector3::Dot(m, m) - r * r;
  if (c > 0 && (b > 0 || b * b < c)) return false;
  return geom::RayBox(state.box, origin, direction, maxDistance, distance, normal);
}

}  // namespace eng::physics
