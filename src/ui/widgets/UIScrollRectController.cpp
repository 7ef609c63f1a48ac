/*
 * Keeps a stored vertical position and a ScrollRect in step. The DO methods return tweens that
 * move the stored value through SetVerticalNormalizedPosition, which also writes the rect. The end
 * of a drag just sets a flag; the late pass picks it up and compares the rect's position with a
 * boundary between open and closed to raise an area event.
 */
#include "ui/widgets/UIScrollRectController.h"

#include "platform/engine/core/Math.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {
// Takes the two ends in either order.
bool Between(float v, float a, float b) { return (a <= v && v <= b) || (b <= v && v <= a); }
}  // namespace

eng::ui::ScrollRect* UIScrollRectController::scrollRect() {
  // An assigned rect wins; otherwise the one on this object is looked up and remembered, and
  // looked up again while none is found.
  if (m_ScrollRect) return m_ScrollRect.get();
  if (!*scrollRectCache) *scrollRectCache = GetComponent<eng::ui::ScrollRect>();
  return scrollRectCache->get();
}

void UIScrollRectController::SetVerticalNormalizedPosition(float value) {
  m_VerticalNormalizedPosition = value;
  eng::ui::ScrollRect* rect = scrollRect();
  if (rect && rect->verticalNormalizedPosition() != value) rect->SetVerticalNormalizedPosition(value);
}

void UIScrollRectController::SetHorizontalNormalizedPosition(float value) {
  m_HorizontalNormalizedPosition = value;
  eng::ui::ScrollRect* rect = scrollRect();
  if (rect && rect->horizontalNormalizedPosition() != value) rect->SetHorizontalNormalizedPosition(value);
}

tw::Tween UIScrollRectController::TweenTo(float to, float duration, tw::Ease ease) {
  // Both callbacks test this reference, so with the controller gone the tween reads 0 and writes
  // nothing.
  eng::Ref<UIScrollRectController> self(this);
  tw::Tween tween = tw::To<float>([self] { return self ? self->m_VerticalNormalizedPosition : 0.0f; },
                                  [self](float v) {
                                    if (self) self->SetVerticalNormalizedPosition(v);
                                  },
                                  to, duration);
  tween.SetEase(ease);
  return tween;
}

tw::Tween UIScrollRectController::DOOpen(float _duration, tw::Ease _easingType) {
  SetVerticalNormalizedPosition(m_CloseNormalizedPosition);
  return TweenTo(m_OpenNormalizedPosition, _duration, _easingType);
}

tw::Tween UIScrollRectController::DOPlay(float _duration, tw::Ease _easingType) {
  // A drag moves the rect without updating the stored value, so the start of the tween is read
  // back from the rect first.
  if (eng::ui::ScrollRect* rect = scrollRect()) m_VerticalNormalizedPosition = rect->verticalNormalizedPosition();
  return TweenTo(m_OpenNormalizedPosition, _duration, _easingType);
}

tw::Tween UIScrollRectController::DOClose(float _duration, tw::Ease _easingType) {
  if (eng::ui::ScrollRect* rect = scrollRect()) m_VerticalNormalizedPosition = rect->verticalNormalizedPosition();
  return TweenTo(m_CloseNormalizedPosition, _duration, _easingType);
}

void UIScrollRectController::OnEnabled() {
  // Starts closed, and writes the vertical position even when that axis is not marked as
  // controlled.
  SetVerticalNormalizedPosition(m_CloseNormalizedPosition);
  OnValidate();
}

void UIScrollRectController::OnValidate() {
  eng::ui::ScrollRect* rect = GetComponent<eng::ui::ScrollRect>();
  if (!rect) return;
  if (m_ControlVerticalNormalizedPosition) rect->SetVerticalNormalizedPosition(m_VerticalNormalizedPosition);
  if (m_ControlHorizontalNormalizedPosition) rect->SetHorizontalNormalizedPosition(m_HorizontalNormalizedPosition);
  if (m_CloseNormalizedPosition < m_OpenNormalizedPosition) m_CloseNormalizedPosition = m_OpenNormalizedPosition;
}

void UIScrollRectController::OnEndDrag(eng::ui::PointerEventData&) { flag->AddFlag(Flag::OnDragEnd); }

void UIScrollRectController::RaiseAreaEvent(float position, float boundary) {
  // With open 0, closed 1 and the default 0.8 the boundary is 0.2: a release at 0.5 lies in the
  // closed area, one at 0.1 in the open area. The boundary itself counts as closed, and an
  // overscroll such as -0.05 raises nothing.
  if (Between(position, boundary, m_CloseNormalizedPosition))
    m_OnDragEndCloseArea.Invoke();
  else if (Between(position, m_OpenNormalizedPosition, boundary))
    m_OnDragEndOpenArea.Invoke();
}

void UIScrollRectController::OnLatePass() {
  if (!flag->OneTimeFlag(Flag::OnDragEnd)) return;
  eng::ui::ScrollRect* rect = scrollRect();
  if (!rect) return;
  const float boundary = eng::Mathf::Lerp(m_OpenNormalizedPosition, m_CloseNormalizedPosition,
                                          eng::Mathf::Clamp01(1.0f - m_OpenCloseAreaLerp));
  // With both axes controlled, one drag can raise two area events.
  if (m_ControlVerticalNormalizedPosition) RaiseAreaEvent(rect->verticalNormalizedPosition(), boundary);
  if (m_ControlHorizontalNormalizedPosition) RaiseAreaEvent(rect->horizontalNormalizedPosition(), boundary);
}

}  // namespace Vantor
