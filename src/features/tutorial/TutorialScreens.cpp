/*
 * Registers the manual's screen and the tutorial draw's screens through their own functions.
 */
#include "features/tutorial/TutorialScreens.h"

#include "features/tutorial/TutorialGachaPresenter.h"
#include "features/tutorial/TutorialManualPresenter.h"

namespace Vantor {

void RegisterTutorialScreens() {
  RegisterTutorialManualScreen();
  RegisterTutorialGachaScreens();
}

}  // namespace Vantor
