#pragma once

#include "ui/loading/SimpleNowloadingView.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

class VM;

// The small overlay that blocks the screen while a server call or another wait runs.
class SimpleNowloadingPresenter : public UIPresenter<SimpleNowloadingView> {
 public:
  using UIPresenter::UIPresenter;

  // Starts loading "UILoading_Simple" and opens the screen without auto-run.
  void Setup();

  // Always forced: the overlay goes at once, without a closing animation.
  using UIPresenterBase::Close;
  void Close(bool force) override;

  void OnLoaded(SimpleNowloadingView& view) override;
};

// Creates and sets up the overlay through the screen controller of `vm`; absent (with a warning naming
// `who`) when there is no controller.
UIPresenterRef OpenSimpleNowloading(VM* vm, const char* who);
// Closes the overlay when it is still shown, and forgets it.
void CloseSimpleNowloading(UIPresenterRef& overlay);

}  // namespace Vantor
