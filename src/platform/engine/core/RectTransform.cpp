/*
 * Lays a UI rect out inside its parent's rect and maps screen points onto its plane. A typical
 * setter writes an anchor, pivot, size or position field, then marks this element's local position
 * stale and, if the rect itself may differ, does the same down the rect-transform children.
 * RefreshLocal derives the local position from the anchor reference point, and OnLocalPositionSet
 * runs the same sum backwards. Sizes are not cached: rect() climbs through the parents on each
 * call.
 */
#include "platform/engine/core/RectTransform.h"

#include <cmath>

namespace eng {

namespace {
// Blends each axis by its own factor, unclamped, so a pivot outside 0..1 gives a point beyond the
// anchors.
constexpr Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform::RectTransform() { MarkLocalStale(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  PlacementChanged();
  ShapeChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  PlacementChanged();
  ShapeChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  PlacementChanged();
}

Vector3 RectTransform::anchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  anchoredPosition_ = Vector2(v.x, v.y);
  Vector2 ref = AnchorReference();
  SetLocalPositionRaw({ref.x + v.x, ref.y + v.y, v.z});
}

void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  // The element's own placement stays valid, because AnchorReference does not read the size delta.
  ShapeChanged();
}

void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  PlacementChanged();  // a stretched rect's reference point moves with the pivot
  ShapeChanged();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  // Moves the lower-left corner while the upper-right stays put. With width 100, pivot 0.5 and
  // position 0, offsetMin goes from -50 to -70: d = -20, width 120, position -10, and offsetMax is
  // still -10 + 60 = 50.
  sizeDelta_ -= d;
  anchoredPosition_ += Vector2::Scale(d, Vector2::one - pivot_);
  PlacementChanged();
  ShapeChanged();
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vector2::Scale(d, pivot_);
  PlacementChanged();
  ShapeChanged();
}

Rect RectTransform::parentRect() const {
  // A missing parent also ends here, since dynamic_cast of a null pointer yields null.
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // The anchor span takes a share of the parent and the delta is added to it: anchors 0 to 1 in a
  // 400-wide parent with delta -20 give 380, and pivot 0.5 puts x at -190.
  Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = parentRect();
  Vector2 lo = pr.position() + Vector2::Scale(anchorMin_, pr.size());
  Vector2 hi = pr.position() + Vector2::Scale(anchorMax_, pr.size());
  return Lerp2(lo, hi, pivot_);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> c = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (auto& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  auto c = GetLocalCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  auto c = GetWorldCorners();
  for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<std::size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = parentRect().size();
  // Solves the size formula of rect() for the delta: a 300 width under a 400-wide parent with
  // anchors 0 to 1 needs -100.
  sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  ShapeChanged();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool far = edge == Edge::Top || edge == Edge::Right;
  float a = far ? 1.0f : 0.0f;
  anchorMin_[i] = a;
  anchorMax_[i] = a;
  sizeDelta_[i] = size;
  // The anchored position locates the pivot, so the part of the size between edge and pivot is
  // added to the inset. For size 100, inset 10 and pivot 0.5, Left gives 60 and Right gives -60.
  anchoredPosition_[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  PlacementChanged();
  ShapeChanged();
}

void RectTransform::SetRootSize(Vector2 size) {
  anchorMin_ = Vector2::zero;
  anchorMax_ = Vector2::zero;
  sizeDelta_ = size;
  Vector3 s = localScale();
  // The size is scaled because the pivot-to-corner distance is measured in the parent's space:
  // width 800 at scale 2 and pivot 0.5 gives 800, and the left edge falls at 800 - 400 * 2 = 0.
  anchoredPosition_ = Vector2(pivot_.x * size.x * s.x, pivot_.y * size.y * s.y);
  PlacementChanged();
  ShapeChanged();
}

void RectTransform::OnLocalPositionSet() {
  Vector3 local = localPosition();
  anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::RefreshLocal() {
  Vector2 ref = AnchorReference();
  // Layout decides x and y only; z is carried over from the current local position.
  float z = localPosition().z;
  SetLocalPositionRaw({ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, z});
}

void RectTransform::OnParentChanged() { PlacementChanged(); }

void RectTransform::PlacementChanged() {
  MarkLocalStale();
  MarkWorldDirty();
}

void RectTransform::ShapeChanged() {
  // Recursion stops at a child without a rect transform, as anything below it is laid out against
  // an empty rect and does not depend on this one.
  for (int i = 0, n = childCount(); i < n; ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) {
      child->PlacementChanged();
      child->ShapeChanged();
    }
  }
}

// ---------------------------------------------------------------------------------------------
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const ScreenProjection* cam, Vector3& worldPoint) {
  Vector3 origin(screenPoint.x, screenPoint.y, 0), dir = Vector3::forward;
  if (cam) cam->ScreenPointToRay(screenPoint, origin, dir);
  Vector3 normal = rect.rotation() * Vector3::back;
  float denom = Vector3::Dot(dir, normal);
  // A ray almost parallel to the plane would divide by nearly zero; worldPoint is left untouched
  // on failure.
  if (std::fabs(denom) < 1e-6f) return false;
  float t = Vector3::Dot(rect.position() - origin, normal) / denom;
  // An overlay has no depth, so only a camera's ray can start behind the plane.
  if (cam && t < 0.0f) return false;
  worldPoint = origin + dir * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const ScreenProjection* cam, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  localPoint = Vector2(rect.InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const ScreenProjection* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const ScreenProjection* cam, Vector3 worldPoint) {
  if (!cam) return Vector2(worldPoint.x, worldPoint.y);
  return Vector2(cam->WorldToScreenPoint(worldPoint));
}

}  // namespace eng
