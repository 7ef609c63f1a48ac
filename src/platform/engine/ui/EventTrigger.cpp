#include "platform/engine/ui/EventTrigger.h"

namespace eng::ui {

Event<PointerEventData&>& EventTrigger::Add(EventTriggerType type) {
  Entry entry;
  entry.eventID = type;
  triggers.push_back(std::move(entry));
  return triggers.back().callback;
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& e) {
  // Indices, not iterators: a listener may add entries.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace eng::ui
