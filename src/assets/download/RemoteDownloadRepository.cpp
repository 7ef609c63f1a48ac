/*
 * Forwards the state of a download to AssetsHost, keeping only the root path and one flag value
 * itself. Flag, hash, version and progress go straight to that store, so a getter reflects what
 * was last stored there.
 */
#include "assets/download/RemoteDownloadRepository.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetsHost.h"

namespace Vantor {

namespace {

bool StoredAbnormal() { return AssetsHost().DownloadEndedAbnormally(); }

eng::Task NothingToLoad() { co_return; }

}  // namespace

// The flag is copied here, so a later SetAbnormalFinishFlag changes GetAbnormalFinishFlag but not
// GetPreAbnormalFinishFlag.
RemoteDownloadRepository::RemoteDownloadRepository()
    : abnormalFinish(StoredAbnormal()), m_DataPath(AssetBundleManager::remoteAssetBundleDir().string()) {}

void RemoteDownloadRepository::SetAbnormalFinishFlag(bool flag) { AssetsHost().StoreDownloadAbnormalEnd(flag); }

bool RemoteDownloadRepository::GetAbnormalFinishFlag() const { return StoredAbnormal(); }

void RemoteDownloadRepository::SaveAssetBundleDownloadHash(const std::string& hash) {
  AssetsHost().StoreBundleHash(hash);
}

std::string RemoteDownloadRepository::LoadAssetBundleDownloadHash() const { return AssetsHost().StoredBundleHash(); }

void RemoteDownloadRepository::SaveAssetBundleDownloadVersion(const VersionNumber& version) {
  AssetsHost().StoreBundleVersion(version.ToString());
}

void RemoteDownloadRepository::SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) {
  // An absent list leaves the stored progress as it was instead of clearing it.
  if (list) AssetsHost().StoreDownloadProgress(*list);
}

eng::Task RemoteDownloadRepository::DownloadPreAssetFileDependencyDataCollection(DependencyCallback) {
  // The callback is dropped, so callers must wait for the task itself.
  return NothingToLoad();
}

}  // namespace Vantor
