#pragma once
// The pack opening's template: the treasure box with its lock, seven card slots, the three buttons, the tap
// prompt, the black cover and the opening timeline whose control clip drives the box.

#include <string>
#include <string_view>

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// The builder a legendary card's cut-in bundle names ("gacha/card/prefab/gachalegendcard_<picture id>"), with its
// params "art" (the card's picture) and "name"; the cut-in lasts kGachaLegendCardSeconds.
inline constexpr std::string_view kGachaLegendCardBuilder = "Gacha/Prefab/GachaLegendCard";
inline constexpr float kGachaLegendCardSeconds = 2.5f;

// "gacha/prefab/uigacha" and the legend cut-in's builder.
void RegisterGachaLayouts(eng::PrefabRegistry& registry);
// The same template under another path (a screen with the opening's parts).
void RegisterGachaLayoutAt(eng::PrefabRegistry& registry, const std::string& path);

}  // namespace Vantor
