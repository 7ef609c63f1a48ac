#pragma once
// The templates of the screen controller's display, the UI camera and the screen effects.

#include <string_view>

#include "platform/engine/assets/Prefab.h"

namespace Vantor::layouts {

inline constexpr std::string_view kSingleDisplayPath = "System/SingleDisplay";
inline constexpr std::string_view kUICameraPath = "Camera/UICamera";

// "System/SingleDisplay", "Camera/UICamera", the fader and the thirteen transition views.
void RegisterScreenLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
