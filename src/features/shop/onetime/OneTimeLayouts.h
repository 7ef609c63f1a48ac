#pragma once
// Stand-in view templates of the one-time screens: the store with its offer line (three reward slots), the
// consent dialog and the offer information screen.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

void RegisterOneTimeLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
