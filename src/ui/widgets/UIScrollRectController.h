#pragma once
// Drives the vertical position of a scroll rect between a closed and an open position (sliding sheets) and,
// when a drag ends, reports in the late pass whether the sheet was left in its open or its closed area.

#include <cstdint>

#include "core/korvet/MaskFlag.h"
#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class UIScrollRectController : public eng::ComponentT<UIScrollRectController, Korvet::BaseBehaviour>,
                               public eng::ui::EndDragHandler {
 public:
  enum class Flag : int32_t { None = 0, OnDragEnd = 1 };

  // Pending notices as one word of Flag bits.
  using UIScrollRectControllerFlag = Korvet::MaskFlag<Flag>;

  eng::ui::ScrollRect* scrollRect();
  bool controlVerticalNormalizedPosition() const { return m_ControlVerticalNormalizedPosition; }
  float verticalNormalizedPosition() const { return m_VerticalNormalizedPosition; }
  // Stores the value and writes it to the scroll rect when that differs.
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition() const { return m_HorizontalNormalizedPosition; }
  void SetHorizontalNormalizedPosition(float value);
  float closeNormalizedPosition() const { return m_CloseNormalizedPosition; }
  float openNormalizedPosition() const { return m_OpenNormalizedPosition; }
  float openCloseAreaLerp() const { return m_OpenCloseAreaLerp; }

  // From the closed position to the open one.
  tw::Tween DOOpen(float _duration, tw::Ease _easingType);
  // From where the scroll rect is to the open position.
  tw::Tween DOPlay(float _duration, tw::Ease _easingType);
  // From where the scroll rect is to the closed position.
  tw::Tween DOClose(float _duration, tw::Ease _easingType);

  // The settings pass: writes the controlled positions and keeps the closed position at or above the open one.
  void OnValidate();

  void OnEndDrag(eng::ui::PointerEventData& eventData) override;

  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  bool m_ControlVerticalNormalizedPosition = false;
  float m_VerticalNormalizedPosition = 0;
  bool m_ControlHorizontalNormalizedPosition = false;
  float m_HorizontalNormalizedPosition = 0;
  float m_CloseNormalizedPosition = 0;
  float m_OpenNormalizedPosition = 0;
  float m_OpenCloseAreaLerp = 0.8f;
  UIEvent::OnDragEndOpenArea m_OnDragEndOpenArea;
  UIEvent::OnDragEndCloseArea m_OnDragEndCloseArea;
  eng::Transient<UIScrollRectControllerFlag> flag;

 protected:
  void OnEnabled() override;
  void OnLatePass() override;

 private:
  tw::Tween TweenTo(float to, float duration, tw::Ease ease);
  // Raises the area event for a released position.
  void RaiseAreaEvent(float position, float boundary);

  eng::Transient<eng::Ref<eng::ui::ScrollRect>> scrollRectCache;
};

}  // namespace Vantor
