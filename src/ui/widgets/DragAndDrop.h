#pragma once
// Lets the player pick up a UI element and move it over the screen. A stroke that starts along an allowed
// axis lifts the element to the root rect, where it follows the pointer and reports the objects under the
// pointer on every step; on release it goes back to its recorded place and reports what was under the
// pointer. Any other stroke is handed to the scroll rect around the element.

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Vantor {

class DragAndDrop : public eng::ComponentT<DragAndDrop, eng::Behaviour>,
                    public eng::ui::BeginDragHandler,
                    public eng::ui::DragHandler,
                    public eng::ui::EndDragHandler {
 public:
  using Hits = std::vector<eng::Ref<eng::SceneObject>>;
  // The event types (the handler operations take the plain names).
  using OnBeginDragEvent = eng::ui::Event<>;
  using OnDragEvent = eng::ui::Event<const Hits&>;
  using OnEndDragEvent = eng::ui::Event<const Hits&>;

  bool isCheckStartVertical() const { return m_isCheckStartVertical; }
  bool isCheckStartHorizontal() const { return m_isCheckStartHorizontal; }
  OnBeginDragEvent& onBeginDrag() { return m_OnBeginDrag; }
  OnDragEvent& onDrag() { return m_OnDrag; }
  OnEndDragEvent& onEndDrag() { return m_OnEndDrag; }

  // Records the place to return to; call it once the element sits at its place.
  void Setup(bool _isCheckStartVertical, bool _isCheckStartHorizontal);
  void SetActive(bool _isActive) { isActive = _isActive; }
  bool IsDragging() const { return isDragging; }
  bool IsScroll() const { return isScroll; }

  void OnBeginDrag(eng::ui::PointerEventData& eventData) override;
  void OnDrag(eng::ui::PointerEventData& eventData) override;
  void OnEndDrag(eng::ui::PointerEventData& eventData) override;

  static bool IsVerticalDrag(const eng::ui::PointerEventData& eventData);
  static bool IsHorizontalDrag(const eng::ui::PointerEventData& eventData);

  bool m_isCheckStartVertical = false;
  bool m_isCheckStartHorizontal = false;
  OnBeginDragEvent m_OnBeginDrag;
  OnDragEvent m_OnDrag;
  OnEndDragEvent m_OnEndDrag;
  // A name slot for the view asset; not read here.
  std::string dropTargetArea;

 private:
  // The pointer in the root rect's local space (kept when the pointer misses the rect's plane).
  void UpdatePointerPosition(const eng::ui::PointerEventData& eventData);
  Hits RaycastUnderPointer(const eng::ui::PointerEventData& eventData) const;

  bool isActive = false;
  bool isDragging = false;
  bool isScroll = false;
  eng::Ref<eng::Transform> prevParent;
  eng::Vector3 prevPosition;
  eng::Vector2 tmpPosition;
  eng::Ref<eng::RectTransform> rootRectTransform;
  eng::Ref<eng::RectTransform> changeParent;
  eng::Ref<eng::ui::ScrollRect> parentScrollRect;
};

}  // namespace Vantor
