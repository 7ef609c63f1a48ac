/*
 * Lets a UI element be dragged under the pointer, or hands the gesture to the enclosing scroll
 * view. Setup must run first, with the element in its home place, because it records the parent
 * and position to return to. OnBeginDrag decides who owns the gesture, and the later handlers
 * follow isDragging.
 */
#include "ui/widgets/DragAndDrop.h"

#include <cmath>

#include "core/korvet/Debug.h"
#include "platform/engine/ui/EventSystem.h"

namespace Vantor {

// A delta of (2, -5) is vertical; equal sizes such as (4, 4) are neither vertical nor horizontal.
bool DragAndDrop::IsVerticalDrag(const eng::ui::PointerEventData& eventData) {
  return std::fabs(eventData.delta.x) < std::fabs(eventData.delta.y);
}

bool DragAndDrop::IsHorizontalDrag(const eng::ui::PointerEventData& eventData) {
  return std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y);
}

void DragAndDrop::Setup(bool _isCheckStartVertical, bool _isCheckStartHorizontal) {
  isDragging = false;
  isScroll = false;
  m_isCheckStartVertical = _isCheckStartVertical;
  m_isCheckStartHorizontal = _isCheckStartHorizontal;
  isActive = _isCheckStartVertical || _isCheckStartHorizontal;
  eng::Transform& root = transform().root();
  rootRectTransform = root.sceneObject().rectTransform();
  prevParent = transform().parent();
  prevPosition = transform().localPosition();
  // Dragging happens under the root, outside the element's usual parent.
  changeParent = rootRectTransform;
  tmpPosition = eng::Vector2();
  parentScrollRect = GetComponentInParent<eng::ui::ScrollRect>();
}

void DragAndDrop::UpdatePointerPosition(const eng::ui::PointerEventData& eventData) {
  if (!rootRectTransform) return;
  eng::Vector2 local;
  // A failed conversion keeps the last good position.
  if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rootRectTransform, eventData.position,
                                                                    eventData.enterEventCamera(), local))
    tmpPosition = local;
}

DragAndDrop::Hits DragAndDrop::RaycastUnderPointer(const eng::ui::PointerEventData& eventData) const {
  Hits hits;
  // Without a running engine there is no event system to ask, so the result is empty.
  if (!eng::Engine::HasCurrent()) return hits;
  std::vector<eng::ui::RaycastResult> results;
  eng::ui::EventSystem::current().RaycastAll(eventData, results);
  hits.reserve(results.size());
  for (const auto& r : results)
    if (r.gameObject) hits.push_back(r.gameObject);
  return hits;
}

void DragAndDrop::OnBeginDrag(eng::ui::PointerEventData& eventData) {
  Debug::Log("IBeginDragHandler.OnBeginDrag");
  if (!isActive) return;
  if (m_isCheckStartVertical) {
    if (m_isCheckStartHorizontal)
      isDragging = IsVerticalDrag(eventData) || IsHorizontalDrag(eventData);
    else
      isDragging = IsVerticalDrag(eventData);
  }
  if (isDragging) {
    if (changeParent) transform().SetParent(changeParent.get(), true);
    UpdatePointerPosition(eventData);
    m_OnBeginDrag.Invoke();
  } else if (parentScrollRect) {
    isScroll = true;
    parentScrollRect->OnBeginDrag(eventData);
  }
}

void DragAndDrop::OnDrag(eng::ui::PointerEventData& eventData) {
  Debug::Log("IBeginDragHandler.OnDrag");
  if (isDragging) {
    UpdatePointerPosition(eventData);
    // tmpPosition is in the root's local space, which fits because OnBeginDrag moved the element
    // under changeParent.
    transform().SetLocalPosition({tmpPosition.x, tmpPosition.y, 0});
    Hits hits = RaycastUnderPointer(eventData);
    m_OnDrag.Invoke(hits);
  } else if (parentScrollRect) {
    parentScrollRect->OnDrag(eventData);
  }
}

void DragAndDrop::OnEndDrag(eng::ui::PointerEventData& eventData) {
  Debug::Log("IBeginDragHandler.OnEndDrag");
  if (isDragging) {
    transform().SetParent(prevParent.get(), true);
    // Must follow the SetParent call, since the saved position is relative to the old parent.
    transform().SetLocalPosition(prevPosition);
    // Cleared before the listeners run, so they see the drag as finished and the element back
    // home.
    isDragging = false;
    Hits hits = RaycastUnderPointer(eventData);
    m_OnEndDrag.Invoke(hits);
  } else if (parentScrollRect) {
    isScroll = false;
    parentScrollRect->OnEndDrag(eventData);
  }
}

}  // namespace Vantor
