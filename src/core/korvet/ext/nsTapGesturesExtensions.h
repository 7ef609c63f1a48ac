#pragma once
// One-call bindings of actions to tap gestures. Subscriptions keep the gesture's other subscribers. The
// shared pre-tap hook runs before the action of a binding whose sound flag is set.

#include <functional>
#include <type_traits>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Korvet {

class nsTapGesturesExtensions {
 public:
  using TapAction = std::function<void(kit::gesture::TapGesture&, const kit::gesture::GestureEventArgs&)>;
  template <class T>
  using TapActionWith =
      std::function<void(kit::gesture::TapGesture&, const kit::gesture::GestureEventArgs&, std::type_identity_t<T>)>;

  static inline std::function<void()> s_onPreTapGesture;

  static void SetPreTapGesture(std::function<void()> _onPreTapGesture) {
    s_onPreTapGesture = std::move(_onPreTapGesture);
  }

  static void SetTapGesture(eng::Ref<kit::gesture::TapGesture> self, TapAction _onAction, bool _isPlaySE = true) {
    if (!self) {
      Debug::LogWarning("[nsTapGesturesExtensions::SetTapAction] The object was null.");
      return;
    }
    Subscribe(self, [action = std::move(_onAction), _isPlaySE](kit::gesture::TapGesture& g,
                                                             const kit::gesture::GestureEventArgs& e) {
      if (_isPlaySE && s_onPreTapGesture) s_onPreTapGesture();
      if (action) action(g, e);
    });
  }
  template <class T>
  static void SetTapGesture(eng::Ref<kit::gesture::TapGesture> self, TapActionWith<T> _onAction, T arg,
                            bool _isPlaySE = true) {
    if (!self) {
      Debug::LogWarning("[nsTapGesturesExtensions::SetTapAction] The object was null.");
      return;
    }
    Subscribe(self, [action = std::move(_onAction), arg, _isPlaySE](kit::gesture::TapGesture& g,
                                                                  const kit::gesture::GestureEventArgs& e) {
      if (_isPlaySE && s_onPreTapGesture) s_onPreTapGesture();
      if (action) action(g, e, arg);
    });
  }

  // A tap for which _whereFunc is unset or true runs the hook (when _isPlaySE) and the action, then removes
  // the binding's unlocked back-key entry (once), which raises the gesture's tap.
  static void SetTapGestureWithBackButtonAction(eng::Ref<kit::gesture::TapGesture> self, TapAction _onAction,
                                                std::function<bool()> _whereFunc, bool _isPlaySE = true);

 private:
  static void Subscribe(const eng::Ref<kit::gesture::TapGesture>& self, TapAction run);
};

}  // namespace Korvet
