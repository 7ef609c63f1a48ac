/*
 * Builds the shipped and the downloaded sound folder paths anew on each call, without checking
 * that either folder exists.
 */
#include "assets/download/SoundWareFileSetting.h"

#include <filesystem>

#include "assets/AssetBundleManager.h"
#include "core/korvet/nsAssetBundleManagerUtility.h"

namespace Vantor {

std::string SoundWareFileSetting::localAssetPath() {
  return (std::filesystem::path(Korvet::nsAssetBundleManagerUtility::GetStreamingAssetsPath()) / "assets" / "sounds").string();
}

std::string SoundWareFileSetting::downloadAssetPath() {
  return (AssetBundleManager::remoteAssetBundleDir() / "sounds").string();
}

}  // namespace Vantor
