#pragma once

#include "core/tree/UIBaseBehaviour.h"

namespace Vantor {

// A root walked every frame (VM, UIController, BackGroundController, BattleController ...). While it has
// a parent it ignores its engine callbacks: its parent's tree walks it.
class UIRootBehaviour : public UIBaseBehaviour {
 protected:
  // Leaves any parent (a root starts as a root); a subclass that handles the wake itself skips this.
  void OnWake() override;
  // Its own state update, then the walk of its subtree.
  void OnFrameUpdate() override;
  void OnLatePass() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
};

}  // namespace Vantor
