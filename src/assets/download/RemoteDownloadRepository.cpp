#include "assets/download/RemoteDownloadRepository.h"

#include "assets/AssetBundleManager.h"
#include "data/player/PlayerPrefsController.h"

namespace Vantor {

namespace {

bool StoredAbnormal() {
  return PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag() == PlayerPrefsController::AbnormalTerm::Abnormal;
}

eng::Task NothingToLoad() { co_return; }

}  // namespace

RemoteDownloadRepository::RemoteDownloadRepository()
    : abnormalFinish(StoredAbnormal()), m_DataPath(AssetBundleManager::remoteAssetBundleDir().string()) {}

void RemoteDownloadRepository::SetAbnormalFinishFlag(bool flag) {
  PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(flag);
}

bool RemoteDownloadRepository::GetAbnormalFinishFlag() const { return StoredAbnormal(); }

void RemoteDownloadRepository::SaveAssetBundleDownloadHash(const std::string& hash) {
  PlayerPrefsController::SaveAssetBundleHash(hash);
}

std::string RemoteDownloadRepository::LoadAssetBundleDownloadHash() const {
  return PlayerPrefsController::LoadAssetBundleHash();
}

void RemoteDownloadRepository::SaveAssetBundleDownloadVersion(const VersionNumber& version) {
  PlayerPrefsController::SaveAssetBundleVersion(version.ToString());
}

void RemoteDownloadRepository::SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) {
  if (list) PlayerPrefsController::SaveAssetBundleDownloadProgress(*list);
}

eng::Task RemoteDownloadRepository::DownloadPreAssetFileDependencyDataCollection(DependencyCallback) {
  return NothingToLoad();
}

}  // namespace Vantor
