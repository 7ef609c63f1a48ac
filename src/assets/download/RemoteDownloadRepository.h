#pragma once

#include <string>

#include "assets/download/IDownloadRepository.h"

namespace Vantor {

// The downloaded bundles: their root and their download state in the local store.
class RemoteDownloadRepository : public IDownloadRepository {
 public:
  // Reads the abnormal-termination flag once.
  RemoteDownloadRepository();

  // The downloaded asset root (AssetBundleManager::remoteAssetBundleDir()).
  std::string dataPath() const override { return m_DataPath; }

  void SetAbnormalFinishFlag(bool flag) override;
  bool GetPreAbnormalFinishFlag() const override { return abnormalFinish; }
  bool GetAbnormalFinishFlag() const override;
  void SaveAssetBundleDownloadHash(const std::string& hash) override;
  std::string LoadAssetBundleDownloadHash() const override;
  void SaveAssetBundleDownloadVersion(const VersionNumber& version) override;
  void SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) override;
  // Ends at once and never calls back.
  eng::Task DownloadPreAssetFileDependencyDataCollection(DependencyCallback callback) override;

  bool abnormalFinish = false;

 private:
  std::string m_DataPath;
};

}  // namespace Vantor
