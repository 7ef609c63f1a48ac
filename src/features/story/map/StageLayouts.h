#pragma once
// Code-built templates of the area select screen (one per world asset name, with its stage carousel and
// the carousel's cell) and of the two stage screens, "UIStoryDetail" and "UIStoryScenario".

#include <string>

#include <nlohmann/json.hpp>

namespace eng {
class PrefabBuilder;
class PrefabRegistry;
}  // namespace eng

namespace Vantor::layouts {

// The area selector: page texts, the carousel over its cell template, the paging control, the navigator
// and the back and latest buttons. The parameters are not read yet.
void BuildAreaSelector(eng::PrefabBuilder& builder, const nlohmann::json& params);

// The area selector under the path of the world asset `assetName`, unless that path has a builder.
void RegisterAreaSelectorLayout(eng::PrefabRegistry& registry, const std::string& assetName);

// "AreaSelector" (the builder of bundle entries) and the two stage screens; paths already registered keep
// their builders.
void RegisterStageLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
