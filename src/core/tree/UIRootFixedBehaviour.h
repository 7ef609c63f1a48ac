#pragma once

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

// A root walked every fixed step (so its subtree's deltaTime is the fixed step); its late pass runs once
// per frame. Used as it is.
class UIRootFixedBehaviour : public eng::ComponentT<UIRootFixedBehaviour, UIBaseBehaviour> {
 protected:
  void OnWake() override;
  void OnFixedStep() override;
  void OnLatePass() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
};

}  // namespace Vantor
