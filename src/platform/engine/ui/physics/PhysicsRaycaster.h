#pragma once
// Ray casters of a camera for the UI event system: PhysicsRaycaster hits the 3D colliders, Physics2DRaycaster
// the 2D ones, through the pointer's screen point. Put one on an object with a Camera; while enabled it
// feeds the event system (and the gesture manager) like a canvas's graphic ray caster. Hits carry the
// distance along the ray from the near plane, the world point and the append index; 3D hits have sorting
// layer and order 0, 2D hits take theirs from a HitSortingKeys component on the hit object, if any.
// Both report no sort-order or render-order priority, so an overlay canvas is always in front of them and
// between cameras the greater camera depth wins.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Raycaster.h"

namespace eng::physics {

// The sorting keys of the object for 2D hits (a world renderer on the hit object can supply them).
struct HitSortingKeys {
  virtual ~HitSortingKeys() = default;
  virtual int hitSortingLayer() const = 0;  // the sorting layer's value
  virtual int hitSortingOrder() const = 0;
};

class PhysicsRaycaster : public ComponentT<PhysicsRaycaster, ui::BaseRaycaster> {
 public:
  int eventMask = LayerMask::kEverything;  // combined with the camera's culling mask
  int maxRayIntersections = 0;             // 0: every hit

  void Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) override;
  // The camera on this object, or null (then nothing is hit).
  Camera* eventCamera() const override;
  int finalEventMask() const;

 protected:
  void OnEnabled() override;
  // The ray through the pointer and its length to the far plane; false when the pointer is outside the
  // camera's viewport.
  bool ComputeRayAndDistance(const ui::PointerEventData& eventData, Ray& ray, float& distance) const;
};

class Physics2DRaycaster : public ComponentT<Physics2DRaycaster, PhysicsRaycaster> {
 public:
  void Raycast(const ui::PointerEventData& eventData, std::vector<ui::RaycastResult>& results) override;
};

}  // namespace eng::physics
