#pragma once
// A UI element's transform: its rect follows the parent's rect through anchors, pivot and size delta.
// anchoredPosition is kept; localPosition.xy = the anchor reference point + anchoredPosition, where the
// reference point is the pivot's place between the two anchor points in the parent's rect.

#include <array>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace eng {

class RectTransform : public ComponentT<RectTransform, Transform> {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // anchoredPosition (0, 0): the local position is laid out from it once the parent is known.
  RectTransform();
  RectTransform(const RectTransform& other) = default;  // the rect settings and local placement

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  // anchoredPosition with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Moving the pivot keeps anchoredPosition (so the rect moves about the anchor reference point).
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  // Lower-left and upper-right corners of the rect relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rect in local space: x, y = -pivot × size.
  Rect rect() const;
  // The rect it is laid out in: the parent's rect, or, with no rect-transform parent, an empty rect at
  // the parent's origin (so the size is the size delta).
  Rect parentRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  // Keeps the anchors; changes the size delta so the rect's size along the axis becomes `size`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the axis to that parent edge and places the rect `inset` from it with that size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // For the UI layer's canvas root: anchors (0, 0), size delta = size, and anchored so that the rect's
  // lower-left corner sits at the parent's origin; with the canvas scale as local scale and size =
  // screen size / scale, its world corners span (0, 0) to the screen size (screen = world).
  void SetRootSize(Vector2 size);

 protected:
  void OnLocalPositionSet() override;
  void RefreshLocal() override;
  void OnParentChanged() override;

 private:
  // The pivot's point between the anchor points, in the parent's local space.
  Vector2 AnchorReference() const;
  // anchoredPosition or the anchors changed: the local position follows.
  void PlacementChanged();
  // The rect's size or pivot changed: so do the placements of rect-transform children.
  void ShapeChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};
  Vector2 pivot_{0.5f, 0.5f};
};

// What the rect utility needs of a camera; the camera component implements it.
class ScreenProjection {
 public:
  virtual ~ScreenProjection() = default;
  virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
  // A ray from the camera through the screen point, in world space.
  virtual void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const = 0;
};

// A null camera means a screen-space overlay canvas: screen = world (x, y).
struct RectTransformUtility {
  // Where the screen point's ray meets the rect's plane, in the rect's local space. False when the ray
  // misses the plane (parallel, or behind the camera).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const ScreenProjection* cam, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const ScreenProjection* cam, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const ScreenProjection* cam = nullptr);
  static Vector2 WorldToScreenPoint(const ScreenProjection* cam, Vector3 worldPoint);
};

}  // namespace eng
