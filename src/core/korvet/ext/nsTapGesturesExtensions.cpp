/*
 * Attaches actions to a gesture's tapped event and can tie the same action to the back key. Every
 * binding passes through Subscribe, which hands the action a typed TapGesture. In the back key
 * variant both inputs meet in one listener, which also removes the back key entry after the action
 * has run.
 */
#include "core/korvet/ext/nsTapGesturesExtensions.h"

#include <memory>
#include <utility>

#include "core/korvet/BackButtonController.h"

namespace Korvet {

// Dereferences self unchecked; the public methods test it first.
void nsTapGesturesExtensions::Subscribe(const eng::Ref<kit::gesture::TapGesture>& self, TapAction run) {
  eng::Ref<kit::gesture::TapGesture> gesture = self;
  self->tapped.AddListener([gesture, run = std::move(run)](kit::gesture::Gesture& g,
                                                          const kit::gesture::GestureEventArgs& e) {
    // Prefers the gesture that sent the event and falls back to the stored handle; with neither,
    // the tap is dropped.
    auto* tap = dynamic_cast<kit::gesture::TapGesture*>(&g);
    if (!tap) tap = gesture.get();
    if (tap) run(*tap, e);
  });
}

void nsTapGesturesExtensions::SetTapGestureWithBackButtonAction(eng::Ref<kit::gesture::TapGesture> self,
                                                                TapAction _onAction, std::function<bool()> _whereFunc,
                                                                bool _isPlaySE) {
  if (!self) {
    Debug::LogWarning("[SetTapGestureWithBackButtonAction::SetTapAction] The object was null.");
    return;
  }
  // Shared because the listener is created before AddAction returns the id it must remove; -1
  // stands for no entry.
  auto entry = std::make_shared<int32_t>(-1);
  Subscribe(self, [action = std::move(_onAction), where = std::move(_whereFunc), _isPlaySE, entry](
                      kit::gesture::TapGesture& g, const kit::gesture::GestureEventArgs& e) {
    // A refused tap returns before the removal, so the listener keeps the entry id for a later
    // tap.
    if (where && !where()) return;
    if (_isPlaySE && s_onPreTapGesture) s_onPreTapGesture();
    if (action) action(g, e);
    // Once only: a later tap must not remove an entry that has been given the same id since.
    nsBackButtonControllerUtility::RemoveAction(std::exchange(*entry, -1));
  });
  eng::Ref<kit::gesture::TapGesture> gesture = self;
  *entry = nsBackButtonControllerUtility::AddAction(BackButtonAction(self.get(), [gesture] {
                                                      // Raises a tap instead of calling the action, so the
                                                      // condition and hook above apply to the back key
                                                      // too.
                                                      if (gesture) gesture->RaiseTapped();
                                                    }),
                                                    false);
}

}  // namespace Korvet
