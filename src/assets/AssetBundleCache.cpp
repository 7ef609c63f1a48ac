/*
 * Moves bundle records from the loading map to the loaded map once their open ends, retrying
 * failures on the way. Update drives this, and also drains m_Garbage, where Remove parks records
 * that are still opening. A record that fails for good lands in both m_Errors and the loaded map,
 * so GetCache finds it though it has no bundle.
 */
#include "assets/AssetBundleCache.h"

namespace Vantor {

AssetBundlePtr AssetBundleCache::Add(AssetBundlePtr bundle) {
  auto& map = bundle->IsLoadingDone() ? m_Cache : m_LoadingCache;
  map[bundle->data.name] = bundle;
  return bundle;
}

void AssetBundleCache::Remove(const AssetBundlePtr& bundle) {
  const std::string& name = bundle->data.name;
  // The pointer is compared too, since a newer record can hold the name after this one was parked.
  if (auto it = m_LoadingCache.find(name); it != m_LoadingCache.end() && it->second == bundle) {
    m_Garbage.push_back(bundle);
    m_LoadingCache.erase(it);
    return;
  }
  if (auto it = m_Cache.find(name); it != m_Cache.end() && it->second == bundle) {
    m_Cache.erase(it);
    bundle->Unload();
  }
}

AssetBundlePtr AssetBundleCache::GetCache(const std::string& name) const {
  auto it = m_Cache.find(name);
  return it == m_Cache.end() ? nullptr : it->second;
}

AssetBundlePtr AssetBundleCache::GetLoadingCache(const std::string& name) const {
  auto it = m_LoadingCache.find(name);
  return it == m_LoadingCache.end() ? nullptr : it->second;
}

void AssetBundleCache::Update() {
  m_Removes.clear();
  for (auto& [name, bundle] : m_LoadingCache) {
    if (bundle->HasError()) {
      // With retryCount 10, failures at counts 0 to 9 ask for another open; the eleventh failure,
      // at count 10, is final.
      if (bundle->GetRetryCount() < retryCount) {
        bundle->Retry();
      } else {
        bundle->Kill();
        m_Errors.push_back(bundle);
        m_Cache.emplace(name, bundle);
        m_Removes.push_back(name);
      }
    } else if (bundle->IsLoadingDone()) {
      m_Cache.emplace(name, bundle);
      m_Removes.push_back(name);
    }
  }
  for (const auto& name : m_Removes) m_LoadingCache.erase(name);
  // Erasing pulls the next record into slot i, so i moves on only when nothing was erased.
  for (size_t i = 0; i < m_Garbage.size();) {
    if (m_Garbage[i]->IsLoadingDone() || m_Garbage[i]->HasError()) {
      // A failed open left waiting for a retry keeps its node until killed.
      m_Garbage[i]->Kill();
      m_Garbage[i]->Unload();
      m_Garbage.erase(m_Garbage.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace Vantor
