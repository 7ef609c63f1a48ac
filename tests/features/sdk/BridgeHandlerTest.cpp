#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "SdkFixture.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/ShippedActivity.h"

namespace {

using Vantor::AuthData;
using Vantor::BridgeHandler;
using Vantor::PlayerPrefsController;
using Vantor::SDKBridge;
using Vantor::SDKManager;

class BridgeTest : public sdktest::SdkTest {
 protected:
  // Starts, then logs in with the activity answering `reply`; the verdict.
  std::optional<bool> LoginWith(const std::string& reply) {
    Answer("Login", "OnSdkLoginResult", reply);
    std::optional<bool> verdict;
    Run(SDKManager::Instance().Login([&verdict](bool ok) { verdict = ok; }));
    host.Frame();
    return verdict;
  }
  std::string Token() { return SDKManager::PortwellLoginRequestHeaders()->at("X-SDK-TOKEN"); }

  std::string LastJson(const char* method) {
    const auto* args = activity.LastArgs(method);
    if (args == nullptr || args->empty()) return {};
    return std::get<std::string>(args->back());
  }
};

TEST_F(BridgeTest, HeadersBeforeStartAndLoginAndWithoutCredentials) {
  Start(sdktest::kInitOk);
  auto headers = *SDKManager::PortwellLoginRequestHeaders();
  EXPECT_EQ(headers, (BridgeHandler::Headers{{"X-SDK-UID", ""},
                                             {"X-SDK-TYPE", "bridge"},
                                             {"X-SDK-GAME-CODE", "G-7"},
                                             {"X-SDK-CHANNEL-CODE", "DOR"},
                                             {"X-SDK-TOKEN", ""}}));

  PlayerPrefsController::SaveAuthData(AuthData("uuid-42", "pw-42"));
  EXPECT_EQ(SDKManager::PortwellLoginRequestHeaders()->at("X-SDK-UID"), "uuid-42");
  // Stored credentials without a uuid read as empty, never as a missing header.
  PlayerPrefsController::SaveAuthData(AuthData(std::nullopt, "pw-42"));
  EXPECT_EQ(SDKManager::PortwellLoginRequestHeaders()->at("X-SDK-UID"), "");
}

TEST_F(BridgeTest, LoginStoresTheNestedTokenAndAFailureKeepsIt) {
  Start(sdktest::kInitOk);
  EXPECT_EQ(LoginWith(sdktest::LoginOk("tok-A")), std::optional<bool>(true));
  EXPECT_EQ(Token(), "tok-A");
  EXPECT_EQ(LoginWith(R"({"code":1})"), std::optional<bool>(false));
  EXPECT_EQ(Token(), "tok-A");
  EXPECT_TRUE(host.log().Contains("登录失败"));
  EXPECT_EQ(LoginWith(sdktest::LoginOk("tok-B")), std::optional<bool>(true));
  EXPECT_EQ(Token(), "tok-B");
  // A logout leaves the token.
  activity.On("HasLogout").Returns(true);
  Run(SDKManager::Instance().Logout(nullptr));
  host.Frame();
  EXPECT_EQ(Token(), "tok-B");
  EXPECT_FALSE(LogMentions("tok-A"));
  EXPECT_FALSE(LogMentions("tok-B"));
}

const char* const kMalformed[] = {
    "not json",
    "",
    "[0]",
    R"({"code":"0"})",
    R"({"code":0})",
    R"({"code":0,"data":"not json"})",
    R"({"code":0,"data":{"token":"secret-tk"}})",
    R"({"code":0,"data":"{\"msg\":\"x\"}"})",
    R"({"code":0,"data":"{\"token\":7}"})",
    R"({"code":99999999999,"data":"{\"token\":\"secret-tk\"}"})",
    R"({"code":0.0,"data":"{\"token\":\"secret-tk\"}"})",
};

TEST_F(BridgeTest, UnreadableLoginAnswersFailInsteadOfThrowing) {
  Start(sdktest::kInitOk);
  ASSERT_EQ(LoginWith(sdktest::LoginOk("kept")), std::optional<bool>(true));
  for (const char* message : kMalformed) {
    host.log().Clear();
    EXPECT_EQ(LoginWith(message), std::optional<bool>(false)) << message;
    EXPECT_EQ(Token(), "kept") << message;
    EXPECT_FALSE(host.log().Contains("", eng::LogType::Exception)) << message;
    EXPECT_EQ(host.log().Count("OnSdkLoginResult: unreadable message", eng::LogType::Error), 1u) << message;
    EXPECT_FALSE(LogMentions("secret-tk")) << message;
  }
}

TEST_F(BridgeTest, UnreadableStartAndPayAnswersFail) {
  const char* starts[] = {"not json", "{}", R"({"code":"0"})", R"({"code":null})"};
  for (const char* message : starts) {
    Start(message);
    EXPECT_TRUE(SDKManager::IsFailed()) << message;
  }
  EXPECT_FALSE(host.log().Contains("", eng::LogType::Exception));

  Start(sdktest::kInitOk);
  const char* pays[] = {"not json", R"({"code":0})", R"({"code":0,"data":"nope"})", R"({"code":0,"data":"{}"})",
                        R"({"data":"{\"msg\":\"ok\"}"})"};
  for (const char* message : pays) {
    Answer("Pay", "OnSdkPay", message);
    std::optional<std::pair<bool, std::string>> answer;
    SDKManager::Pay(Vantor::SDK::PayData::GetDefault(), [&](bool ok, std::string m) { answer.emplace(ok, m); });
    host.Frame();
    ASSERT_TRUE(answer.has_value()) << message;
    EXPECT_EQ(*answer, std::make_pair(false, std::string())) << message;
  }
  EXPECT_FALSE(host.log().Contains("", eng::LogType::Exception));
}

TEST_F(BridgeTest, PayAnswersPassCodeAndMessage) {
  Start(sdktest::kInitOk);
  struct {
    const char* reply;
    bool ok;
    const char* message;
  } cases[] = {{R"({"code":0,"data":"{\"msg\":\"paid\"}"})", true, "paid"},
               {R"({"code":1000,"data":"{\"msg\":\"cancelled\"}"})", false, "cancelled"}};
  for (auto c : cases) {
    Answer("Pay", "OnSdkPay", c.reply);
    std::optional<std::pair<bool, std::string>> answer;
    SDKManager::Pay(Vantor::SDK::PayData::GetDefault(), [&](bool ok, std::string m) { answer.emplace(ok, m); });
    host.Frame();
    EXPECT_EQ(answer, std::make_optional(std::make_pair(c.ok, std::string(c.message)))) << c.reply;
  }
  EXPECT_TRUE(host.log().Contains("Bridge pay result code: 1000 message: cancelled"));
}

TEST_F(BridgeTest, RoleJsonIsWrittenInTableOrder) {
  Start(sdktest::kInitOk);
  PlayerPrefsController::SaveAuthData(AuthData("uuid-9", "pw"));
  Vantor::SDK::PlayerData role = Vantor::SDK::PlayerData::GetDefault();
  role.playerName = "勇者";
  role.roleId = Vantor::SDK::PlayerData::RoleIdOf(int64_t{1} << 31);
  role.createTime = 1700000000;

  SDKManager::CreateRole(role);
  const auto* args = activity.LastArgs("UpdateRoleInfo");
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(std::get<int32_t>(args->at(0)), 0);
  EXPECT_EQ(LastJson("UpdateRoleInfo"),
            R"({"_id":0,"roleId":"-2147483648","roleName":"勇者","roleLevel":"1","serverId":"1",)"
            R"("serverName":"Brimvale","balance":null,"vip":"0","partyName":"","roleCTime":"1700000000",)"
            R"("userid":"uuid-9"})");

  PlayerPrefsController::DeleteAuthData();
  role.playerName.reset();
  role.roleId = 12;
  SDKManager::NotifyPlayerInGame(role);
  EXPECT_EQ(std::get<int32_t>(activity.LastArgs("UpdateRoleInfo")->at(0)), 1);
  EXPECT_EQ(LastJson("UpdateRoleInfo"),
            R"({"_id":1,"roleId":"12","roleName":null,"roleLevel":"1","serverId":"1",)"
            R"("serverName":"Brimvale","balance":null,"vip":"0","partyName":"","roleCTime":"1700000000",)"
            R"("userid":""})");
  EXPECT_FALSE(LogMentions("uuid-9"));
}

TEST_F(BridgeTest, PayJsonCarriesTheTotalAsPrice) {
  Start(sdktest::kInitOk);
  Vantor::SDK::PayData pay = Vantor::SDK::PayData::GetDefault();
  pay.productId = "crystal_60";
  pay.count = 6;
  pay.amount = 60;
  pay.price = 10;
  pay.extraParam = "";
  pay.orderId = "ord-1";
  SDKManager::Pay(pay, nullptr);
  EXPECT_EQ(LastJson("Pay"),
            R"({"productId":"crystal_60","name":"水晶","productDesc":"无","count":6,"price":"60",)"
            R"("userData":"","cporderid":"ord-1"})");
  EXPECT_EQ(SDKBridge::ToJson(SDKBridge::PayInfo::GetDefault()),
            R"({"productId":null,"name":null,"productDesc":null,"count":0,"price":null,"userData":null,"cporderid":null})");
}

TEST_F(BridgeTest, ExitAskForTheChannelDialogAndKeepsTheFirstListener) {
  Start(sdktest::kInitOk);
  int first = 0, second = 0;

  activity.On("HasExit").Returns(false);
  EXPECT_TRUE(SDKManager::Exit([&] { ++first; }));
  EXPECT_EQ(activity.Count("Exit"), 0);

  activity.On("HasExit").Returns(true);
  Answer("Exit", "OnSdkExit", "");
  EXPECT_FALSE(SDKManager::Exit([&] { ++first; }));
  host.Frame();
  EXPECT_FALSE(SDKManager::Exit([&] { ++second; }));
  host.Frame();
  EXPECT_EQ(activity.Count("Exit"), 2);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

TEST_F(BridgeTest, MissingActivityMethodsAreLoggedAndReadAsFalse) {
  Start(sdktest::kInitOk);
  activity.RemoveMethod("HasExit");
  activity.RemoveMethod("HasLogout");
  int calls = 0;
  EXPECT_TRUE(SDKManager::Exit([&] { ++calls; }));
  Run(SDKManager::Instance().Logout([&] { ++calls; }));
  host.Frames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(activity.Count("Exit"), 0);
  EXPECT_EQ(activity.Count("Logout"), 0);
  EXPECT_TRUE(host.log().Contains("Bridge call HasExit failed", eng::LogType::Error));
  EXPECT_TRUE(host.log().Contains("Bridge call HasLogout failed", eng::LogType::Error));

  // An error inside the Android layer is swallowed the same way; its text is not written.
  activity.On("Privacy").Throws("java.lang.IllegalStateException: secret-detail");
  SDKManager::Privacy();
  EXPECT_TRUE(host.log().Contains("Bridge call Privacy failed: java.lang.IllegalStateException", eng::LogType::Error));
  EXPECT_FALSE(LogMentions("secret-detail"));
}

TEST_F(BridgeTest, LogoutWithoutAStartCallsItsOwnListener) {
  activity.On("HasLogout").Returns(true);
  Answer("Logout", "OnSdkLogout", "");
  // A receiver, but no start listener for the logout message.
  SDKBridge::Instance().Init(nullptr, nullptr);
  SDKBridge::Instance().OnSdkLogout = nullptr;
  int calls = 0;
  SDKBridge::Instance().Logout([&] { ++calls; });
  host.Frame();
  EXPECT_EQ(calls, 1);
}

TEST_F(BridgeTest, AccountCancelButtonFollowsTheChannelCode) {
  Start(sdktest::kInitOk);
  struct {
    const char* code;
    bool shown;
  } cases[] = {{"AQJ", true}, {"DOR", false}, {"", false}, {"aqj", false}};
  for (auto c : cases) {
    activity.On("getChannelCode").Returns(std::string(c.code));
    EXPECT_EQ(SDKManager::ShowAccountCancelButton(), c.shown) << c.code;
  }
  activity.RemoveMethod("getChannelCode");
  EXPECT_FALSE(SDKManager::ShowAccountCancelButton());
}

TEST_F(BridgeTest, SimpleOperationsCallTheirActivityMethods) {
  Start(sdktest::kInitOk);
  std::optional<bool> antiAddiction;
  SDKManager::AntiAddiction([&](bool ok) { antiAddiction = ok; });
  EXPECT_EQ(antiAddiction, std::optional<bool>(true));
  EXPECT_FALSE(SDKManager::IsOrderLocalNotice());
  SDKManager::VersionUpdate();
  SDKManager::Privacy();
  SDKManager::AccountCancel();
  for (const char* m : {"VersionUpdate", "Privacy", "AccountCancel"}) EXPECT_EQ(activity.Count(m), 1) << m;
  SDKManager::PortwellLoginRequestCallback(true);
  EXPECT_FALSE(host.log().Contains("Login Failed"));
  SDKManager::PortwellLoginRequestCallback(false);
  EXPECT_TRUE(host.log().Contains("Login Failed"));
}

TEST_F(BridgeTest, ReceiverLogsTheMethodNameOnly) {
  Start(sdktest::kInitOk);
  EXPECT_TRUE(host.log().Contains("This is OnSdkInitResult"));
  LoginWith(sdktest::LoginOk("never-logged"));
  EXPECT_TRUE(host.log().Contains("This is OnSdkLoginResult"));
  EXPECT_FALSE(LogMentions("never-logged"));
}

TEST_F(BridgeTest, ReceiverSurvivesASceneChange) {
  Start(sdktest::kInitOk);
  eng::World& world = host.engine().world();
  world.UnloadScene(world.startScene());
  host.Frame();
  ASSERT_EQ(Receivers().size(), 1u);
  LoginWith(sdktest::LoginOk("after-scene"));
  EXPECT_EQ(Token(), "after-scene");
}

// The shipped script: a channel that starts and logs in.
TEST(ShippedActivityTest, StartsAndLogsIn) {
  eng::testing::Host host;
  Vantor::layouts::RegisterSdkLayouts(host.engine().Service<eng::PrefabRegistry>());
  CoroutineObject::Create();
  ASSERT_TRUE(Vantor::InstallShippedActivity(host.engine()));

  CoroutineObject::Instance()->StartCoroutine(SDKManager::Instance().InitSDK(nullptr));
  auto inited = [] { return SDKManager::IsInited() || SDKManager::IsFailed(); };
  ASSERT_TRUE(host.RunUntil(inited, 120));
  EXPECT_TRUE(SDKManager::IsInited());
  std::optional<bool> verdict;
  CoroutineObject::Instance()->StartCoroutine(SDKManager::Instance().Login([&](bool ok) { verdict = ok; }));
  auto answered = [&] { return verdict.has_value(); };
  ASSERT_TRUE(host.RunUntil(answered, 120));
  EXPECT_TRUE(*verdict);
  auto headers = *SDKManager::PortwellLoginRequestHeaders();
  EXPECT_FALSE(headers.at("X-SDK-TOKEN").empty());
  EXPECT_FALSE(headers.at("X-SDK-GAME-CODE").empty());
  EXPECT_FALSE(SDKManager::ShowAccountCancelButton());
  EXPECT_TRUE(SDKManager::Exit(nullptr));

  SDKManager::Instance().OnDestroy();
  BridgeHandler::Instance().OnDestroy();
  SDKBridge::Instance().OnDestroy();
}

TEST(ShippedActivityTest, MissingScriptIsAnErrorLine) {
  char pattern[] = "/tmp/sdk_noscript_XXXXXX";
  std::filesystem::path dir = ::mkdtemp(pattern);
  {
    eng::testing::HostOptions o;
    o.builtinDir = dir;
    eng::testing::Host host(o);
    EXPECT_FALSE(Vantor::InstallShippedActivity(host.engine()));
    EXPECT_TRUE(host.log().Contains("Activity.json", eng::LogType::Error));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
