#pragma once
// Code-built templates of the story map and its world selector: "StoryMap" builds a map from a parameter
// block (a bundle's template entry or a test), the registered map paths use a default block.

#include <nlohmann/json.hpp>

namespace eng {
class PrefabBuilder;
class PrefabRegistry;
}  // namespace eng

namespace Vantor::layouts {

// A map from its parameters, every part optional:
//   {"camera": {"x", "y", "size"},
//    "worlds": [{"id", "name", "areas": [{"index", "pins": [{"stages": [index...], "x", "y", "size", "delay"}]}]}]}
// Values of the wrong kind are left out; at most 64 entries of any list are read.
void BuildStoryMap(eng::PrefabBuilder& builder, const nlohmann::json& params);

// The world selector: the Zuzada, RezaZuvav and Vuzidod buttons for worlds 1, 2 and 3 (or the first three
// integers of "worldIds"), the close and the help buttons.
void BuildWorldSelector(eng::PrefabBuilder& builder, const nlohmann::json& params);

// "StoryMap" and "WorldSelector" (the builders of bundle entries), "map/view/prefabs/map" and the world selector's path;
// paths already registered keep their builders.
void RegisterMapLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
