#pragma once
// A component that forwards pointer events on its object to lists of listeners, one list per event kind.
// Only the kinds the game wires are handled: pointer down and pointer exit.

#include <deque>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"

namespace eng::ui {

enum class EventTriggerType { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };

class EventTrigger : public ComponentT<EventTrigger, Behaviour>, public PointerDownHandler, public PointerExitHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<PointerEventData&> callback;
  };

  // A deque: entries added by a listener while one runs leave the running one in place.
  std::deque<Entry> triggers;

  // Adds an entry for the kind and returns its listener list.
  Event<PointerEventData&>& Add(EventTriggerType type);

  void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
  void OnPointerExit(PointerEventData& e) override { Execute(EventTriggerType::PointerExit, e); }

 private:
  void Execute(EventTriggerType type, PointerEventData& e);
};

}  // namespace eng::ui
