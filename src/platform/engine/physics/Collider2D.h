#pragma once
// 2D colliders and the 2D rigid body. Shapes live in the world XY plane at the depth (z) of their object;
// under rotated or scaled parents a box becomes the projected parallelogram. There are no dynamics: the body
// only switches its colliders in and out of the simulation (`simulated`); the rest is kept as values.

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Geometry.h"

namespace eng::physics {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Ref<Collider2D> collider;  // absent: no hit
  Vector2 point;
  Vector2 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

// Receives the 2D trigger notices of the colliders on its object.
struct TriggerHandler2D {
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
};

enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}

class Rigidbody2D : public ComponentT<Rigidbody2D, Component> {
 public:
  // Off: the colliders attached to this body take no part in queries or trigger notices.
  bool simulated = true;
  float gravityScale = 1.0f;
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
};

class Collider2D : public Behaviour {
 public:
  enum class Shape { Box, Circle };

  bool isTrigger = false;
  Vector2 offset;  // the shape's centre in the object's local space

  Shape shape() const { return shape_; }
  // World-space bounds (z = the object's depth, no extent in z).
  Bounds bounds() const;
  // The nearest 2D rigid body on this object or above, or null.
  Rigidbody2D* attachedRigidbody() const;
  // Enabled, on an active object, and not attached to a body that is not simulated.
  bool simulatedNow() const;
  bool CompareTag(std::string_view tag) const;
  bool OverlapPoint(Vector2 point) const;
  float depth() const;

  // Internal: the world shape, rebuilt when the transform or the shape's values changed.
  const geom::Box2& worldBox() const;
  const geom::Circle& worldCircle() const;

 protected:
  explicit Collider2D(Shape shape) : shape_(shape) {}
  Collider2D(const Collider2D& other) = default;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  struct Cache {
    bool valid = false;
    Matrix4x4 matrix;
    Vector2 offset;
    Vector2 size;  // box size, or (radius, 0)
    geom::Box2 box;
    geom::Circle circle;
  };
  void Refresh() const;
  Vector2 ShapeSize() const;

  Shape shape_;
  mutable Cache cache_;
};

class BoxCollider2D : public ComponentT<BoxCollider2D, Collider2D> {
 public:
  BoxCollider2D() : ComponentT(Shape::Box) {}
  Vector2 size{1, 1};
};

class CircleCollider2D : public ComponentT<CircleCollider2D, Collider2D> {
 public:
  CircleCollider2D() : ComponentT(Shape::Circle) {}
  float radius = 0.5f;  // world radius = radius x the larger of the lossy x and y scales
};

}  // namespace eng::physics
