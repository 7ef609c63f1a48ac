/*
 * Opens and closes the small waiting overlay through the screen controller. The opener hands back
 * a reference that the caller keeps and later passes to the closer; in between, the view loads
 * asynchronously and the base state machine runs the screen.
 */
#include "ui/loading/SimpleNowloadingPresenter.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"

namespace Vantor {

void SimpleNowloadingPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath("UILoading_Simple"));
  Open(false);
}

void SimpleNowloadingPresenter::Close(bool /*force*/) { UIPresenterBase::Close(true); }

void SimpleNowloadingPresenter::OnLoaded(SimpleNowloadingView& view) { view.Setup(); }

UIPresenterRef OpenSimpleNowloading(VM* vm, const char* who) {
  UIController* controller = vm ? vm->uiController.get() : nullptr;
  if (!controller) {
    Debug::LogWarning(std::string(who) + ": no screen controller for the loading overlay");
    return {};
  }
  IUIPresenter* screen = controller->Create(UIType::NowLoading_Simple, false);
  if (auto* loading = dynamic_cast<SimpleNowloadingPresenter*>(screen)) loading->Setup();
  return UIPresenterRef(screen);
}

void CloseSimpleNowloading(UIPresenterRef& overlay) {
  // The caller's reference is emptied before Close runs, so code reached from the close finds no
  // overlay to close twice.
  UIPresenterRef shown = std::move(overlay);
  overlay.Reset();
  if (IUIPresenter* screen = shown.get(); screen && !shown.killed()) screen->Close(true);
}

}  // namespace Vantor
