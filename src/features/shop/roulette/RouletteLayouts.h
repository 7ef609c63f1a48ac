#pragma once
// Stand-in templates of the roulette: its three screens, the wheel with its runner, prize pieces and prize
// assets, the roulette detail and the spin confirmation.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// Prize pieces and prize assets are made for asset ids 1 to kRouletteStandInAssets.
inline constexpr int kRouletteStandInAssets = 8;

void RegisterRouletteLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
