#pragma once
// The loading indicators: their screen-factory rows and their view templates.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

// The screen-factory row of NowLoading_Simple (144).
void RegisterLoadingScreens();

namespace layouts {

// Registers "UILoading_Simple" and "UILocalizeLoadingCanvas" under the local UI asset path.
void RegisterLoadingLayouts(eng::PrefabRegistry& registry);

}  // namespace layouts
}  // namespace Vantor
