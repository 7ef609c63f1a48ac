#pragma once
// One-coordinate setters and getters for transforms (TransformExtensions) and rect transforms
// (RectTransformExtensions). Main thread only: the composite setters build their value in one shared vector.

#include <cstdint>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Transform.h"

namespace Korvet {

enum class AnchorPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class TransformExtensions {
 public:
  // Local: zero position, no rotation, unit scale. World: zero world position and no world rotation, and each
  // local scale component divided by the world scale's, so that the world scale becomes 1; an axis whose world
  // scale is 0 keeps its local scale (nothing can bring it to 1).
  static void Reset(eng::Transform& self, bool isLocal = false);
  static eng::Vector3 GetLocalUp(const eng::Transform& self) { return self.localRotation() * eng::Vector3(0, 1, 0); }
  static eng::Vector3 GetLocalForward(const eng::Transform& self) {
    return self.localRotation() * eng::Vector3(0, 0, 1);
  }

  static void SetPosition(eng::Transform& self, eng::Vector3 v) { self.SetPosition(v); }
  static void SetPosition(eng::Transform& self, float _posX, float _posY, float _posZ);
  static void SetPositionX(eng::Transform& self, float v);
  static void SetPositionY(eng::Transform& self, float v);
  static void SetPositionZ(eng::Transform& self, float v);
  static void SetPositionXY(eng::Transform& self, float _posX, float _posY);
  static void SetPositionXZ(eng::Transform& self, float _posX, float _posZ);
  static void AddPosition(eng::Transform& self, eng::Vector3 v) { self.SetPosition(self.position() + v); }
  static void AddPositionX(eng::Transform& self, float v);
  static void AddPositionY(eng::Transform& self, float v);
  static void AddPositionZ(eng::Transform& self, float v);

  static void SetLocalPosition(eng::Transform& self, eng::Vector3 v) { self.SetLocalPosition(v); }
  static void SetLocalPosition(eng::Transform& self, float _posX, float _posY, float _posZ);
  static void SetLocalPositionX(eng::Transform& self, float v);
  static void SetLocalPositionY(eng::Transform& self, float v);
  static void SetLocalPositionZ(eng::Transform& self, float v);
  static void SetLocalPositionXY(eng::Transform& self, float _posX, float _posY);
  static void SetLocalPositionXZ(eng::Transform& self, float _posX, float _posZ);
  static eng::Vector3 GetLocalPosition(const eng::Transform& self) { return self.localPosition(); }
  static float GetLocalPositionX(const eng::Transform& self) { return self.localPosition().x; }
  static float GetLocalPositionY(const eng::Transform& self) { return self.localPosition().y; }
  static float GetLocalPositionZ(const eng::Transform& self) { return self.localPosition().z; }
  static void AddLocalPosition(eng::Transform& self, eng::Vector3 v) { self.SetLocalPosition(self.localPosition() + v); }
  static void AddLocalPosition(eng::Transform& self, float _posX, float _posY, float _posZ);
  static void AddLocalPositionX(eng::Transform& self, float v);
  static void AddLocalPositionY(eng::Transform& self, float v);
  static void AddLocalPositionZ(eng::Transform& self, float v);

  static void InitScale(eng::Transform& self) { self.SetLocalScale(eng::Vector3(1, 1, 1)); }
  static void SetScale(eng::Transform& self, eng::Vector3 v) { self.SetLocalScale(v); }
  static void SetScale(eng::Transform& self, float _scale);
  static void SetScale(eng::Transform& self, float _scaleX, float _scaleY, float _scaleZ);
  static void SetScaleX(eng::Transform& self, float v);
  static void SetScaleY(eng::Transform& self, float v);
  static void SetScaleZ(eng::Transform& self, float v);
  static void MultipleScale(eng::Transform& self, float _scale) { self.SetLocalScale(self.localScale() * _scale); }

  static void ResetRotation(eng::Transform& self) { self.SetRotation(eng::Quaternion::identity); }
  static void SetRotation(eng::Transform& self, float _rotX, float _rotY, float _rotZ);
  static void SetRotation(eng::Transform& self, eng::Vector3 v) { self.SetEulerAngles(v); }
  static void SetLocalRotation(eng::Transform& self, float _rotX, float _rotY, float _rotZ);
  static void SetLocalRotation(eng::Transform& self, eng::Vector3 v) { self.SetLocalEulerAngles(v); }

  // True when the node is its parent's last child; a node without a parent counts as last.
  static bool IsLastSibling(const eng::Transform& self);
  // Asks the engine to destroy every child's object (at the end of the frame), then detaches the children at
  // once, so that self has none from this moment.
  static void RemoveChildren(eng::Transform& self);

 private:
  static eng::Vector3 vec3;
};

class RectTransformExtensions {
 public:
  // The anchored position (offsetX, offsetY) first, whatever the preset; then the preset's anchors
  // (BottomStretch and values outside the table keep them).
  static void SetAnchor(eng::RectTransform& self, AnchorPresets allign, int32_t offsetX = 0, int32_t offsetY = 0);
  // Values outside the table change nothing.
  static void SetPivot(eng::RectTransform& self, PivotPresets preset);

  static void SetAnchoredPosition(eng::RectTransform& self, float x, float y);
  static void SetAnchoredPositionX(eng::RectTransform& self, float x);
  static void SetAnchoredPositionY(eng::RectTransform& self, float y);
  static void AddAnchoredPosition(eng::RectTransform& self, float x, float y);
  static void AddAnchoredPositionX(eng::RectTransform& self, float x);
  static void AddAnchoredPositionY(eng::RectTransform& self, float y);

  // Moves the pivot and shifts the local position so that the element stays where it is.
  static void SetPivotWithoutChangePosition(eng::RectTransform& self, float pivotX, float pivotY);
  static void SetPivotWithoutChangePosition(eng::RectTransform& self, eng::Vector2 pivot) {
    SetPivotWithoutChangePosition(self, pivot.x, pivot.y);
  }
  static void SetPivotWithoutChangePositionX(eng::RectTransform& self, float pivotX) {
    SetPivotWithoutChangePosition(self, pivotX, self.pivot().y);
  }
  static void SetPivotWithoutChangePositionY(eng::RectTransform& self, float pivotY) {
    SetPivotWithoutChangePosition(self, self.pivot().x, pivotY);
  }

  static void SetSizeDelta(eng::RectTransform& self, float x, float y);
  static void SetSizeDelta(eng::RectTransform& self, eng::Vector2 v) { self.SetSizeDelta(v); }
  // Writes nothing when the width already is x.
  static void SetSizeDeltaWidth(eng::RectTransform& self, float x);
  // Always writes.
  static void SetSizeDeltaHeight(eng::RectTransform& self, float y);

  static void SetAnchorMin(eng::RectTransform& self, float x, float y);
  static void SetAnchorMinX(eng::RectTransform& self, float x);
  static void SetAnchorMinY(eng::RectTransform& self, float y);
  static void SetAnchorMax(eng::RectTransform& self, float x, float y);
  static void SetAnchorMaxX(eng::RectTransform& self, float x);
  static void SetAnchorMaxY(eng::RectTransform& self, float y);

  // Centre: the mean of the four world corners; size: their x and y extents, and 1.
  static eng::Bounds GetWorldBounds(const eng::RectTransform& self);

 private:
  static eng::Vector2 vector2;
};

}  // namespace Korvet
