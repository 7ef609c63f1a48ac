/*
 * Checks how SDKManager picks an adapter from the build setting and passes operations on to it,
 * mostly with the bridge and the fake activity behind it. InitSDK, Login and Logout are tasks that
 * the fixture starts as coroutines; the activity's scripted answer takes effect in the next frame,
 * so tests look at the state both before and after host.Frame(). The static operations read the
 * manager's current adapter and have fallbacks for when there is none. The last tests cover the
 * payment and player records on their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "features/sdk/SDKSettings.h"
#include "features/sdk/TapTapSDKHandler.h"

namespace {

using Vantor::BridgeHandler;
using Vantor::DataEventType;
using Vantor::SDKManager;
using Vantor::SDKType;
using Status = Vantor::SDKManager::InitStatus;
using sdktest::SettingsDir;

// Base classes are built in order: the folder exists before the host reads it.
struct NoAdapterDir {
  SettingsDir dir{R"({"sdkType": "None"})"};
};

// Bases are destroyed in reverse order, so the folder is removed only after the host that was
// given it is gone.
class NoAdapterTest : public NoAdapterDir, public sdktest::SdkTest {
 protected:
  NoAdapterTest() : sdktest::SdkTest(dir.options()) {}
};

class ManagerTest : public sdktest::SdkTest {};

TEST_F(ManagerTest, StaticOperationsSeeNoAdapterBeforeTheManagerExists) {
  EXPECT_EQ(SDKManager::GetInitStatus(), Status::None);
  EXPECT_FALSE(SDKManager::IsInited());
  EXPECT_EQ(SDKManager::GetCurrentSDK(), nullptr);
  EXPECT_FALSE(SDKManager::PortwellLoginRequestHeaders().has_value());
  // With no adapter Exit returns true at once, and the activity is not even asked whether it has
  // an exit of its own.
  EXPECT_TRUE(SDKManager::Exit(nullptr));
  EXPECT_EQ(activity.Count("HasExit"), 0);
}

TEST_F(NoAdapterTest, EveryOperationTakesItsFallback) {
  SDKManager::Instance();
  EXPECT_EQ(SDKManager::GetCurrentSdkType(), SDKType::None);
  EXPECT_FALSE(host.log().Contains("Using "));

  Run(SDKManager::Instance().InitSDK(nullptr));
  // Within its first step.
  EXPECT_TRUE(SDKManager::IsSkipped());
  EXPECT_FALSE(SDKManager::IsInited());
  EXPECT_TRUE(host.log().Contains("SDK Skipped"));

  // Shared by the callbacks below. It stays 0 because without an adapter they are dropped, not
  // called with false, so a caller must not wait for an answer in this state.
  int calls = 0;
  Run(SDKManager::Instance().Login([&](bool) { ++calls; }));
  Run(SDKManager::Instance().Logout([&] { ++calls; }));
  SDKManager::Pay(Vantor::SDK::PayData::GetDefault(), [&](bool, std::string) { ++calls; });
  SDKManager::AntiAddiction([&](bool) { ++calls; });
  SDKManager::UserAdd(DataEventType::first_gacha);
  host.Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(host.log().Contains("SDK AntiAddiction Start"));

  EXPECT_TRUE(SDKManager::Exit([&] { ++calls; }));
  EXPECT_TRUE(host.log().Contains("SDK Exit Game Start"));
  EXPECT_FALSE(SDKManager::ShowAccountCancelButton());
  EXPECT_TRUE(SDKManager::IsOrderLocalNotice());
  EXPECT_FALSE(SDKManager::PortwellLoginRequestHeaders().has_value());
  EXPECT_FALSE(SDKManager::Is<BridgeHandler>());
  EXPECT_TRUE(activity.calls().empty());
}

// One build setting with the adapter type it must install. errorLine tells whether the log should
// hold the error about a type that has no adapter.
struct SelectionCase {
  const char* settings;  // "" : no settings file
  SDKType installed;
  bool errorLine;
};

class AdapterSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(AdapterSelectionTest, BuildSettingChoosesTheAdapter) {
  const SelectionCase& c = GetParam();
  SettingsDir dir(c.settings);
  {
    eng::testing::Host host(dir.options());
    SDKManager::Instance();
    EXPECT_EQ(SDKManager::GetCurrentSdkType(), c.installed);
    EXPECT_EQ(SDKManager::Is<BridgeHandler>(), c.installed == SDKType::Bridge);
    EXPECT_EQ(host.log().Contains("Using BridgeHandler"), c.installed == SDKType::Bridge);
    EXPECT_EQ(host.log().Contains("has no adapter in this build", eng::LogType::Error), c.errorLine);
    // This test has no SdkTest fixture, so it releases the singletons itself, inside the scope
    // where the host still exists. The next row then starts with a new manager that reads its own
    // setting.
    SDKManager::Instance().OnDestroy();
    BridgeHandler::Instance().OnDestroy();
    Vantor::TapTapSDKHandler::Instance().OnDestroy();
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, AdapterSelectionTest,
                         ::testing::Values(SelectionCase{R"({"sdkType": "Bridge"})", SDKType::Bridge, false},
                                           SelectionCase{R"({"sdkType": "None"})", SDKType::None, false},
                                           SelectionCase{R"({"sdkType": "TapTapSDK"})", SDKType::TapTapSDK, false},
                                           SelectionCase{R"({"sdkType": "TallowSDK"})", SDKType::TallowSDK, false},
                                           SelectionCase{R"({"sdkType": "MRWSDK"})", SDKType::MRWSDK, false},
                                           SelectionCase{"", SDKType::Bridge, false}));

TEST(ShippedSettingsTest, InstallTheBridge) {
  // No options are passed, so the setting comes from the host's default folder and not from a
  // SettingsDir.
  eng::testing::Host host;
  EXPECT_EQ(Vantor::SDKSettings::BuildType(), SDKType::Bridge);
}

struct StartCase {
  const char* reply;
  Status status;
};

// SdkTest already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartTest : public sdktest::SdkTest, public ::testing::WithParamInterface<StartCase> {};

// The game and channel codes come from the activity's getters scripted in the fixture, not from
// the reply. That is why a failed start has them too. Until the answer arrives the status is
// Initing and the game code header is present but empty.
TEST_P(StartTest, AnswerSetsTheStatusAndTheCodesAreReadEitherWay) {
  Answer("Init", "OnSdkInitResult", GetParam().reply);
  Run(SDKManager::Instance().InitSDK(nullptr));
  EXPECT_EQ(SDKManager::GetInitStatus(), Status::Initing);
  EXPECT_EQ(SDKManager::PortwellLoginRequestHeaders()->at("X-SDK-GAME-CODE"), "");
  host.Frame();
  EXPECT_EQ(SDKManager::GetInitStatus(), GetParam().status);
  auto headers = SDKManager::PortwellLoginRequestHeaders();
  ASSERT_TRUE(headers.has_value());
  EXPECT_EQ(headers->at("X-SDK-GAME-CODE"), "G-7");
  EXPECT_EQ(headers->at("X-SDK-CHANNEL-CODE"), "DOR");
  EXPECT_EQ(BridgeHandler::channel18(), "18");
  EXPECT_TRUE(host.log().Contains("gameCode = G-7 channelCode = DOR channel18 = 18"));
}

// Code 0 starts the SDK; a positive and a negative code both end in Failed.
INSTANTIATE_TEST_SUITE_P(Codes, StartTest,
                         ::testing::Values(StartCase{sdktest::kInitOk, Status::Inited},
                                           StartCase{sdktest::kInitFailed, Status::Failed},
                                           StartCase{R"({"code":-5})", Status::Failed}));

// Starting again is not refused. The status falls back from Inited to Initing until the next
// answer, and another receiver is added beside the first. The answer scripted by Start is still in
// place and serves the second Init as well.
TEST_F(ManagerTest, SecondStartPassesInitingAgainWithASecondReceiver) {
  Start(sdktest::kInitOk);
  ASSERT_TRUE(SDKManager::IsInited());
  ASSERT_EQ(Receivers().size(), 1u);

  Run(SDKManager::Instance().InitSDK(nullptr));
  EXPECT_EQ(SDKManager::GetInitStatus(), Status::Initing);
  host.Frame();
  EXPECT_TRUE(SDKManager::IsInited());
  EXPECT_EQ(activity.Count("Init"), 2);
  auto receivers = Receivers();
  ASSERT_EQ(receivers.size(), 2u);
  for (auto* r : receivers) {
    // Both receivers bear the same name, so a lookup by name cannot tell them apart.
    EXPECT_EQ(r->sceneObject().name(), "CallbackObject");
    EXPECT_EQ(&r->sceneObject().scene(), &host.engine().world().dontDestroyOnLoadScene());
  }
}

TEST_F(ManagerTest, LoginAndLogoutForwardTheAdaptersAnswers) {
  Start(sdktest::kInitOk);
  Answer("Login", "OnSdkLoginResult", sdktest::LoginOk("tk-1"));
  std::optional<bool> verdict;
  Run(SDKManager::Instance().Login([&](bool ok) { verdict = ok; }));
  EXPECT_TRUE(host.log().Contains("SDK Login Start"));
  host.Frame();
  EXPECT_EQ(verdict, std::optional<bool>(true));

  // The start's own logout listener takes the logout message.
  int startLogouts = 0, logoutCalls = 0;
  activity.On("HasLogout").Returns(true);
  Answer("Logout", "OnSdkLogout", "");
  // Start passed no logout callback, so the SDK is started once more with one that counts.
  Run(SDKManager::Instance().InitSDK([&] { ++startLogouts; }));
  host.Frame();
  Run(SDKManager::Instance().Logout([&] { ++logoutCalls; }));
  host.Frame();
  EXPECT_EQ(activity.Count("Logout"), 1);
  EXPECT_EQ(startLogouts, 1);
  // With the bridge, the callback given to Logout does not run on this message. Code that has to
  // react to a logout must use the callback passed to InitSDK.
  EXPECT_EQ(logoutCalls, 0);
}

TEST_F(ManagerTest, RecordsAreCopiedBeforeTheyAreForwarded) {
  Start(sdktest::kInitOk);
  Vantor::SDK::PayData pay = Vantor::SDK::PayData::GetDefault();
  pay.productId = "p1";
  pay.amount = 60;
  pay.count = 6;
  SDKManager::Pay(pay, nullptr);
  // The caller's record is changed after Pay, and the recorded call must still show the old
  // values.
  pay.productId = "changed";
  pay.amount = 1;
  const auto* args = activity.LastArgs("Pay");
  ASSERT_NE(args, nullptr);
  const std::string& json = std::get<std::string>(args->at(0));
  EXPECT_NE(json.find("\"productId\":\"p1\""), std::string::npos);
  // price carries the whole amount of 60 as text, not the unit price of 60 / 6 = 10.
  EXPECT_NE(json.find("\"price\":\"60\""), std::string::npos);
}

TEST_F(ManagerTest, AnalyticsAreDroppedWithTheBridge) {
  Start(sdktest::kInitOk);
  // The start makes calls of its own, so the count is compared with this value and not with zero.
  std::size_t before = activity.calls().size();
  SDKManager::UserAdd(DataEventType::first_gacha);
  SDKManager::TrackEvent(DataEventType::start_newbie2, {std::string("file")});
  SDKManager::UserUpdate(DataEventType::build_role, {int64_t{1}, 2.5});
  EXPECT_EQ(activity.calls().size(), before);
}

TEST(SDKRecordsTest, DefaultsAndDerivedValues) {
  auto pay = Vantor::SDK::PayData::GetDefault();
  EXPECT_EQ(pay.productName, std::optional<std::string>("水晶"));
  EXPECT_EQ(pay.productDesc, std::optional<std::string>("无"));
  EXPECT_EQ(pay.quantifier, std::optional<std::string>("颗"));
  EXPECT_EQ(pay.callbackUrl, std::optional<std::string>(""));
  EXPECT_FALSE(pay.orderId.has_value());
  auto player = Vantor::SDK::PlayerData::GetDefault();
  EXPECT_EQ(player.playerLevel, 1);
  EXPECT_EQ(player.serverId, 1);
  EXPECT_EQ(player.serverName, std::optional<std::string>("Brimvale"));

  // The division drops the remainder, so 61 / 6 gives 10. A count of 0 gives 0, and INT32_MIN /
  // -1, whose true result does not fit in 32 bits, gives INT32_MIN back.
  struct {
    int32_t amount, count, price;
  } prices[] = {{60, 6, 10}, {61, 6, 10}, {60, 0, 0}, {INT32_MIN, -1, INT32_MIN}};
  for (auto c : prices) EXPECT_EQ(Vantor::SDK::PayData::UnitPrice(c.amount, c.count), c.price) << c.amount << "/" << c.count;

  // The role id is the low 32 bits of the id read as a signed number: 2^31 turns into INT32_MIN
  // and 2^32 + 5 into 5. Ids that lie 2^32 apart therefore share a role id.
  struct {
    int64_t id;
    int32_t role;
  } ids[] = {{0, 0}, {1, 1}, {int64_t{1} << 31, INT32_MIN}, {(int64_t{1} << 32) + 5, 5}, {-1, -1}};
  for (auto c : ids) EXPECT_EQ(Vantor::SDK::PlayerData::RoleIdOf(c.id), c.role) << c.id;
}

}  // namespace
