#pragma once

#include "assets/AssetBundleManager.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Loads assets for the screens, from the bundles of `assetBundleManager`; lives under the fixed-step root.
class ResourceManager : public NUIBehaviour {
 public:
  ResourceManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  NodeRef<AssetBundleManager> assetBundleManager;
};

}  // namespace Vantor
