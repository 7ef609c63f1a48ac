#pragma once
// The bridge's receiver template "Bridge/CallbackObject".

namespace eng {
class PrefabRegistry;
}

namespace Vantor::layouts {

void RegisterSdkLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
