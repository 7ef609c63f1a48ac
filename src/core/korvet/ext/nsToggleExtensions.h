#pragma once
// One-call bindings of actions to UI toggles. The binders add to the listeners already there; only
// ClearAction removes them (run-time listeners only). The toggles' pre-click hook runs before every bound
// action.

#include <functional>
#include <string_view>
#include <type_traits>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Korvet {

class nsToggleExtensions {
 public:
  static inline std::function<void()> s_onPreClickAction;

  // State and display without raising the value-changed event.
  static void SetIsOnWithoutNotify(eng::Ref<eng::ui::Toggle> _toggle, bool _value) {
    if (_toggle) _toggle->SetIsOnWithoutNotify(_value);
  }
  static void SetPreClickAction(std::function<void()> _onPreClickAction) {
    s_onPreClickAction = std::move(_onPreClickAction);
  }

  // Runs when the toggle has just become on.
  static void SetOnAction(eng::Ref<eng::ui::Toggle> self, std::function<void()> _onAction) {
    if (!Present(self, "SetClickActionOn")) return;
    self->onValueChanged.AddListener([action = std::move(_onAction)](bool on) {
      if (!on) return;
      PreClick();
      if (action) action();
    });
  }
  template <class T>
  static void SetOnAction(eng::Ref<eng::ui::Toggle> self, std::function<void(std::type_identity_t<T>)> _onAction,
                          T arg) {
    if (!Present(self, "SetClickActionOn")) return;
    self->onValueChanged.AddListener([action = std::move(_onAction), arg](bool on) {
      if (!on) return;
      PreClick();
      if (action) action(arg);
    });
  }

  // Runs when the toggle has just become off.
  static void SetOffAction(eng::Ref<eng::ui::Toggle> self, std::function<void()> _onAction) {
    if (!Present(self, "SetClickActionOff")) return;
    self->onValueChanged.AddListener([action = std::move(_onAction)](bool on) {
      if (on) return;
      PreClick();
      if (action) action();
    });
  }
  template <class T>
  static void SetOffAction(eng::Ref<eng::ui::Toggle> self, std::function<void(std::type_identity_t<T>)> _onAction,
                           T arg) {
    if (!Present(self, "SetClickActionOff")) return;
    self->onValueChanged.AddListener([action = std::move(_onAction), arg](bool on) {
      if (on) return;
      PreClick();
      if (action) action(arg);
    });
  }

  // Runs on every change with the toggle's state after it (read from the toggle).
  static void SetOnOffAction(eng::Ref<eng::ui::Toggle> self, std::function<void(bool)> _onAction) {
    if (!Present(self, "SetClickActionOnOff")) return;
    eng::Ref<eng::ui::Toggle> toggle = self;
    self->onValueChanged.AddListener([action = std::move(_onAction), toggle](bool on) {
      PreClick();
      if (action) action(toggle ? toggle->isOn() : on);
    });
  }
  template <class T>
  static void SetOnOffAction(eng::Ref<eng::ui::Toggle> self,
                             std::function<void(bool, std::type_identity_t<T>)> _onAction, T arg) {
    if (!Present(self, "SetClickActionOnOff")) return;
    eng::Ref<eng::ui::Toggle> toggle = self;
    self->onValueChanged.AddListener([action = std::move(_onAction), toggle, arg](bool on) {
      PreClick();
      if (action) action(toggle ? toggle->isOn() : on, arg);
    });
  }

  static void ClearAction(eng::Ref<eng::ui::Toggle> self) {
    if (!Present(self, "SetClickAction")) return;
    self->onValueChanged.RemoveAllListeners();
  }

 private:
  static void PreClick() {
    if (s_onPreClickAction) s_onPreClickAction();
  }
  static bool Present(const eng::Ref<eng::ui::Toggle>& self, std::string_view operation);
};

}  // namespace Korvet
