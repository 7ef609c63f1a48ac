#pragma once
// Binding callbacks to UI events and raising them, when the event exists (an absent event is a
// null pointer). Only run-time listeners are touched; listeners set in the asset stay.
// An unset callback is never added as a listener.

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/ui/Event.h"

namespace Korvet {

class nsUIEventExtensions {
 public:
  // Replaces the run-time listeners with one that calls _onAction (with the event's argument).
  template <class... A>
  static void SetEvent(eng::ui::Event<A...>* self, std::type_identity_t<std::function<void(A...)>> _onAction) {
    static_assert(sizeof...(A) <= 1, "UI events here take no argument or one");
    if (self == nullptr) return;
    self->RemoveAllListeners();
    if (_onAction) self->AddListener(std::move(_onAction));
  }

  // Adds a listener that calls _onAction, keeping the others.
  template <class... A>
  static void AddEvent(eng::ui::Event<A...>* self, std::type_identity_t<std::function<void(A...)>> _onAction) {
    static_assert(sizeof...(A) <= 1, "UI events here take no argument or one");
    if (self == nullptr) return;
    if (_onAction) self->AddListener(std::move(_onAction));
  }

  static void Call(eng::ui::Event<>* self) {
    if (self != nullptr) self->Invoke();
  }

  // True when the event exists, whatever its listeners.
  template <class... A>
  static bool HasAction(const eng::ui::Event<A...>* self) {
    return self != nullptr;
  }
};

}  // namespace Korvet
