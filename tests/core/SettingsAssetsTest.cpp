/*
 * Loads the three settings assets through their static Load() functions, first from the shipped
 * folder and then from temporary folders with damaged or absent files. Load() yields the parsed
 * values or null, so the result must be tested before value() is used. A missing or mistyped field
 * fails the whole asset and logs one error naming file and key. The broken-file tests point a Host
 * at their own folder through builtinDir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "core/app/DeploymentSettings.h"
#include "core/app/GameLocalSettings.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "platform/engine/core/Log.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::DeploymentSettings;
using Vantor::GameLocalSettings;
using Vantor::RemoteConfigDataAsset;

TEST(SettingsAssetsTest, ShippedAssetsReadWhole) {
  eng::testing::Host host;  // the repository's res/
  auto local = GameLocalSettings::Load();
  ASSERT_TRUE(local);
  // These repeat the numbers in the shipped JSON, so a change there has to be made here too.
  EXPECT_EQ(local->value().battleRecconectionCount(), 3);
  EXPECT_FLOAT_EQ(local->value().battleRecconectionTimeOut(), 5.0f);
  EXPECT_FLOAT_EQ(local->value().m_BattleMatchTimeOut, 30.0f);
  EXPECT_FLOAT_EQ(local->value().m_DrawTime, 60.0f);

  auto remote = RemoteConfigDataAsset::Load();
  ASSERT_TRUE(remote);
  EXPECT_TRUE(remote->value().enableHeartBeat());
  EXPECT_EQ(remote->value().heartBeatInterval(), 5);
  EXPECT_EQ(remote->value().sendIsAliveInterval(), 10);
  EXPECT_TRUE(remote->value().timeoutAndClose());
  EXPECT_FALSE(remote->value().enableMirrativ());
  EXPECT_TRUE(remote->value().enableReplay());
  EXPECT_EQ(remote->value().limitReplayNum(), 30);

  auto deployment = DeploymentSettings::Load();
  ASSERT_TRUE(deployment);
  EXPECT_EQ(deployment->value().GameUrl, "http://127.0.0.1:8080/");
  EXPECT_EQ(host.log().Count("", eng::LogType::Error), 0u);
}

// A resource folder of the test's own, removed afterwards.
class BrokenSettingsTest : public ::testing::Test {
 protected:
  BrokenSettingsTest() {
    // The random suffix keeps runs at the same time from sharing, and deleting, one another's
    // folder.
    dir = std::filesystem::temp_directory_path() / ("hub_settings_" + std::to_string(std::random_device{}()));
    // Write() needs this folder: an ofstream does not create missing directories and would fail
    // without a message.
    std::filesystem::create_directories(dir / "Settings");
  }
  ~BrokenSettingsTest() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // Host reads it. The asset name carries its own Settings/ prefix.
  void Write(const std::string& asset, const std::string& json) { std::ofstream(dir / (asset + ".json")) << json; }
  std::filesystem::path dir;
};

TEST_F(BrokenSettingsTest, MissingOrMistypedFieldFailsNamingAssetAndField) {
  // Both fragments leave out one required key and the braces, so a case can omit that key or put a
  // mistyped one in front.
  const std::string local = R"("m_BattleRecconectionTimeOut": 5, "m_BattleMatchTimeOut": 30, "m_DrawTime": 60)";
  const std::string remote =
      R"("m_HeartBeatInterval": 5, "m_SendIsAliveInterval": 10, "m_TimeoutAndClose": true,
         "m_EnableMirrativ": false, "m_MirrativBroadcastLink": "", "m_MirrativWatchLink": "",
         "m_EnableReplay": true, "m_LimitReplayNum": 30)";
  struct Case {
    std::string asset, json, field, problem;
    // Kept as a callable because the table is built before the case's file and Host exist.
    std::function<bool()> load;
  };
  // Near misses are not converted: the text "3", the fraction 2.5 and the number 1 for a boolean
  // are refused rather than read as 3, 2 or true.
  const Case cases[] = {
      {"Settings/GameLocalSettings", "{" + local + "}", "m_BattleRecconectionCount", "is missing",
       [] { return GameLocalSettings::Load() != nullptr; }},
      {"Settings/GameLocalSettings", R"({"m_BattleRecconectionCount": "3", )" + local + "}",
       "m_BattleRecconectionCount", "expects an integer", [] { return GameLocalSettings::Load() != nullptr; }},
      {"Settings/GameLocalSettings", R"({"m_BattleRecconectionCount": 2.5, )" + local + "}",
       "m_BattleRecconectionCount", "expects an integer", [] { return GameLocalSettings::Load() != nullptr; }},
      {"Settings/RemoteConfig", "{" + remote + "}", "m_EnableHeartBeat", "is missing",
       [] { return RemoteConfigDataAsset::Load() != nullptr; }},
      {"Settings/RemoteConfig", R"({"m_EnableHeartBeat": 1, )" + remote + "}", "m_EnableHeartBeat", "expects a boolean",
       [] { return RemoteConfigDataAsset::Load() != nullptr; }},
      {"Settings/Deployment", R"({"GameUrl": "http://127.0.0.1:8080/", "PublicUrl": 8081})", "PublicUrl",
       "expects a string", [] { return DeploymentSettings::Load() != nullptr; }},
  };
  for (const Case& c : cases) {
    Write(c.asset, c.json);
    eng::testing::HostOptions options;
    options.builtinDir = dir;
    // A new Host for each case brings its own log, so the count of 1 below covers this load alone.
    eng::testing::Host host(options);
    EXPECT_FALSE(c.load()) << c.asset << " " << c.field;
    // The first case gives: Settings/GameLocalSettings.json: key "m_BattleRecconectionCount" is
    // missing.
    const std::string expected = c.asset + ".json: key \"" + c.field + "\" " + c.problem;
    EXPECT_EQ(host.log().Count(expected, eng::LogType::Error), 1u) << expected;
  }
}

// Nothing is written here, so the folder holds just an empty Settings directory; Load() returns
// null instead of falling back to default values.
TEST_F(BrokenSettingsTest, MissingFileIsAbsent) {
  eng::testing::HostOptions options;
  options.builtinDir = dir;
  eng::testing::Host host(options);
  EXPECT_FALSE(GameLocalSettings::Load());
  EXPECT_FALSE(RemoteConfigDataAsset::Load());
}

}  // namespace
