/*
 * Runs the splash screen, where a press only sets a flag that the per-frame update weighs against
 * the elapsed time.
 */
#include "ui/startup/SplashPresenter.h"

#include "assets/PathUtility.h"

namespace Vantor {

void SplashPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath("UISplash"));
  Open(false);
}

void SplashPresenter::OnLoaded(SplashView& view) {
  NodeRef<SplashPresenter> self(this);
  view.onPressClose().AddListener([self] {
    if (SplashPresenter* presenter = self.get()) presenter->tap = true;
  });
}

void SplashPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0:
      // A tap at 0.3 s is remembered and closes at 1 s, one at 1.4 s closes on the next update.
      if ((state.WaitTime(kTappedSeconds) && tap) || state.WaitTime(kShowSeconds)) state.SetState(1, true);
      break;
    case 1:
      if (state.IsOnEnter()) {
        Close(nullptr, false);
        state.Term();
      }
      break;
    default:
      break;
  }
}

}  // namespace Vantor
