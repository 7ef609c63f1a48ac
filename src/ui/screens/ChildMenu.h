#pragma once
// The second-level menu a select menu opens over itself as a child screen (the shop's card goods, the
// battle menu's rooms): its own close reports back, a close made by the opener does not.

#include <functional>

#include "core/screen/UIType.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// Creates `type` as a child of `parent` and holds it in `held` (a member of `parent`); `onClosed` runs when
// the menu closes while it is still the one held. Null when the screen cannot be made.
IUIPresenter* OpenChildMenu(UIPresenterBase& parent, UIType type, UIPresenterRef& held, std::function<void()> onClosed);
// Forgets the held menu, then closes it (without an answer) when it is still open.
void CloseChildMenu(UIPresenterRef& held);

}  // namespace Vantor
