#pragma once
// The first-run tutorial's screens outside the battles: the manual and the tutorial draw's opening and list.

namespace Vantor {

void RegisterTutorialScreens();

}  // namespace Vantor
