/*
 * Wraps UIController::Create so that a missing controller or an unregistered screen type gives
 * null instead of an exception.
 */
#include "ui/screens/CreateScreen.h"

#include <stdexcept>
#include <string>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "ui/screens/UIController.h"

namespace Vantor {

IUIPresenter* CreateScreen(VM* vm, UIType type, bool ignoreCloseAll) {
  UIController* ui = vm ? vm->uiController.get() : nullptr;
  if (!ui) return nullptr;
  // Only std::invalid_argument is turned into null; other exceptions still reach the caller.
  try {
    return ui->Create(type, ignoreCloseAll);
  } catch (const std::invalid_argument& e) {
    Debug::LogError(std::string("Screen not available: ") + e.what());
    return nullptr;
  }
}

}  // namespace Vantor
