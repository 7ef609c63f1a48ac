/*
 * Shows a message in a system dialog with a Close label and calls back once it closes. Without an
 * owner or a screen controller it returns false and the callback does not run.
 */
#include "net/FetchErrorDialog.h"

#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"

namespace Vantor {

bool OpenFetchErrorDialog(VM* owner, SystemDialogType type, const std::function<std::string()>& message,
                          std::function<void()> closed) {
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller) return false;
  IUIPresenter* screen = controller->Create(UIType::SystemDialog, false);
  // The message is a function, so its text is only built once there is a dialog to show it.
  if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(screen))
    dialog->Setup(SystemDialogViewModel::Build(type, "", message(), "", "", "", UI::T::_("Common_Close")));
  if (screen)
    screen->onClose().AddListener([closed = std::move(closed)](const UIAnswerPtr&) {
      if (closed) closed();
    });
  return true;
}

}  // namespace Vantor
