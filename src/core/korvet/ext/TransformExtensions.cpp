/*
 * Changes single components of a transform's position, scale, anchors or size, and adds a few
 * larger operations such as resetting, removing children and moving a pivot. Most methods follow
 * one path: read the whole vector, change the wanted components, and write the vector back through
 * the engine's setter. That vector is built in a static member shared by all calls of the class,
 * so calls must not overlap between threads. The larger operations mostly use local values
 * instead.
 */
#include "core/korvet/ext/TransformExtensions.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Korvet {

using eng::Vector2;
using eng::Vector3;

// Scratch space only: each method that uses it assigns it in full before reading it, so no value
// carries over from one call to the next.
Vector3 TransformExtensions::vec3;
Vector2 RectTransformExtensions::vector2;

void TransformExtensions::Reset(eng::Transform& self, bool isLocal) {
  if (isLocal) {
    self.SetLocalPosition(Vector3(0, 0, 0));
    self.SetLocalRotation(eng::Quaternion::identity);
    self.SetLocalScale(Vector3(1, 1, 1));
    return;
  }
  // The world variant puts the object at the world origin without rotation, whatever its parent's
  // placement.
  self.SetPosition(Vector3(0, 0, 0));
  self.SetRotation(eng::Quaternion::identity);
  const Vector3 world = self.lossyScale();
  // Dividing the local scale by the world scale cancels what the parents contribute. With a local
  // scale of 2 under a parent scaled by 3, the world scale is 6, the new local scale is 2 / 6, and
  // the world scale becomes 1.
  vec3 = self.localScale();
  // An axis with world scale 0 keeps its local scale, since no factor could bring it to 1 and the
  // division would give no usable number.
  if (world.x != 0) vec3.x /= world.x;
  if (world.y != 0) vec3.y /= world.y;
  if (world.z != 0) vec3.z /= world.z;
  self.SetLocalScale(vec3);
}

void TransformExtensions::SetPosition(eng::Transform& self, float x, float y, float z) {
  vec3 = Vector3(x, y, z);
  self.SetPosition(vec3);
}
// The full position is read first so that y and z are written back as they were. The other
// single-axis setters work the same way.
void TransformExtensions::SetPositionX(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.x = v;
  self.SetPosition(vec3);
}
void TransformExtensions::SetPositionY(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.y = v;
  self.SetPosition(vec3);
}
void TransformExtensions::SetPositionZ(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.z = v;
  self.SetPosition(vec3);
}
// Both axes go out in one write, so the object never stands at a position with only one of them
// changed.
void TransformExtensions::SetPositionXY(eng::Transform& self, float x, float y) {
  vec3 = self.position();
  vec3.x = x;
  vec3.y = y;
  self.SetPosition(vec3);
}
void TransformExtensions::SetPositionXZ(eng::Transform& self, float x, float z) {
  vec3 = self.position();
  vec3.x = x;
  vec3.z = z;
  self.SetPosition(vec3);
}
// The step is along the world x axis, not along the object's own direction, so its rotation plays
// no part.
void TransformExtensions::AddPositionX(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.x += v;
  self.SetPosition(vec3);
}
void TransformExtensions::AddPositionY(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.y += v;
  self.SetPosition(vec3);
}
void TransformExtensions::AddPositionZ(eng::Transform& self, float v) {
  vec3 = self.position();
  vec3.z += v;
  self.SetPosition(vec3);
}

void TransformExtensions::SetLocalPosition(eng::Transform& self, float x, float y, float z) {
  vec3 = Vector3(x, y, z);
  self.SetLocalPosition(vec3);
}
// Works in the parent's space, unlike SetPositionX; the two agree only when the parents add no
// offset, rotation or scale.
void TransformExtensions::SetLocalPositionX(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.x = v;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::SetLocalPositionY(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.y = v;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::SetLocalPositionZ(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.z = v;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::SetLocalPositionXY(eng::Transform& self, float x, float y) {
  vec3 = self.localPosition();
  vec3.x = x;
  vec3.y = y;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::SetLocalPositionXZ(eng::Transform& self, float x, float z) {
  vec3 = self.localPosition();
  vec3.x = x;
  vec3.z = z;
  self.SetLocalPosition(vec3);
}
// Adds to the current local position, so repeated calls add up: two calls with x = 5 move the
// object by 10.
void TransformExtensions::AddLocalPosition(eng::Transform& self, float x, float y, float z) {
  vec3 = self.localPosition();
  vec3.x += x;
  vec3.y += y;
  vec3.z += z;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::AddLocalPositionX(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.x += v;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::AddLocalPositionY(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.y += v;
  self.SetLocalPosition(vec3);
}
void TransformExtensions::AddLocalPositionZ(eng::Transform& self, float v) {
  vec3 = self.localPosition();
  vec3.z += v;
  self.SetLocalPosition(vec3);
}

// One factor for the three axes. It replaces the local scale and does not multiply it, so calling
// it twice with 2 still leaves 2.
void TransformExtensions::SetScale(eng::Transform& self, float s) {
  vec3 = Vector3(s, s, s);
  self.SetLocalScale(vec3);
}
void TransformExtensions::SetScale(eng::Transform& self, float x, float y, float z) {
  vec3 = Vector3(x, y, z);
  self.SetLocalScale(vec3);
}
// Changes the local scale; the resulting world scale still depends on the parents.
void TransformExtensions::SetScaleX(eng::Transform& self, float v) {
  vec3 = self.localScale();
  vec3.x = v;
  self.SetLocalScale(vec3);
}
void TransformExtensions::SetScaleY(eng::Transform& self, float v) {
  vec3 = self.localScale();
  vec3.y = v;
  self.SetLocalScale(vec3);
}
void TransformExtensions::SetScaleZ(eng::Transform& self, float v) {
  vec3 = self.localScale();
  vec3.z = v;
  self.SetLocalScale(vec3);
}

// The three values are Euler angles that replace the current world rotation; nothing is added to
// it.
void TransformExtensions::SetRotation(eng::Transform& self, float x, float y, float z) {
  vec3 = Vector3(x, y, z);
  self.SetEulerAngles(vec3);
}
void TransformExtensions::SetLocalRotation(eng::Transform& self, float x, float y, float z) {
  vec3 = Vector3(x, y, z);
  self.SetLocalEulerAngles(vec3);
}

// An object without a parent counts as last. Otherwise the index starts at 0, so among 3 children
// the one with index 2 is last.
bool TransformExtensions::IsLastSibling(const eng::Transform& self) {
  const eng::Transform* parent = self.parent();
  if (!parent) return true;
  return self.GetSiblingIndex() == parent->childCount() - 1;
}

void TransformExtensions::RemoveChildren(eng::Transform& self) {
  // The children are gathered before any is destroyed, so the walk by index does not depend on
  // what Destroy does to the child list.
  std::vector<eng::Ref<eng::SceneObject>> children;
  for (int i = 0; i < self.childCount(); ++i) children.emplace_back(&self.GetChild(i).sceneObject());
  for (auto& c : children)
    if (c) c->world().Destroy(*c);
  // Leaves self without children on return, even if destroyed objects would otherwise stay
  // attached for a while.
  self.DetachChildren();
}

void RectTransformExtensions::SetAnchor(eng::RectTransform& self, AnchorPresets allign, int32_t offsetX,
                                        int32_t offsetY) {
  // The offset is applied for every preset, including those that return below without touching the
  // anchors.
  self.SetAnchoredPosition(Vector2(static_cast<float>(offsetX), static_cast<float>(offsetY)));
  Vector2 mn, mx;
  // Anchors are fractions of the parent's rectangle: x runs from 0 at the left to 1 at the right,
  // y from 0 at the bottom to 1 at the top. Equal minimum and maximum pin the element to a point;
  // where they differ on an axis, the element stretches with the parent along it.
  switch (allign) {
    case AnchorPresets::TopLeft: mn = mx = {0, 1}; break;
    case AnchorPresets::TopCenter: mn = mx = {0.5f, 1}; break;
    case AnchorPresets::TopRight: mn = mx = {1, 1}; break;
    case AnchorPresets::MiddleLeft: mn = mx = {0, 0.5f}; break;
    case AnchorPresets::MiddleCenter: mn = mx = {0.5f, 0.5f}; break;
    case AnchorPresets::MiddleRight: mn = mx = {1, 0.5f}; break;
    case AnchorPresets::BottomLeft: mn = mx = {0, 0}; break;
    case AnchorPresets::BottonCenter: mn = mx = {0.5f, 0}; break;
    case AnchorPresets::BottomRight: mn = mx = {1, 0}; break;
    case AnchorPresets::VertStretchLeft: mn = {0, 0}, mx = {0, 1}; break;
    case AnchorPresets::VertStretchRight: mn = {1, 0}, mx = {1, 1}; break;
    case AnchorPresets::VertStretchCenter: mn = {0.5f, 0}, mx = {0.5f, 1}; break;
    case AnchorPresets::HorStretchTop: mn = {0, 1}, mx = {1, 1}; break;
    case AnchorPresets::HorStretchMiddle: mn = {0, 0.5f}, mx = {1, 0.5f}; break;
    case AnchorPresets::HorStretchBottom: mn = {0, 0}, mx = {1, 0}; break;
    case AnchorPresets::StretchAll: mn = {0, 0}, mx = {1, 1}; break;
    default: return;  // BottomStretch and unknown values keep the anchors
  }
  self.SetAnchorMin(mn);
  self.SetAnchorMax(mx);
}

// Pivots use the same fractions as the anchors, but of the element's own rectangle. An unknown
// preset leaves the pivot alone. The position is not adjusted here; SetPivotWithoutChangePosition
// does that.
void RectTransformExtensions::SetPivot(eng::RectTransform& self, PivotPresets preset) {
  switch (preset) {
    case PivotPresets::TopLeft: self.SetPivot({0, 1}); break;
    case PivotPresets::TopCenter: self.SetPivot({0.5f, 1}); break;
    case PivotPresets::TopRight: self.SetPivot({1, 1}); break;
    case PivotPresets::MiddleLeft: self.SetPivot({0, 0.5f}); break;
    case PivotPresets::MiddleCenter: self.SetPivot({0.5f, 0.5f}); break;
    case PivotPresets::MiddleRight: self.SetPivot({1, 0.5f}); break;
    case PivotPresets::BottomLeft: self.SetPivot({0, 0}); break;
    case PivotPresets::BottomCenter: self.SetPivot({0.5f, 0}); break;
    case PivotPresets::BottomRight: self.SetPivot({1, 0}); break;
    default: break;
  }
}

void RectTransformExtensions::SetAnchoredPosition(eng::RectTransform& self, float x, float y) {
  vector2 = Vector2(x, y);
  self.SetAnchoredPosition(vector2);
}
// The anchored position is measured from the anchors, so the same x can mean another place after
// the anchors change.
void RectTransformExtensions::SetAnchoredPositionX(eng::RectTransform& self, float x) {
  vector2 = self.anchoredPosition();
  vector2.x = x;
  self.SetAnchoredPosition(vector2);
}
void RectTransformExtensions::SetAnchoredPositionY(eng::RectTransform& self, float y) {
  vector2 = self.anchoredPosition();
  vector2.y = y;
  self.SetAnchoredPosition(vector2);
}
void RectTransformExtensions::AddAnchoredPosition(eng::RectTransform& self, float x, float y) {
  vector2 = self.anchoredPosition();
  vector2.x += x;
  vector2.y += y;
  self.SetAnchoredPosition(vector2);
}
void RectTransformExtensions::AddAnchoredPositionX(eng::RectTransform& self, float x) {
  vector2 = self.anchoredPosition();
  vector2.x += x;
  self.SetAnchoredPosition(vector2);
}
void RectTransformExtensions::AddAnchoredPositionY(eng::RectTransform& self, float y) {
  vector2 = self.anchoredPosition();
  vector2.y += y;
  self.SetAnchoredPosition(vector2);
}

void RectTransformExtensions::SetPivotWithoutChangePosition(eng::RectTransform& self, float pivotX, float pivotY) {
  // The rectangle and the old pivot must be read before SetPivot, because the shift is worked out
  // from the state before the change.
  const eng::Rect r = self.rect();
  const Vector2 old = self.pivot();
  // For an unrotated, unscaled element 100 wide whose pivot goes from 0 to 0.5, the shift is -50.
  // Subtracting it moves the local position by +50, to where the new pivot point already was.
  const Vector3 shift((old.x - pivotX) * r.width, (old.y - pivotY) * r.height, 0);
  self.SetPivot(Vector2(pivotX, pivotY));
  self.SetLocalPosition(self.localPosition() - shift);
}

void RectTransformExtensions::SetSizeDelta(eng::RectTransform& self, float x, float y) {
  vector2 = Vector2(x, y);
  self.SetSizeDelta(vector2);
}
// An unchanged width returns without calling the setter. The comparison is exact, so even a tiny
// difference is written.
void RectTransformExtensions::SetSizeDeltaWidth(eng::RectTransform& self, float x) {
  vector2 = self.sizeDelta();
  if (vector2.x == x) return;
  vector2.x = x;
  self.SetSizeDelta(vector2);
}
void RectTransformExtensions::SetSizeDeltaHeight(eng::RectTransform& self, float y) {
  vector2 = self.sizeDelta();
  vector2.y = y;
  self.SetSizeDelta(vector2);
}

void RectTransformExtensions::SetAnchorMin(eng::RectTransform& self, float x, float y) {
  vector2 = Vector2(x, y);
  self.SetAnchorMin(vector2);
}
// Only the minimum corner is touched and it is not compared with the maximum; keeping the two in
// order is up to the caller.
void RectTransformExtensions::SetAnchorMinX(eng::RectTransform& self, float x) {
  vector2 = self.anchorMin();
  vector2.x = x;
  self.SetAnchorMin(vector2);
}
void RectTransformExtensions::SetAnchorMinY(eng::RectTransform& self, float y) {
  vector2 = self.anchorMin();
  vector2.y = y;
  self.SetAnchorMin(vector2);
}
void RectTransformExtensions::SetAnchorMax(eng::RectTransform& self, float x, float y) {
  vector2 = Vector2(x, y);
  self.SetAnchorMax(vector2);
}
void RectTransformExtensions::SetAnchorMaxX(eng::RectTransform& self, float x) {
  vector2 = self.anchorMax();
  vector2.x = x;
  self.SetAnchorMax(vector2);
}
void RectTransformExtensions::SetAnchorMaxY(eng::RectTransform& self, float y) {
  vector2 = self.anchorMax();
  vector2.y = y;
  self.SetAnchorMax(vector2);
}

// Builds an axis-aligned box around the four world corners, so a rotated rectangle gets a box
// larger than itself.
eng::Bounds RectTransformExtensions::GetWorldBounds(const eng::RectTransform& self) {
  const auto corners = self.GetWorldCorners();
  Vector3 sum(0, 0, 0);
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vector3& c : corners) {
    sum = sum + c;
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // The factor 0.25 averages the four corners into the centre. Corners (0,0), (0,2), (4,2) and
  // (4,0) give centre (2,1) and size (4,2). The depth is fixed at 1, whatever the corners' z
  // values are.
  return eng::Bounds(sum * 0.25f, Vector3(maxX - minX, maxY - minY, 1));
}

}  // namespace Korvet
