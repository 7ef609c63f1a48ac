#pragma once
// The pack opening's template: the treasure box with its lock, seven card slots, the three buttons, the tap
// prompt, the black cover and the opening timeline whose control clip drives the box.

#include <string>

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

// "gacha/prefab/uigacha".
void RegisterGachaLayouts(eng::PrefabRegistry& registry);
// The same template under another path (a screen with the opening's parts).
void RegisterGachaLayoutAt(eng::PrefabRegistry& registry, const std::string& path);

}  // namespace Vantor
