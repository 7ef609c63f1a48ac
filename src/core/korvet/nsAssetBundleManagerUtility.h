#pragma once
// The library's fixed names and folders for asset bundles, and the platform names bundle folders use.
// BundlesBaseUrl holds only the scheme until a deployment sets the real download base.

#include <string>

#include "platform/engine/core/Application.h"

namespace Korvet {

class nsAssetBundleManagerUtility {
 public:
  static inline std::string BundlesBaseUrl = "https://";
  static inline const std::string BundlesBasePath = "Assets/StreamingAssets";
  static inline const std::string BundleManifestFileName = "assetbundle";
  static inline const std::string BundleConfigFileName = "assetBundleConfig.txt";
  static inline const std::string BundleFileListName = "assetBundleList.txt";
  static inline const std::string BundleFileUpdateCheckListName = "assetBundleUpdateCheckList.txt";
  static inline const bool DisableHTTPServerCache = true;
  static inline const bool TestMode = false;

  static std::string GetCurrentPlatformString();
  // "osx", "windows", "ios", "android"; "unknown" for every other code.
  static std::string GetCurrentPlatformString(eng::RuntimePlatform platform);
  static std::string GetAssetRootPath();
  static std::string GetStreamingAssetsPath();
  static std::string GetBundleConfigFilePath();
  static std::string GetBundleFileListSavePath();
  static std::string GetBundleDataSaveDirectory();
  static std::string GetDownLoadBundleDataSaveDirectory();
};

}  // namespace Korvet
