/*
 * Checks how platform codes turn into folder names and how the bundle paths are put together from
 * them. The first test passes codes straight in and needs no host; the second builds a host, whose
 * application object supplies the data folder and the current platform that the paths depend on.
 */
#include "core/korvet/nsAssetBundleManagerUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/core/Application.h"
#include "platform/testing/Host.h"

namespace {

using Korvet::nsAssetBundleManagerUtility;

TEST(AssetBundleManagerUtilityTest, PlatformNamesByEngineCode) {
  // The index is the numeric platform code: 2 and 7 give windows, 8 gives ios, 11 gives android.
  // Inserting an entry shifts the expected name of the codes after it.
  const char* names[] = {"osx",     "osx",     "windows", "unknown", "unknown", "unknown", "unknown", "windows",
                         "ios",     "unknown", "unknown", "android", "unknown", "unknown", "unknown", "unknown",
                         "unknown", "unknown"};
  for (int code = 0; code < static_cast<int>(std::size(names)); ++code)
    EXPECT_EQ(nsAssetBundleManagerUtility::GetCurrentPlatformString(static_cast<eng::RuntimePlatform>(code)),
              names[code])
        << code;
}

TEST(AssetBundleManagerUtilityTest, FoldersFollowTheDataFolderAndPlatform) {
  eng::testing::Host host;
  const std::string data = eng::Application::persistentDataPath();
  EXPECT_EQ(nsAssetBundleManagerUtility::GetAssetRootPath(), data);
  EXPECT_EQ(nsAssetBundleManagerUtility::GetStreamingAssetsPath(), eng::Application::shippedAssetsPath());
  EXPECT_EQ(nsAssetBundleManagerUtility::GetBundleConfigFilePath(), data + "/assetBundleConfig.txt");
  EXPECT_EQ(nsAssetBundleManagerUtility::GetBundleFileListSavePath(), data + "/assetBundleList.txt");
  EXPECT_EQ(nsAssetBundleManagerUtility::GetBundleDataSaveDirectory(), data + "/assetbundle");
  EXPECT_EQ(nsAssetBundleManagerUtility::GetCurrentPlatformString(), "android");
  // The built-in base is the scheme alone: no host until a deployment sets one.
  EXPECT_EQ(nsAssetBundleManagerUtility::GetDownLoadBundleDataSaveDirectory(), "https:///android/assetbundle");
  // The platform is read again on the call, so changing it here turns the android folder of the
  // download address into ios.
  host.engine().application().platform = eng::RuntimePlatform::IPhonePlayer;
  EXPECT_EQ(nsAssetBundleManagerUtility::GetDownLoadBundleDataSaveDirectory(), "https:///ios/assetbundle");
}

}  // namespace
