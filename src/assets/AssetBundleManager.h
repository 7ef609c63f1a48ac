#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "assets/AssetBundleCache.h"
#include "assets/AssetBundleData.h"
#include "assets/AssetBundleLoadRequest.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Knows the bound bundles and their files, opens them with a CRC check and retries, and closes those nobody
// holds; lives under the fixed-step root.
class AssetBundleManager : public NUIBehaviour {
 public:
  explicit AssetBundleManager(IBehaviour* parent);

  // The writable data folder and the shipped folder, each joined with "assets".
  static std::filesystem::path remoteAssetBundleDir();
  static std::filesystem::path localAssetBundleDir();

  const std::map<int32_t, std::string>& assetBundleDirs() const { return m_AssetBundleDirs; }
  AssetBundleBinder& binder() { return m_Binder; }
  const AssetBundleBinder& binder() const { return m_Binder; }
  void SetBinder(AssetBundleBinder binder) { m_Binder = std::move(binder); }
  AssetBundleCache& cache() { return *m_Cache; }
  const AssetBundleCache& cache() const { return *m_Cache; }
  std::string hash;
  std::string url;

  const AssetBundleBindData* Find(const std::string& name) const { return m_Binder.Get(name); }
  // Opens the bundle and its listed dependencies at once, or counts one more holder. Null for an unbound
  // name or a file name that does not stay under its root.
  AssetBundlePtr LoadAsync(const std::string& name);
  void Unload(const AssetBundlePtr& bundle);
  bool IsReady(const std::string& name, bool recursive) const;
  virtual bool IsLoadingDone() const { return m_Cache->IsLoadingDone(); }
  // True when a bundle failed that the running sequence must answer (its toast, then the title). A battle
  // script's bundle is none of them: the direction that asked for it falls back with its own error line, and
  // the battle goes on.
  virtual bool HasError() const;
  // True for the bundle of a battle direction script ("battle/skill/...", "battle/summon/...").
  static bool IsScriptBundle(const std::string& name);
  // Forgets the failed bundles, unbinds the downloaded ones and deletes their files (the next asset step
  // fetches them again), then clears the error list.
  virtual void DeleteErrorAssets() { DropErrors(true); }
  void ResetError() { DropErrors(false); }
  // Deletes the downloaded root folder with everything in it.
  void Delete();
  NodeRef<AssetBundleLoadRequest> CreateLoadRequest(const std::string& path, uint32_t crc);

 private:
  AssetBundlePtr Load(const std::string& name, bool recursive);
  void Release(const AssetBundlePtr& bundle, bool recursive);
  void HoldDependencies(AssetBundle& bundle);
  void DropErrors(bool deleteFiles);
  // The root joined with `tiny`, or empty when that would leave the root.
  std::filesystem::path FileOf(AssetBundleFrom from, const std::string& tiny) const;

  std::map<int32_t, std::string> m_AssetBundleDirs;
  AssetBundleBinder m_Binder;
  NodeRef<AssetBundleCache> m_Cache;
};

}  // namespace Vantor
