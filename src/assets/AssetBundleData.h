#pragma once
// What the asset build says about each bundle, and the binder that tells which version of a bundle the client
// uses and in which root folder its file lies.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/nsAssetFileDataCollection.h"
#include "assets/nsAssetFileDependencyDataCollection.h"

namespace Vantor {

enum class AssetBundleFrom : int32_t { Remote = 0, Local = 1 };

struct AssetBundleData {
  std::string name;  // the lower-cased asset path
  std::string tiny;  // file name under its root folder
  uint32_t buildId = 0;
  uint32_t download_crc = 0;
  uint32_t crc = 0;  // checked by the bundle format on open
  std::vector<std::string> dependencies;

  bool operator==(const AssetBundleData&) const = default;
};

struct AssetBundleBindData {
  AssetBundleFrom from = AssetBundleFrom::Remote;
  AssetBundleData data;
};

struct AssetBundleDataUtility {
  static std::vector<AssetBundleData> Generate(const nsAssetFileDependencyDataCollection& list);
  static bool CheckUpdateRequired(const AssetBundleData& bound, const AssetBundleData& candidate);
  static bool CheckUpdateRequired(const AssetBundleData& bound, const nsAssetFileData& entry);
  // `tiny` comes from downloaded lists: only a plain relative name may be joined onto a root.
  static bool IsSafeTiny(const std::string& tiny);
};

class AssetBundleBinder {
 public:
  // Entries whose file name is not a plain relative name are refused with an error line.
  void Bind(const std::vector<AssetBundleData>& data, bool local);
  const AssetBundleBindData* Get(const std::string& name) const;
  bool Contains(const std::string& name) const { return dataBase.count(name) != 0; }
  std::vector<std::string> GetBindAssets() const;
  // True when the entry's file must be fetched.
  bool CheckUpdateRequired(const nsAssetFileData& entry) const;
  void Clear() { dataBase.clear(); }

  std::map<std::string, AssetBundleBindData> dataBase;
};

}  // namespace Vantor
