#pragma once
// The app's activity on Linux: the scripted stand-in read from "Sdk/Activity.json" under the shipped assets.

#include <string_view>

namespace eng {
class Engine;
}

namespace Vantor {

inline constexpr std::string_view kShippedActivityScript = "Sdk/Activity.json";

// Installs the scripted activity as the engine's current activity. False (with an error line naming the
// file) when the script cannot be read; the bridge then finds no activity and its calls fail softly.
bool InstallShippedActivity(eng::Engine& engine);

}  // namespace Vantor
