#pragma once
// One asset root with its stored lists and its download state.

#include <functional>
#include <optional>
#include <string>

#include "assets/nsAssetFileDataCollection.h"
#include "assets/nsAssetFileDependencyDataCollection.h"
#include "net/HttpClient.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

class IDownloadRepository {
 public:
  using DependencyCallback = std::function<void(bool success, std::optional<nsAssetFileDependencyDataCollection> list)>;
  using VersionNumber = WWWKit::HttpClient::VersionNumber;

  static inline const std::string kAssetBundleListFileName = "a00/w_eqowu";
  static inline const std::string kAssetBundleDependencyFileName = "a00/w_wiqoe";

  virtual ~IDownloadRepository() = default;

  virtual std::string dataPath() const = 0;
  virtual std::string assetBundleListFileName() const { return kAssetBundleListFileName; }
  virtual std::string assetBundleDependencyFileName() const { return kAssetBundleDependencyFileName; }

  virtual void SetAbnormalFinishFlag(bool flag) = 0;
  // The flag as it was when the repository was created.
  virtual bool GetPreAbnormalFinishFlag() const = 0;
  // The flag as stored now.
  virtual bool GetAbnormalFinishFlag() const = 0;
  virtual void SaveAssetBundleDownloadHash(const std::string& hash) = 0;
  virtual std::string LoadAssetBundleDownloadHash() const = 0;
  virtual void SaveAssetBundleDownloadVersion(const VersionNumber& version) = 0;

  // The stored list under dataPath; a file that cannot be read, gunzipped or parsed, or that names a file
  // outside the root, is deleted and reported absent.
  virtual std::optional<nsAssetFileDataCollection> TryGetPreAssetFileDataCollection();
  // The download progress; a missing list is ignored.
  virtual void SaveAssetFileDataCollection(const std::optional<nsAssetFileDataCollection>& list) = 0;
  virtual std::optional<nsAssetFileDependencyDataCollection> TryGetPreAssetFileDependencyDataCollection();
  // A resumable task that loads the stored dependency list and calls back (success, list).
  virtual eng::Task DownloadPreAssetFileDependencyDataCollection(DependencyCallback callback) = 0;

  // The out-parameter forms of the two readers.
  bool TryGetPreAssetFileDataCollection(nsAssetFileDataCollection& list);
  bool TryGetPreAssetFileDependencyDataCollection(nsAssetFileDependencyDataCollection& list);
};

// True when every entry's stored name is a plain relative name; otherwise logs the first offender.
bool AssetListNamesAreSafe(const nsAssetFileDataCollection& list, const std::string& what);
bool AssetListNamesAreSafe(const nsAssetFileDependencyDataCollection& list, const std::string& what);

}  // namespace Vantor
