#pragma once

#include <memory>

#include "ui/presenter/UIPresenter.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastView.h"

namespace Vantor {

// The toast screen: shown for a little over a second, then closed without an answer of its own.
class ToastPresenter : public UIPresenter<ToastView> {
 public:
  using UIPresenter::UIPresenter;

  static constexpr float kShowSeconds = 1.0f;

  // Keeps the data, starts loading "UIToast" and opens the screen without auto-run.
  void Setup(std::shared_ptr<ToastData> data);

  std::shared_ptr<ToastData> data;

  void OnLoaded(ToastView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The select state of a timed notice: `seconds` in state 0, then state 1 closes `presenter` without answer.
  static void CloseAfter(UIPresenterBase& presenter, SubState& state, float seconds);
};

}  // namespace Vantor
