#pragma once

#include <memory>

#include "ui/dialog/SystemDialogView.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

// The system dialog screen: answers the pressed button with a UIAnswer::SystemDialog and closes.
class SystemDialogPresenter : public UIPresenter<SystemDialogView> {
 public:
  using UIPresenter::UIPresenter;

  // Keeps the model (an error dialog takes TopPriority first), starts loading the view from its path
  // and opens the screen without auto-run.
  void Setup(std::shared_ptr<SystemDialogViewModel> model);

  std::shared_ptr<SystemDialogViewModel> model;

  void OnLoaded(SystemDialogView& view) override;

 private:
  void OnMenu(SystemDialogView::SystemDialogMenuEvent e);
};

}  // namespace Vantor
