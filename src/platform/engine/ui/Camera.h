#pragma once
// A camera: projection, depth, clear flags, viewport and the conversions between world, viewport and screen
// points (screen pixels, origin bottom left, y up). The camera looks along its transform's forward axis.
// Header-only: physics ray casters and the renderer use it from any layer.

#include <algorithm>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Assets.h"

namespace eng {



struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public ComponentT<Camera, Behaviour>, public ScreenProjection {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;             // drawn and hit in increasing depth order; greater depth is in front
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  Rect rect{0, 0, 1, 1};          // normalised viewport
  int cullingMask = -1;
  Ref<Texture2D> targetTexture;  // a render target, when the renderer is asked to draw into one

  // Tagged "MainCamera", enabled; the first in enable order. Null if none.
  static Camera* main();
  // Enabled cameras in enable order.
  static std::vector<Camera*> allCameras();

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // Screen point (x, y in pixels, z = distance in front of the camera) to world and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const override;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const override {
    Ray r = ScreenPointToRay(Vector3(screen));
    origin = r.origin;
    direction = r.direction;
  }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

namespace detail {
// Per-engine list of enabled cameras.
struct CameraRegistry {
  std::vector<Ref<Camera>> enabled;
  void Prune() {
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(), [](const Ref<Camera>& c) { return !c; }), enabled.end());
  }
};
inline CameraRegistry* CameraRegistryOfCurrent() {
  if (!Engine::HasCurrent()) return nullptr;
  return &Engine::Current().Service<CameraRegistry>();
}
}  // namespace detail

inline void Camera::OnEnabled() {
  if (auto* r = detail::CameraRegistryOfCurrent()) r->enabled.emplace_back(this);
}

inline void Camera::OnDisabled() {
  if (auto* r = detail::CameraRegistryOfCurrent()) {
    r->enabled.erase(std::remove_if(r->enabled.begin(), r->enabled.end(), [this](const Ref<Camera>& c) { return c.get() == this || !c; }),
                     r->enabled.end());
  }
}

inline Camera* Camera::main() {
  auto* r = detail::CameraRegistryOfCurrent();
  if (!r) return nullptr;
  r->Prune();
  for (auto& c : r->enabled)
    if (c->isActiveAndEnabled() && c->sceneObject().CompareTag("MainCamera")) return c.get();
  return nullptr;
}

inline std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  auto* r = detail::CameraRegistryOfCurrent();
  if (!r) return out;
  r->Prune();
  for (auto& c : r->enabled)
    if (c->isActiveAndEnabled()) out.push_back(c.get());
  return out;
}

inline Rect Camera::pixelRect() const {
  float w = 720, h = 1280;
  if (Engine::HasCurrent()) {
    w = static_cast<float>(Engine::Current().screen().width);
    h = static_cast<float>(Engine::Current().screen().height);
  }
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

inline int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
inline int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

inline float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

inline Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform& t = transform();
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  Vector3 local;
  if (orthographic) {
    local = Vector3(nx * orthographicSize * aspect(), ny * orthographicSize, v.z);
  } else {
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    local = Vector3(nx * v.z * tanHalf * aspect(), ny * v.z * tanHalf, v.z);
  }
  return t.position() + t.rotation() * local;
}

inline Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (w - t.position());
  float nx, ny;
  if (orthographic) {
    nx = local.x / (orthographicSize * aspect());
    ny = local.y / orthographicSize;
  } else {
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = local.z == 0 ? 1e-6f : local.z;
    nx = local.x / (z * tanHalf * aspect());
    ny = local.y / (z * tanHalf);
  }
  return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, local.z};
}

inline Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

inline Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect p = pixelRect();
  return {p.width != 0 ? (s.x - p.x) / p.width : 0, p.height != 0 ? (s.y - p.y) / p.height : 0, s.z};
}

inline Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
inline Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

inline Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 nearPoint = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

inline Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace eng
