/*
 * Moves a content rect inside a view rect by drags, inertia and an elastic spring. Both rects are
 * compared in the view's local space, and CalculateOffset turns a gap at an edge into the
 * correction that drags and the late pass apply. The pointer handlers record where a drag began
 * and place the content; OnLatePass moves it after release, measures its velocity during a drag
 * and reports changes. That velocity needs the position of the previous pass, so the stored one is
 * replaced only after it has been read.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"

namespace eng::ui {

namespace {
// Critically damped spring step, where e approximates exp(-x). The floor on smoothTime avoids
// dividing by zero, but dt must be above 0 because the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // A step that would pass the target ends on it with zero velocity, so the spring never swings
  // out on the other side.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}
}  // namespace

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return sceneObject().ConvertToRectTransform();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  Rect r = viewRect().rect();
  return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  // Without content the box equals the view, which makes offsets zero and the normalized position
  // 0.
  if (!c) return ViewBounds();
  RectTransform& view = viewRect();
  auto corners = c->GetWorldCorners();
  Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
  for (const Vector3& w : corners) {
    Vector2 p = view.InverseTransformPoint(w);
    mn = Vector2::Min(mn, p);
    mx = Vector2::Max(mx, p);
  }
  // Content smaller than the view is grown around its pivot so it stays put inside.
  Box view_ = ViewBounds();
  Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    // With a view 100 wide, content 60 wide and pivot 0.5, the excess of 40 adds 20 on each side;
    // with pivot 1 all 40 go to the min side.
    float excess = view_.size()[a] - (mx[a] - mn[a]);
    if (excess > 0) {
      mn[a] -= excess * pivot[a];
      mx[a] += excess * (1 - pivot[a]);
    }
  }
  return {mn, mx};
}

// Gives the shift that closes the gap left after moving the content by delta. With the view at 0
// to 100 and content at -50 to 150, a delta of 70 puts the left edge at 20, so x is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Box view = ViewBounds(), b = ContentBounds();
  Vector2 mn = b.min + delta, mx = b.max + delta;
  if (horizontal) {
    if (mn.x > view.min.x)
      offset.x = view.min.x - mn.x;
    else if (mx.x < view.max.x)
      offset.x = view.max.x - mx.x;
  }
  if (vertical) {
    if (mx.y < view.max.y)
      offset.y = view.max.y - mx.y;
    else if (mn.y > view.min.y)
      offset.y = view.min.y - mn.y;
  }
  return offset;
}

// Damps overstretching so that it approaches, but never reaches, the view size: 100 past the edge
// of a view of 100 gives about 35.5. The sign follows over.
float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

float ScrollRect::horizontalNormalizedPosition() const {
  Box view = ViewBounds(), b = ContentBounds();
  float hidden = b.size().x - view.size().x;
  // Content that fits has nothing hidden to divide by, so the result is just one end or the other.
  if (hidden <= 0.0001f) return view.min.x > b.min.x ? 1.0f : 0.0f;
  return (view.min.x - b.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  Box view = ViewBounds(), b = ContentBounds();
  float hidden = b.size().y - view.size().y;
  if (hidden <= 0.0001f) return view.min.y > b.min.y ? 1.0f : 0.0f;
  return (view.min.y - b.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  Box view = ViewBounds(), b = ContentBounds();
  float hidden = b.size()[axis] - view.size()[axis];
  // Inverse of the getters: with 100 hidden and the view starting at 0, a value of 0.25 puts the
  // content's min edge at -25.
  float minPosition = view.min[axis] - value * hidden;
  // Content moves in the view's space; its local position moves by the same amount in its parent's space
  // when the parent is the view (the usual set-up).
  float shift = minPosition - b.min[axis];
  Vector3 local = c->localPosition();
  // A shift of 0.01 or less is ignored and leaves the velocity on this axis alone.
  if (std::fabs(shift) > 0.01f) {
    local[axis] += shift;
    c->SetLocalPosition(local);
    (*velocity_)[axis] = 0;
  }
}

// Drags and the late pass both place the content here, so an axis that is switched off keeps its
// current position whatever they computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 now = c->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::OnEnabled() {
  *havePrev_ = false;
}

void ScrollRect::OnDisabled() {
  *dragging_ = false;
  *velocity_ = Vector2::zero;
}

// Stops leftover inertia before a drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { *velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local)) return;
  *pointerStartLocalCursor_ = local;
  *contentStartPosition_ = content->anchoredPosition();
  *dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!*dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local)) return;
  // Measured from the drag's start rather than from the last event, so rounding and edge
  // corrections do not add up.
  Vector2 position = *contentStartPosition_ + (local - *pointerStartLocalCursor_);
  // The bounds reflect where the content is now, so the offset is asked for the move from there to
  // the wanted position.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Box view = ViewBounds();
    // The offset has already put the content back at the edge; subtracting the damped part lets it
    // stretch past again, but by less than the pointer moved.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { *dragging_ = false; }

void ScrollRect::OnLatePass() {
  RectTransform* c = content.get();
  if (!c) return;
  // With no current engine dt is 0, which skips both the movement and the velocity measurement
  // below.
  float dt = Engine::HasCurrent() ? Engine::Current().time().unscaledDeltaTime : 0.0f;
  Vector2 offset = CalculateOffset(Vector2::zero);
  Vector2& vel = *velocity_;
  if (!*dragging_ && dt > 0 && (offset != Vector2::zero || vel != Vector2::zero)) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = vel[a];
        position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        vel[a] = speed;
      } else if (inertia) {
        // The rate is the share of velocity left after one second, independent of frame rate: at
        // 0.135, a speed of 1000 falls to 135.
        vel[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(vel[a]) < 1) vel[a] = 0;
        position[a] += vel[a] * dt;
      } else {
        vel[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Inertia may have carried the position past an edge, so the correction is computed again
      // for the new position.
      Vector2 o = CalculateOffset(position - c->anchoredPosition());
      position += o;
    }
    SetContentAnchoredPosition(position);
  }
  if (*dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - *prevPosition_) / dt;
    // Blends towards the measured speed, by 0.2 for a dt of 0.02, so one jerky frame does not
    // decide the release velocity.
    vel = Vector2::Lerp(vel, newVelocity, dt * 10);
  }
  Vector2 normalized = normalizedPosition();
  bool changed = !*havePrev_ || c->anchoredPosition() != *prevPosition_ || normalized != *prevNormalized_;
  *prevPosition_ = c->anchoredPosition();
  bool first = !*havePrev_;
  *havePrev_ = true;
  *prevNormalized_ = normalized;
  // The first pass after enabling only records a baseline and raises no event.
  if (changed && !first) onValueChanged.Invoke(normalized);
}

}  // namespace eng::ui
