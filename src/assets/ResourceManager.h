#pragma once

#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/Resource.h"
#include "assets/ResourceCache.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Loads assets by path, out of the bound bundles of `assetBundleManager` or the built-in resources; all
// holders of one path share one Resource. Lives under the fixed-step root, after the bundle manager.
class ResourceManager : public NUIBehaviour {
 public:
  ResourceManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  void Setup(AssetBundleManager* manager) { assetBundleManager = manager; }

  // Null for a path that is not bound and a load type outside the three.
  std::shared_ptr<Resource> LoadAsync(const std::string& path, const AssetType& type, AssetLoadType loadType);
  template <class T>
  std::shared_ptr<Resource> LoadAsync(const std::string& path, AssetLoadType loadType = AssetLoadType::Single) {
    return LoadAsync(path, AssetType::Of<T>(), loadType);
  }
  // Built-in resources only.
  std::shared_ptr<Resource> Load(const std::string& path, const AssetType& type, AssetLoadType loadType);
  template <class T>
  std::shared_ptr<Resource> Load(const std::string& path, AssetLoadType loadType = AssetLoadType::Single) {
    return Load(path, AssetType::Of<T>(), loadType);
  }
  void Unload(const std::shared_ptr<Resource>& resource);
  bool ExistAssetBundle(const std::string& path) const;
  bool IsLoadingDone() const { return m_Cache.IsLoadingDone(); }
  ResourceCache<Resource>& cache() { return m_Cache; }

  void OnUpdateState() override { m_Cache.Update(); }

  NodeRef<AssetBundleManager> assetBundleManager;

 private:
  ResourceCache<Resource> m_Cache;
};

}  // namespace Vantor
