#pragma once
// A sub-state that a presenter may hold while its interactive phase waits (dialogs, toasts, server
// calls). The plain node base already declares a final Kill, so a sub-state node cannot also override an
// interface's Kill; this is a small handle over any node with Kill and IsKilled instead. A node that is
// gone counts as killed.

#include <functional>
#include <type_traits>

#include "core/tree/IBehaviour.h"

namespace Vantor {

class IUISubState {
 public:
  IUISubState() = default;
  template <class T>
    requires std::is_base_of_v<IBehaviour, T>
  IUISubState(T& state) : IUISubState(NodeRef<T>(&state)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
    requires std::is_base_of_v<IBehaviour, T>
  IUISubState(const NodeRef<T>& state)  // NOLINT(google-explicit-constructor)
      : node_(state),
        kill_([state] {
          if (T* s = state.get()) s->Kill();
        }),
        isKilled_([state] {
          T* s = state.get();
          if (!s) return true;
          if constexpr (requires { s->IsKilled(); })
            return static_cast<bool>(s->IsKilled());
          else
            return s->killed();
        }) {}

  void Kill() {
    if (kill_) kill_();
  }
  bool IsKilled() const { return !isKilled_ || isKilled_(); }
  // Whether a state is held (killed or not).
  explicit operator bool() const { return static_cast<bool>(isKilled_); }
  IBehaviour* node() const { return node_.get(); }

 private:
  NodeRef<IBehaviour> node_;
  std::function<void()> kill_;
  std::function<bool()> isKilled_;
};

}  // namespace Vantor
