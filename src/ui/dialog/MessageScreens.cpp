/*
 * Ties the system dialog and toast screen types to their presenter classes; it has to run before
 * the factory is asked for either.
 */
#include "ui/dialog/MessageScreens.h"

#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/toast/ToastPresenter.h"

namespace Vantor {

void RegisterMessageScreens() {
  UIPresenterFactory::Register<SystemDialogPresenter>(UIType::SystemDialog);
  UIPresenterFactory::Register<ToastPresenter>(UIType::Toast);
}

}  // namespace Vantor
