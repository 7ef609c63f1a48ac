/*
 * Answers a load request from the cache first, then from the bound bundles, then from the built-in
 * resources, and stores what it starts in the cache so that the next request for the path finds
 * it. The loading itself sits in a job handed to the Resource. Load skips the bundles, and Unload
 * takes an entry out of the cache.
 */
#include "assets/ResourceManager.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {
bool KnownLoadType(AssetLoadType t) {
  return t == AssetLoadType::Single || t == AssetLoadType::Multi || t == AssetLoadType::WithSubAssets;
}
}  // namespace

std::shared_ptr<Resource> ResourceManager::LoadAsync(const std::string& path, const AssetType& type,
                                                     AssetLoadType loadType) {
  // A hit ignores type and loadType: the resource comes back as the first caller asked for it.
  if (auto r = m_Cache.GetCache(path)) return r;
  if (auto r = m_Cache.GetLoadingCache(path)) return r;
  const std::string lower = eng::ToLowerAscii(path);
  AssetBundleManager* bundles = assetBundleManager.get();
  // An unknown load type skips the bundles and ends at the default below, so it gives null even
  // when the path is bound.
  if (bundles && bundles->binder().Contains(lower) && KnownLoadType(loadType)) {
    AssetBundlePtr bundle = bundles->LoadAsync(lower);
    // No bundle means falling through to the built-in resources, with the path as given and not
    // lowercased.
    if (bundle) {
      auto job = AssetBundleLoadAsyncJob::Create(*bundles, std::move(bundle), type, loadType);
      return m_Cache.Add(std::make_shared<Resource>(path, std::move(job)));
    }
  }
  std::shared_ptr<IAssetLoadJob> job;
  switch (loadType) {
    case AssetLoadType::Single: job = std::make_shared<ResourceLoadAsyncJob>(path, type); break;
    case AssetLoadType::Multi:
    case AssetLoadType::WithSubAssets: job = std::make_shared<ResourceLoadJob>(path, type, loadType); break;
    default: return nullptr;
  }
  return m_Cache.Add(std::make_shared<Resource>(path, std::move(job), Resource::Flag::Local));
}

std::shared_ptr<Resource> ResourceManager::Load(const std::string& path, const AssetType& type,
                                                AssetLoadType loadType) {
  if (auto r = m_Cache.GetCache(path)) return r;
  if (auto r = m_Cache.GetLoadingCache(path)) return r;
  auto job = std::make_shared<ResourceLoadJob>(path, type, loadType);
  return m_Cache.Add(std::make_shared<Resource>(path, std::move(job), Resource::Flag::Local));
}

void ResourceManager::Unload(const std::shared_ptr<Resource>& resource) {
  if (resource) m_Cache.Remove(resource);
}

bool ResourceManager::ExistAssetBundle(const std::string& path) const {
  const AssetBundleManager* bundles = assetBundleManager.get();
  return bundles && bundles->Find(path) != nullptr;
}

}  // namespace Vantor
