#pragma once

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The factory row of the splash screen.
void RegisterStartupScreens();
// The splash view "UISplash": a full-screen button over the standard window animator.
void RegisterSplashLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
