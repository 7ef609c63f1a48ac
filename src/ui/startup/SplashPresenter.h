#pragma once

#include "ui/presenter/UIPresenter.h"
#include "ui/startup/SplashView.h"

namespace Vantor {

// The splash screen (Splash_Screen): closes itself after two seconds, or after one second once tapped.
class SplashPresenter : public UIPresenter<SplashView> {
 public:
  using UIPresenter::UIPresenter;

  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kTappedSeconds = 1.0f;

  // Starts loading "UISplash" and opens without auto-run: the screen stays until it closes itself.
  void Setup();

  bool tap = false;

  void OnLoaded(SplashView& view) override;
  void OnUpdateSelect(SubState& state) override;
};

}  // namespace Vantor
