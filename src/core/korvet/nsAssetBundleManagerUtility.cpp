/*
 * Builds the paths and the download address for asset bundles by joining engine folders or the
 * base URL with fixed names. Nothing is cached, so a changed BundlesBaseUrl applies from the next
 * call.
 */
#include "core/korvet/nsAssetBundleManagerUtility.h"

namespace Korvet {

std::string nsAssetBundleManagerUtility::GetCurrentPlatformString() {
  return GetCurrentPlatformString(eng::Application::platform());
}

std::string nsAssetBundleManagerUtility::GetCurrentPlatformString(eng::RuntimePlatform platform) {
  // Matching is on the numeric platform code; codes 0 and 1 share one name, as do 2 and 7.
  switch (static_cast<int>(platform)) {
    case 0:
    case 1:
      return "osx";
    case 2:
    case 7:
      return "windows";
    case 8:
      return "ios";
    case 11:
      return "android";
    default:
      return "unknown";
  }
}

std::string nsAssetBundleManagerUtility::GetAssetRootPath() { return eng::Application::persistentDataPath(); }

std::string nsAssetBundleManagerUtility::GetStreamingAssetsPath() { return eng::Application::shippedAssetsPath(); }

std::string nsAssetBundleManagerUtility::GetBundleConfigFilePath() {
  return eng::Application::persistentDataPath() + "/" + BundleConfigFileName;
}

std::string nsAssetBundleManagerUtility::GetBundleFileListSavePath() {
  return eng::Application::persistentDataPath() + "/" + BundleFileListName;
}

std::string nsAssetBundleManagerUtility::GetBundleDataSaveDirectory() {
  return eng::Application::persistentDataPath() + "/assetbundle";
}

std::string nsAssetBundleManagerUtility::GetDownLoadBundleDataSaveDirectory() {
  // On platform code 11 this appends "/android/assetbundle" to the base, which should therefore
  // carry no trailing slash.
  return BundlesBaseUrl + "/" + GetCurrentPlatformString() + "/assetbundle";
}

}  // namespace Korvet
