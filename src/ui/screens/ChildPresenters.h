#pragma once
// The presenters a UI controller built under another node (UIController::CreateChild): they are not stacked,
// but the scenario driver looks at them as screens (the battle's dialogs and cut-ins).

#include <vector>

#include "ui/screens/UIController.h"

namespace Vantor {

// Those of `ui` still alive, oldest first.
std::vector<UIPresenterRef> ChildPresentersOf(const UIController& ui);

}  // namespace Vantor
