#pragma once
// One-call bindings of actions to UI buttons. Bound arguments are taken when binding. The shared pre-click
// hook runs before the action of a binding whose sound flag is set. Every binding is a run-time listener, so
// ClearAction (and the next SetClickAction) removes it while listeners set in the layout stay.

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Korvet {

class nsButtonExtensions {
 public:
  static inline std::function<void()> s_onPreClickAction;

  static void SetPreClickAction(std::function<void()> _onPreClickAction) {
    s_onPreClickAction = std::move(_onPreClickAction);
  }
  // An absent button writes an information line, not a warning.
  static void SetInteractable(eng::Ref<eng::ui::Button> self, bool _isInteractable);
  static void SetButtonImageColor(eng::Ref<eng::ui::Button> self, eng::Color _color);
  // The first UI label of the button's active subtree; nothing when there is none.
  static void SetText(eng::Ref<eng::ui::Button> self, int32_t _text);
  static void SetText(eng::Ref<eng::ui::Button> self, float _text);
  static void SetText(eng::Ref<eng::ui::Button> self, std::string_view _text);

  // Replaces every run-time click listener with one that runs the hook (when _isPlaySE) and the action.
  static void SetClickAction(eng::Ref<eng::ui::Button> self, std::function<void()> _onAction, bool _isPlaySE = true) {
    if (!Present(self, "SetClickAction")) return;
    Bind(*self, [action = std::move(_onAction)] {
      if (action) action();
    }, _isPlaySE);
  }
  template <class T>
  static void SetClickAction(eng::Ref<eng::ui::Button> self, std::function<void(std::type_identity_t<T>)> _onAction, T arg,
                             bool _isPlaySE = true) {
    if (!Present(self, "SetClickAction")) return;
    Bind(*self, [action = std::move(_onAction), arg] {
      if (action) action(arg);
    }, _isPlaySE);
  }
  template <class T1, class T2>
  static void SetClickAction(eng::Ref<eng::ui::Button> self, std::function<void(std::type_identity_t<T1>, std::type_identity_t<T2>)> _onAction, T1 arg1,
                             T2 arg2, bool _isPlaySE = true) {
    if (!Present(self, "SetClickAction")) return;
    Bind(*self, [action = std::move(_onAction), arg1, arg2] {
      if (action) action(arg1, arg2);
    }, _isPlaySE);
  }
  template <class T1, class T2, class T3>
  static void SetClickAction(eng::Ref<eng::ui::Button> self, std::function<void(std::type_identity_t<T1>, std::type_identity_t<T2>, std::type_identity_t<T3>)>
                                 _onAction, T1 arg1,
                             T2 arg2, T3 arg3, bool _isPlaySE = true) {
    if (!Present(self, "SetClickAction")) return;
    Bind(*self, [action = std::move(_onAction), arg1, arg2, arg3] {
      if (action) action(arg1, arg2, arg3);
    }, _isPlaySE);
  }

  // Removes every run-time click listener (nothing for an absent button).
  static void ClearAction(eng::Ref<eng::ui::Button> self);

  // Adds a click listener and an unlocked back-key entry that clicks the button. A click for which _whereFunc
  // is unset or true runs the hook and the action, then removes the entry (once: later clicks leave the
  // back-button stack alone, as the id may have been handed out again). Returns the entry id, -1 without a
  // back-button controller or for an absent button.
  static int32_t SetClickActionWithBackButtonAction(eng::Ref<eng::ui::Button> self, std::function<void()> _onAction,
                                                    std::function<bool()> _whereFunc = {});

  // Binds nothing; presses and releases of the button are not reported.
  static void SetKeepPressAction(eng::Ref<eng::ui::Button> self, std::function<void()> _onKeepAction,
                                 std::function<void()> _onReleaseAction = {});

 private:
  static bool Present(const eng::Ref<eng::ui::Button>& self, std::string_view operation);
  static void Bind(eng::ui::Button& button, std::function<void()> run, bool isPlaySE);
};

}  // namespace Korvet
