#pragma once
// Reads the drags on a UI element: recognises a flick (a fast, accelerating stroke) and its direction, and
// reports the drag itself, through events bound by the view asset. One stroke at a time: a press clears
// both sample windows.

#include <memory>
#include <optional>
#include <string>

#include "core/korvet/nsRingBuffer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"
#include "ui/widgets/FlickPanelArgs.h"

namespace Vantor {

class UIFlickPanel : public eng::ComponentT<UIFlickPanel, eng::Behaviour>,
                     public eng::ui::InitializePotentialDragHandler,
                     public eng::ui::BeginDragHandler,
                     public eng::ui::DragHandler,
                     public eng::ui::EndDragHandler {
 public:
  static constexpr int kLevelingFrameCount = 6;
  static constexpr int kLevelingDragFrameCount = 2;

  class OnFlickEvent : public eng::ui::Event<const FlickPanelArgs&> {};
  class OnDragEvent : public eng::ui::Event<const DragPanelArgs&> {};

  // The pointer's last two local positions in the view rect.
  class EventData {
   public:
    explicit EventData(eng::Ref<eng::RectTransform> viewRect) : m_ViewRect(std::move(viewRect)) {}
    eng::RectTransform* viewRect() const { return m_ViewRect.get(); }
    eng::Vector2 preLocalCursor() const { return m_PreLocalCursor; }
    eng::Vector2 localCursor() const { return m_LocalCursor; }
    void Init() { m_PreLocalCursor = m_LocalCursor = eng::Vector2::zero; }
    // The previous cursor moves back; the new one is the pointer's screen position in the rect's local space
    // (kept as it was when the pointer's ray misses the rect's plane).
    void Setup(const eng::ui::PointerEventData& pointer);
    eng::Vector2 GetDelta() const { return m_LocalCursor - m_PreLocalCursor; }
    // 0 when both cursors equal the other's, else the larger current x, truncated.
    int CompareTo(const EventData& other) const;
    std::string ToString() const;

   private:
    eng::Ref<eng::RectTransform> m_ViewRect;
    eng::Vector2 m_PreLocalCursor;
    eng::Vector2 m_LocalCursor;
  };

  OnFlickEvent onFlickComplete;
  OnFlickEvent onFlickStart;
  OnDragEvent onDrag;
  eng::ui::Event<> onFlickRight;
  eng::ui::Event<> onFlickLeft;
  eng::ui::Event<> onFlickUp;
  eng::ui::Event<> onFlickDown;
  float m_DetectAcceleration = 3000;
  float m_DefeatSpeed = 100;
  float m_MinFlickDistance = 10;
  float m_IgnoreDeltaTime = 0.2f;

  // Kept for the panel's users; the panel does not read them.
  bool vertical = false;
  bool horizontal = false;

  eng::RectTransform* viewRect() const { return m_ViewRect.get(); }
  void SetViewRect(eng::RectTransform* rect) { m_ViewRect = rect; }
  const FlickEventData& flickStart() const { return m_FlickStart; }

  void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override;
  void OnBeginDrag(eng::ui::PointerEventData& e) override {}
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;

 protected:
  void OnWake() override;

 private:
  EventData& Cursor();
  void AddFlickEvent();
  void SendFlickEvent();
  void SendFlickEndEvent();
  void AddDragEvent();
  void SendDragEvent();

  FlickEventData m_FlickStart;
  FlickPanelArgs m_FlickPanelArgs;
  DragPanelArgs m_DragPanelArgs;
  struct Samples {
    // Shared records: the newest is completed after it has been added.
    Korvet::nsRingBuffer<std::shared_ptr<FlickEventData>> m_FlickEventBuffer{kLevelingFrameCount};
    Korvet::nsRingBuffer<DragEventData> m_DragEventBuffer{kLevelingDragFrameCount};
  };
  // A copied panel starts with empty windows of its own.
  eng::Transient<Samples> samples_;
  eng::Ref<eng::RectTransform> m_ViewRect;
  eng::Transient<std::optional<EventData>> m_EventData;
  // When the newest flick sample was taken, also when it was zeroed for a gap.
  float lastFlickSampleTime_ = 0;
};

}  // namespace Vantor
