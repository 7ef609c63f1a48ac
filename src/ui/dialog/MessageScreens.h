#pragma once

namespace Vantor {

// The screen-factory rows of the message screens: SystemDialog (4) and Toast (143).
void RegisterMessageScreens();

}  // namespace Vantor
