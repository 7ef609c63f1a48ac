#pragma once
// The bridge's receiver template "Bridge/CallbackObject" and the publisher layer's "TallowSDK/TallowSDKManager".

namespace eng {
class PrefabRegistry;
}

namespace Vantor::layouts {

void RegisterSdkLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
