#pragma once
// The bundles that are open or opening, with their holder counts, retries and delayed closes.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/AssetBundleLoadRequest.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// One bundle that is open or opening.
class AssetBundle {
 public:
  AssetBundle(AssetBundleData data, std::shared_ptr<IAssetBundleLoadRequest> request, int32_t count)
      : data(std::move(data)), referenceCount(count), request(std::move(request)) {}

  void IncRef() { ++referenceCount; }
  void DecRef() { --referenceCount; }
  int32_t GetRef() const { return referenceCount; }
  bool IsZeroRef() const { return referenceCount == 0; }
  bool IsLoadingDone() const { return request && request->IsDone(); }
  bool HasError() const { return request && request->HasError(); }
  std::shared_ptr<eng::AssetBundle> GetAssetBundle() const { return request ? request->assetBundle() : nullptr; }
  int32_t GetRetryCount() const { return request ? request->GetRetryCount() : 0; }
  bool Retry() { return request && request->Retry(); }
  void Kill() {
    if (request) request->Kill();
  }
  void Unload() {
    if (!request) return;
    request->Dispose();
    referenceCount = 0;
  }

  AssetBundleData data;
  int32_t referenceCount = 0;
  // Set while this record holds one count on each listed dependency.
  bool dependenciesHeld = false;
  std::shared_ptr<IAssetBundleLoadRequest> request;
};

using AssetBundlePtr = std::shared_ptr<AssetBundle>;

class AssetBundleCache : public NUIBehaviour {
 public:
  explicit AssetBundleCache(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}

  int32_t retryCount = 10;

  // The node's own resource list keeps its names beside the cache's.
  using NUIBehaviour::Add;
  using NUIBehaviour::Remove;
  AssetBundlePtr Add(AssetBundlePtr bundle);
  // A loading record is parked until its open ends; a loaded one is closed at once.
  void Remove(const AssetBundlePtr& bundle);
  bool Contains(const std::string& name) const { return m_Cache.count(name) != 0; }
  bool IsLoading(const std::string& name) const { return m_LoadingCache.count(name) != 0; }
  AssetBundlePtr GetCache(const std::string& name) const;
  AssetBundlePtr GetLoadingCache(const std::string& name) const;
  bool IsLoadingDone() const { return m_LoadingCache.empty(); }
  void Update();
  void OnUpdateState() override { Update(); }

  const std::map<std::string, AssetBundlePtr>& cache() const { return m_Cache; }
  const std::map<std::string, AssetBundlePtr>& loadingCache() const { return m_LoadingCache; }
  const std::vector<AssetBundlePtr>& garbage() const { return m_Garbage; }
  const std::vector<AssetBundlePtr>& errors() const { return m_Errors; }
  const std::vector<std::string>& removes() const { return m_Removes; }

 private:
  friend class AssetBundleManager;
  std::map<std::string, AssetBundlePtr> m_Cache;
  std::map<std::string, AssetBundlePtr> m_LoadingCache;
  std::vector<AssetBundlePtr> m_Garbage;
  std::vector<AssetBundlePtr> m_Errors;
  std::vector<std::string> m_Removes;
};

}  // namespace Vantor
