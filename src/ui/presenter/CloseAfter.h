#pragma once
// The select phase of a screen that closes by itself: state 0 waits until more than `seconds` have passed
// in it, state 1 closes the screen with no answer.

#include "core/tree/SubState.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

inline void UpdateCloseAfter(UIPresenterBase& presenter, SubState& state, float seconds) {
  switch (state.GetState()) {
    case 0:
      if (state.WaitTime(seconds)) state.SetState(1, true);
      break;
    case 1:
      if (state.IsOnEnter()) presenter.Close(nullptr, false);
      break;
    default:
      break;
  }
}

}  // namespace Vantor
