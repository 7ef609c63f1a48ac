#pragma once

#include "core/screen/UIType.h"

namespace Vantor {

class IUIPresenter;
class VM;

// A screen of `type` from the VM's controller; null (with an error line) when there is no controller or the
// type has no class, so a flow can take its failure path instead of waiting for a screen that never comes.
IUIPresenter* CreateScreen(VM* vm, UIType type, bool ignoreCloseAll = false);

}  // namespace Vantor
