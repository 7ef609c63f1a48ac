#pragma once

#include <string>

#include "assets/download/IDownloadRepository.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor {

// The bundles shipped with the app: read only, without download state.
class LocalDownloadRepository : public IDownloadRepository {
 public:
  LocalDownloadRepository();

  // The shipped asset root (AssetBundleManager::localAssetBundleDir()).
  std::string dataPath() const override { return m_DataPath; }

  // The state operations raise NotImplementedError "使用できない".
  void SetAbnormalFinishFlag(bool flag) override;
  bool GetPreAbnormalFinishFlag() const override;
  bool GetAbnormalFinishFlag() const override;
  void SaveAssetBundleDownloadHash(const std::string& hash) override;
  std::string LoadAssetBundleDownloadHash() const override;
  void SaveAssetBundleDownloadVersion(const VersionNumber& version) override;
  void SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) override;

  // Reads the shipped dependency list; the answer is handled on the next step.
  eng::Task DownloadPreAssetFileDependencyDataCollection(DependencyCallback callback) override;

 private:
  std::string m_DataPath;
};

}  // namespace Vantor
