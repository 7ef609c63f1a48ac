#pragma once
// The publisher layer's template "TallowSDK/TallowSDKManager": the manager with its hidden canvas and the
// four panels.

namespace eng {
class PrefabRegistry;
}

namespace Vantor::layouts {

void RegisterTallowLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
