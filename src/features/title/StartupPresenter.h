#pragma once

#include "ui/presenter/UIPresenter.h"
#include "ui/startup/StartupView.h"

namespace Vantor {

// The start-up notice (UIType::StartUp): closes itself after two seconds, without an answer of its own.
class StartupPresenter : public UIPresenter<StartupView> {
 public:
  static constexpr const char* kViewAsset = "UITitle_MinorityNotes";
  static constexpr float kShowSeconds = 2.0f;

  using UIPresenter::UIPresenter;

  void Setup();

  // The reading aids show only while the current language is Japanese.
  void OnLoaded(StartupView& view) override;
  void OnUpdateSelect(SubState& state) override;
};

}  // namespace Vantor
