#pragma once

#include "sequence/ScreenSequence.h"

namespace Vantor {

// The replay browser: header and footer hidden at once, one screen, and Home when it closes.
class ReplaySequence : public ScreenSequence {
 public:
  ReplaySequence(IBehaviour* parent, eng::Transform* transform);

 protected:
  UIType ScreenType() const override { return UIType::Replay; }
  void SetupScreen(IUIPresenter& screen) override;
  ScreenEffectType HomeEffect() override;
};

}  // namespace Vantor
