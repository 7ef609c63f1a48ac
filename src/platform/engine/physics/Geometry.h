#pragma once
// World-space shapes and their tests, without any engine state (the colliders build these from their
// transforms; the benchmark calls them directly). Shapes are closed: touching counts as overlapping and a
// ray skimming a face hits it.
//
// A box is a parallelepiped, a centre plus three half-edge vectors, so it stays exact under rotated and
// non-uniformly scaled parents (where a box turns into a skewed one). A zero half-edge makes it flat, which a
// box collider of depth 0 is.

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Math.h"

namespace eng::physics::geom {

// ---- 3D ------------------------------------------------------------------------------------------

struct Box {
  Vector3 center;
  Vector3 halfEdge[3];
  Vector3 normal[3];   // face normal of slab i (not unit; perpendicular to the two other edge directions)
  float halfWidth[3] = {};  // |normal[i] . halfEdge[i]|: slab i is |normal[i] . (p - center)| <= halfWidth[i]
};

struct Sphere {
  Vector3 center;
  float radius = 0;
};

namespace detail {
inline Vector3 AnyPerpendicular(Vector3 d) {
  Vector3 axis = std::fabs(d.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  return Vector3::Cross(d, axis).normalized();
}
}  // namespace detail

// Edge directions are made unit; a zero edge takes a direction perpendicular to the others so the slabs stay
// well defined (with zero width).
inline Box MakeBox(Vector3 center, Vector3 e0, Vector3 e1, Vector3 e2) {
  Box b;
  b.center = center;
  b.halfEdge[0] = e0;
  b.halfEdge[1] = e1;
  b.halfEdge[2] = e2;
  constexpr float kTiny = 1e-12f;
  Vector3 d[3];
  bool has[3];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    float m2 = b.halfEdge[i].sqrMagnitude();
    has[i] = m2 > kTiny;
    d[i] = has[i] ? b.halfEdge[i] / std::sqrt(m2) : Vector3();
    count += has[i] ? 1 : 0;
  }
  if (count == 2) {
    int z = !has[0] ? 0 : (!has[1] ? 1 : 2);
    Vector3 c = Vector3::Cross(d[(z + 1) % 3], d[(z + 2) % 3]);
    if (c.sqrMagnitude() > kTiny) {
      d[z] = c.normalized();
    } else {  // two parallel edges: a line
      has[(z + 2) % 3] = false;
      count = 1;
    }
  }
  if (count == 1) {
    int k = has[0] ? 0 : (has[1] ? 1 : 2);
    d[(k + 1) % 3] = detail::AnyPerpendicular(d[k]);
    d[(k + 2) % 3] = Vector3::Cross(d[k], d[(k + 1) % 3]);
  } else if (count == 0) {
    d[0] = {1, 0, 0};
    d[1] = {0, 1, 0};
    d[2] = {0, 0, 1};
  }
  for (int i = 0; i < 3; ++i) {
    b.normal[i] = Vector3::Cross(d[(i + 1) % 3], d[(i + 2) % 3]);
    b.halfWidth[i] = std::fabs(Vector3::Dot(b.normal[i], b.halfEdge[i]));
  }
  return b;
}

inline Bounds BoxBounds(const Box& b) {
  Vector3 e;
  for (const Vector3& h : b.halfEdge) e += Vector3(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
  Bounds out;
  out.center = b.center;
  out.extents = e;
  return out;
}

inline Bounds SphereBounds(const Sphere& s) {
  Bounds out;
  out.center = s.center;
  out.extents = Vector3(s.radius, s.radius, s.radius);
  return out;
}

namespace detail {
// Clips a ray against the N slabs of an oriented box, narrowing [tEnter, tExit] and keeping the normal of the
// face it enters last; false when the ray misses a slab.
template <class V, int N, class B>
bool ClipSlabs(const B& b, V origin, V direction, float& tEnter, float& tExit, V& enterNormal) {
  V rel = origin - b.center;
  for (int i = 0; i < N; ++i) {
    float s = V::Dot(b.normal[i], rel);
    float q = V::Dot(b.normal[i], direction);
    float w = b.halfWidth[i];
    if (std::fabs(q) < 1e-12f) {
      if (std::fabs(s) > w) return false;
      continue;
    }
    float t1 = (-w - s) / q, t2 = (w - s) / q;
    V n1 = q > 0 ? -b.normal[i] : b.normal[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      enterNormal = n1;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  return true;
}
}  // namespace detail

// The ray's entry into the box within [0, maxDistance]; `direction` is unit. A ray starting strictly inside
// misses (as it never enters).
inline bool RayBox(const Box& b, Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) {
  float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
  Vector3 enterNormal;
  if (!detail::ClipSlabs<Vector3, 3>(b, origin, direction, tEnter, tExit, enterNormal)) return false;
  if (tEnter < 0 || !(tEnter <= maxDistance)) return false;
  distance = tEnter;
  normal = enterNormal.normalized();
  return true;
}

// As RayBox for a sphere.
inline bool RaySphere(const Sphere& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) {
  Vector3 m = origin - s.center;
  float b = Vector3::Dot(m, direction);
  float c = Vector3::Dot(m, m) - s.radius * s.radius;
  if (c < 0) return false;  // starts inside
  if (c > 0 && b > 0) return false;
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = std::max(0.0f, -b - std::sqrt(disc));
  if (!(t <= maxDistance)) return false;
  distance = t;
  Vector3 p = origin + direction * t - s.center;
  normal = p.sqrMagnitude() > 0 ? p.normalized() : -direction;
  return true;
}

inline bool SphereSphere(const Sphere& a, const Sphere& b) {
  float r = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= r * r;
}

// The point of the box nearest to p (projected coordinate descent; exact in one pass for a rectangular box).
inline Vector3 ClosestPoint(const Box& b, Vector3 p) {
  float u[3] = {0, 0, 0};
  float len2[3];
  for (int i = 0; i < 3; ++i) len2[i] = b.halfEdge[i].sqrMagnitude();
  for (int pass = 0; pass < 16; ++pass) {
    float change = 0;
    for (int i = 0; i < 3; ++i) {
      if (len2[i] <= 0) continue;
      Vector3 r = p - b.center;
      for (int j = 0; j < 3; ++j)
        if (j != i) r -= b.halfEdge[j] * u[j];
      float v = Mathf::Clamp(Vector3::Dot(b.halfEdge[i], r) / len2[i], -1.0f, 1.0f);
      change = std::max(change, std::fabs(v - u[i]));
      u[i] = v;
    }
    if (change < 1e-6f) break;
  }
  return b.center + b.halfEdge[0] * u[0] + b.halfEdge[1] * u[1] + b.halfEdge[2] * u[2];
}

inline bool BoxSphere(const Box& b, const Sphere& s) {
  return (ClosestPoint(b, s.center) - s.center).sqrMagnitude() <= s.radius * s.radius * (1 + 1e-6f) + 1e-12f;
}

// Separating axes: the three slab normals of each box and the cross products of their edge directions.
inline bool BoxBox(const Box& a, const Box& b) {
  Vector3 d = b.center - a.center;
  auto separated = [&](Vector3 axis) {
    if (axis.sqrMagnitude() < 1e-12f) return false;
    float ra = 0, rb = 0;
    for (int i = 0; i < 3; ++i) {
      ra += std::fabs(Vector3::Dot(a.halfEdge[i], axis));
      rb += std::fabs(Vector3::Dot(b.halfEdge[i], axis));
    }
    float dist = std::fabs(Vector3::Dot(d, axis));
    return dist > (ra + rb) * (1 + 1e-6f) + 1e-9f;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(a.normal[i]) || separated(b.normal[i])) return false;
  // Edge directions are the cross products of the other two normals' directions; use the normals' own
  // crosses, which span the same edges.
  Vector3 ea[3], eb[3];
  for (int i = 0; i < 3; ++i) {
    ea[i] = Vector3::Cross(a.normal[(i + 1) % 3], a.normal[(i + 2) % 3]);
    eb[i] = Vector3::Cross(b.normal[(i + 1) % 3], b.normal[(i + 2) % 3]);
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vector3::Cross(ea[i], eb[j]))) return false;
  return true;
}

// ---- 2D (the world XY plane) -------------------------------------------------------------------------

struct Box2 {
  Vector2 center;
  Vector2 halfEdge[2];
  Vector2 normal[2];
  float halfWidth[2] = {};
};

struct Circle {
  Vector2 center;
  float radius = 0;
};

inline Box2 MakeBox2(Vector2 center, Vector2 e0, Vector2 e1) {
  Box2 b;
  b.center = center;
  b.halfEdge[0] = e0;
  b.halfEdge[1] = e1;
  constexpr float kTiny = 1e-12f;
  Vector2 d[2];
  bool has[2];
  for (int i = 0; i < 2; ++i) {
    float m2 = b.halfEdge[i].sqrMagnitude();
    has[i] = m2 > kTiny;
    d[i] = has[i] ? b.halfEdge[i] / std::sqrt(m2) : Vector2();
  }
  if (has[0] && has[1] && std::fabs(d[0].x * d[1].y - d[0].y * d[1].x) < 1e-6f) has[1] = false;  // a line
  if (has[0] && !has[1]) d[1] = Vector2::Perpendicular(d[0]);
  if (!has[0] && has[1]) d[0] = -Vector2::Perpendicular(d[1]);
  if (!has[0] && !has[1]) {
    d[0] = {1, 0};
    d[1] = {0, 1};
  }
  b.normal[0] = -Vector2::Perpendicular(d[1]);
  b.normal[1] = Vector2::Perpendicular(d[0]);
  for (int i = 0; i < 2; ++i) b.halfWidth[i] = std::fabs(Vector2::Dot(b.normal[i], b.halfEdge[i]));
  return b;
}

inline Rect Box2Rect(const Box2& b) {
  Vector2 e(std::fabs(b.halfEdge[0].x) + std::fabs(b.halfEdge[1].x), std::fabs(b.halfEdge[0].y) + std::fabs(b.halfEdge[1].y));
  return Rect::MinMaxRect(b.center.x - e.x, b.center.y - e.y, b.center.x + e.x, b.center.y + e.y);
}

inline bool Contains(const Box2& b, Vector2 p) {
  Vector2 rel = p - b.center;
  for (int i = 0; i < 2; ++i)
    if (std::fabs(Vector2::Dot(b.normal[i], rel)) > b.halfWidth[i]) return false;
  return true;
}

inline bool Contains(const Circle& c, Vector2 p) { return (p - c.center).sqrMagnitude() <= c.radius * c.radius; }

// The first point of the shape along a 2D ray within [0, maxDistance]; `direction` is unit. A ray starting
// inside hits at distance 0 with the normal against the ray.
inline bool RayBox2(const Box2& b, Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) {
  float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
  Vector2 enterNormal = -direction;
  if (!detail::ClipSlabs<Vector2, 2>(b, origin, direction, tEnter, tExit, enterNormal)) return false;
  if (tExit < 0) return false;
  if (tEnter <= 0) {
    distance = 0;
    normal = -direction;
    return true;
  }
  if (!(tEnter <= maxDistance)) return false;
  distance = tEnter;
  normal = enterNormal.normalized();
  return true;
}

inline bool RayCircle(const Circle& c, Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) {
  Vector2 m = origin - c.center;
  float cc = Vector2::Dot(m, m) - c.radius * c.radius;
  if (cc <= 0) {
    distance = 0;
    normal = -direction;
    return true;
  }
  float b = Vector2::Dot(m, direction);
  if (b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  float t = std::max(0.0f, -b - std::sqrt(disc));
  if (!(t <= maxDistance)) return false;
  distance = t;
  Vector2 p = origin + direction * t - c.center;
  normal = p.sqrMagnitude() > 0 ? p.normalized() : -direction;
  return true;
}

inline bool CircleCircle(const Circle& a, const Circle& b) {
  float r = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= r * r;
}

inline Vector2 ClosestPoint(const Box2& b, Vector2 p) {
  float u[2] = {0, 0};
  float len2[2] = {b.halfEdge[0].sqrMagnitude(), b.halfEdge[1].sqrMagnitude()};
  for (int pass = 0; pass < 16; ++pass) {
    float change = 0;
    for (int i = 0; i < 2; ++i) {
      if (len2[i] <= 0) continue;
      Vector2 r = p - b.center - b.halfEdge[1 - i] * u[1 - i];
      float v = Mathf::Clamp(Vector2::Dot(b.halfEdge[i], r) / len2[i], -1.0f, 1.0f);
      change = std::max(change, std::fabs(v - u[i]));
      u[i] = v;
    }
    if (change < 1e-6f) break;
  }
  return b.center + b.halfEdge[0] * u[0] + b.halfEdge[1] * u[1];
}

inline bool Box2Circle(const Box2& b, const Circle& c) {
  return (ClosestPoint(b, c.center) - c.center).sqrMagnitude() <= c.radius * c.radius * (1 + 1e-6f) + 1e-12f;
}

inline bool Box2Box2(const Box2& a, const Box2& b) {
  Vector2 d = b.center - a.center;
  auto separated = [&](Vector2 axis) {
    if (axis.sqrMagnitude() < 1e-12f) return false;
    float ra = std::fabs(Vector2::Dot(a.halfEdge[0], axis)) + std::fabs(Vector2::Dot(a.halfEdge[1], axis));
    float rb = std::fabs(Vector2::Dot(b.halfEdge[0], axis)) + std::fabs(Vector2::Dot(b.halfEdge[1], axis));
    return std::fabs(Vector2::Dot(d, axis)) > (ra + rb) * (1 + 1e-6f) + 1e-9f;
  };
  return !(separated(a.normal[0]) || separated(a.normal[1]) || separated(b.normal[0]) || separated(b.normal[1]));
}

}  // namespace eng::physics::geom
