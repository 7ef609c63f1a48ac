#pragma once
// Code-built templates of the single-player screens: the menu ("UISingle", "UISingle_Event"), the practice
// opponent select, detail and mode chooser, the puzzle select and the puzzle mission overlay.

namespace eng {
class PrefabRegistry;
}

namespace Vantor::layouts {

// Paths already registered keep their builders.
void RegisterSingleLayouts(eng::PrefabRegistry& registry);
// The mission overlay alone, for the battle screens.
void RegisterPuzzleMissionLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
