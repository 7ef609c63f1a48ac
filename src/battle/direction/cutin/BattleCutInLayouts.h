#pragma once
// Stand-in view templates of the battle cut-ins, laid out with the child paths and fields the code expects.

#include <string>

namespace eng {
class PrefabRegistry;
}

namespace Vantor::layouts {

// The versus view "BattleCutInVS" at its UI asset path: both character groups, the effects, the two detail
// panels, the attack-choice cards with their first/second markers, the black cover, and a timeline whose
// control track scrubs the choreography over its 6.8 s.
void RegisterBattleCutInVSLayout(eng::PrefabRegistry& registry);

// Where the crush and counter views are found: "battle/cutin/prefabs/<name>".
inline constexpr const char* kBattleCutInCrushName = "BattleCutInCrush";
inline constexpr const char* kBattleCutInCounterName = "BattleCutInCounter";

// The crush view: the dimming background and, per side, the set, plate, state image and caption, name anchor
// with a hidden 300-wide name plate template, picture anchor, burst, counter and digit strip. The counter
// view: a cover over the screen.
void RegisterBattleCutInCrushLayouts(eng::PrefabRegistry& registry);

// The active-skill tween cut-in at "battle/cutin/prefabs/<name>": covers with colour plates, the card and
// character groups, type badges, two title plates per kind, and per category its background, decoration,
// burst and moving pieces (every index the categories use), plus the common burst.
inline constexpr const char* kBattleCutInActiveTweenName = "BattleCutInActiveTween";
void RegisterBattleCutInActiveTweenLayout(eng::PrefabRegistry& registry);

// The active-skill cut-in screen's view at "battle/cutin/prefabs/<name>": the standard window animator, the
// character and card anchors, the skill name, icon and card frame, one spell and one skill object, and the
// given lock time.
inline constexpr const char* kBattleCutInActiveViewName = "BattleCutInActive";
void RegisterBattleCutInActiveViewLayout(eng::PrefabRegistry& registry, const std::string& name = kBattleCutInActiveViewName,
                                         float lockTime = 0.8f);

}  // namespace Vantor::layouts
