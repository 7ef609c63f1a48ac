#pragma once
// Stand-in view templates of the pre-built deck screens: the store, the detail, the consent dialog and the
// acquisition screen, each carrying every wired part.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

void RegisterDeckBuildLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
