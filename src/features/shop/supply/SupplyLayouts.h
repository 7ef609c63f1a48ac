#pragma once
// Stand-in templates of the supply store, its two confirmations, the supply gacha result, the slot machine's
// skip overlay and the three slot machines.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

void RegisterSupplyLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
