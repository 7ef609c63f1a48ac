/*
 * Registers the bridge receiver's layout under its path, then has the Tallow layer add its own
 * layouts to the same registry.
 */
#include "features/sdk/SdkLayouts.h"

#include <string>

#include "features/sdk/CallbackObject.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/tallow/TallowLayouts.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor::layouts {

namespace {

void CallbackObjectLayout(eng::PrefabBuilder& b) {
  // The object's name and its registry path are separate SDKBridge constants.
  eng::PrefabNode root = b.Root(std::string(SDKBridge::kCallbackObjectName));
  root.Add<CallbackObject>();
}

}  // namespace

void RegisterSdkLayouts(eng::PrefabRegistry& registry) {
  registry.Add(std::string(SDKBridge::kCallbackObjectPath), CallbackObjectLayout);
  RegisterTallowLayouts(registry);
}

}  // namespace Vantor::layouts
