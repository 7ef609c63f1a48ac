#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/sdk/BiliBiliSDKHandler.h"
#include "features/sdk/BiliBiliSdk.h"
#include "features/sdk/MRWSDKHandler.h"
#include "features/sdk/SDKManager.h"
#include "SdkFixture.h"
#include "platform/testing/LogCapture.h"

namespace {

using Vantor::BiliBiliSDKHandler;
using Vantor::BSCallbackListerner;
using Type = BSCallbackListerner::CallbackType;

// Records the wrapper calls by name with their arguments joined by "|".
struct ScriptedBiliBili : Vantor::IBiliBiliSdk {
  std::vector<std::string> calls;
  void Record(std::string name, const std::vector<std::string>& args = {}) {
    for (const auto& a : args) name += "|" + a;
    calls.push_back(std::move(name));
  }
  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  void init(bool debug, const std::string& m, const std::string& a, const std::string& s, const std::string& k) override {
    Record("init", {debug ? "true" : "false", m, a, s, k});
  }
  void login() override { Record("login"); }
  void checkLogin() override { Record("checkLogin"); }
  void isRealNameAuth() override { Record("isRealNameAuth"); }
  void getUserInfo() override { Record("getUserInfo"); }
  void logout() override { Record("logout"); }
  void createRole(const std::string& name, const std::string& id) override { Record("createRole", {name, id}); }
  void notifyZone(const std::string& s, const std::string& sn, const std::string& r, const std::string& rn) override {
    Record("notifyZone", {s, sn, r, rn});
  }
  void pay(int32_t uid, const std::string& user, const std::string& role, const std::string& server, int32_t fee,
           int32_t money, const std::string& trade, const std::string& subject, const std::string& body,
           const std::string& ext, const std::string& url, const std::string& sign) override {
    Record("pay", {std::to_string(uid), user, role, server, std::to_string(fee), std::to_string(money), trade, subject,
                   body, ext, url, sign});
  }
  void exit() override { Record("exit"); }
};

std::string Reply(int code, const nlohmann::json& data = nullptr) {
  nlohmann::json j = {{"code", code}};
  if (!data.is_null()) j["data"] = data.dump();
  return j.dump();
}

class BiliBiliTest : public ::testing::Test {
 protected:
  BiliBiliTest() : dir(""), host(dir.options()) {
    std::ofstream(dir.path / "Settings" / "BiliBiliSettings.json")
        << R"({"merchantId": 11, "appId": 22, "serverId": 33, "appKey": "a3c9e1f07b5d2c8e6f4a0d9b3e7c1f52"})";
    Vantor::BiliBiliSdk::Bind(sdk);
  }
  ~BiliBiliTest() override {
    BiliBiliSDKHandler::Instance().OnDestroy();
    Vantor::BiliBiliSdk::Bind(nullptr);
  }
  BiliBiliSDKHandler& bili() { return BiliBiliSDKHandler::Instance(); }
  void LoggedIn() {
    bili().Init(nullptr, nullptr);
    BSCallbackListerner::OnCallback(Type::Init, Reply(10010));
    bili().Login(nullptr);
    BSCallbackListerner::OnCallback(Type::Login,
                                    Reply(10010, {{"uid", 4242}, {"nickname", "Rin"}, {"access_token", "bt-1"}}));
  }

  sdktest::SettingsDir dir;
  eng::testing::Host host;
  std::shared_ptr<ScriptedBiliBili> sdk = std::make_shared<ScriptedBiliBili>();
};

TEST_F(BiliBiliTest, InitWhileWaitingAddsAListenerAndOneAnswerReachesBothOnce) {
  eng::testing::LogCapture log;
  std::vector<std::string> answers;
  bili().Init([&](bool v) { answers.push_back(std::string("a:") + (v ? "1" : "0")); }, nullptr);
  EXPECT_TRUE(BiliBiliSDKHandler::waitingForCallBack());
  EXPECT_TRUE(log.Contains("Start BiliBiliSDK Init"));
  EXPECT_TRUE(log.Contains("Set Waiting For Callback"));
  bili().Init([&](bool v) { answers.push_back(std::string("b:") + (v ? "1" : "0")); }, nullptr);
  EXPECT_EQ(sdk->calls, std::vector<std::string>{"init|true|11|22|33|a3c9e1f07b5d2c8e6f4a0d9b3e7c1f52"});
  EXPECT_FALSE(log.Contains("a3c9e1f07b5d2c8e6f4a0d9b3e7c1f52"));

  // While the start is outstanding the other calls are dropped.
  bili().Login(nullptr);
  bili().Logout(nullptr);
  bili().NotifyPlayerInGame({});
  EXPECT_EQ(sdk->calls.size(), 1u);

  BSCallbackListerner::OnCallback(Type::Init, Reply(10010));
  EXPECT_EQ(answers, (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_FALSE(BiliBiliSDKHandler::waitingForCallBack());
  EXPECT_TRUE(log.Contains("Callback Success"));
  BSCallbackListerner::OnCallback(Type::Init, Reply(200));
  EXPECT_EQ(answers.size(), 2u) << "a later answer reaches no one";

  bili().Init([&](bool v) { answers.push_back(std::string("c:") + (v ? "1" : "0")); }, nullptr);
  BSCallbackListerner::OnCallback(Type::Init, Reply(300));
  EXPECT_EQ(answers.back(), "c:0");
}

TEST_F(BiliBiliTest, ALoginFillsTheUserAndTheHeadersAndMalformedAnswersFail) {
  std::vector<bool> logins;
  bili().Login([&](bool v) { logins.push_back(v); });
  EXPECT_EQ(sdk->Count("login"), 1u);
  eng::testing::LogCapture log;
  BSCallbackListerner::OnCallback(Type::Login,
                                  Reply(10010, {{"uid", 4242}, {"nickname", "Rin"}, {"access_token", "bt-1"}}));
  EXPECT_EQ(logins, std::vector<bool>{true});
  EXPECT_EQ(BiliBiliSDKHandler::username, "Rin");
  EXPECT_EQ(bili().PortwellLoginRequestHeaders(),
            (Vantor::ISDKHandler::Headers{{"X-SDK-UID", "4242"}, {"X-SDK-TOKEN", "bt-1"}}));

  struct Case {
    const char* what;
    std::string answer;
  };
  const Case cases[] = {
      {"not JSON", "<html>secret-text</html>"},
      {"no code", R"({"data":"{}"})"},
      {"code as text", R"({"code":"10010"})"},
      {"data without token", Reply(10010, {{"uid", 1}})},
      {"data not JSON", R"({"code":10010,"data":"secret-text"})"},
      {"refused", Reply(200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bili().Login([&](bool v) { logins.push_back(v); });
    BSCallbackListerner::OnCallback(Type::Login, c.answer);
    EXPECT_EQ(logins.back(), false);
  }
  EXPECT_EQ(logins.size(), 7u);
  EXPECT_EQ(BiliBiliSDKHandler::token, "bt-1") << "a failed login keeps the last user";
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find("secret-text"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("bt-1"), std::string::npos) << line.message;
  }

  BSCallbackListerner::OnCallback(Type::IsRealNameAuth, Reply(10010));
  EXPECT_EQ(BiliBiliSDKHandler::isRealName, Vantor::RealNameStatus::TRUE);
  BSCallbackListerner::OnCallback(Type::IsRealNameAuth, Reply(200));
  EXPECT_EQ(BiliBiliSDKHandler::isRealName, Vantor::RealNameStatus::FALSE);
}

TEST_F(BiliBiliTest, NotifyPlayerInGameReportsOnceWithoutTheNameInTheLog) {
  LoggedIn();
  eng::testing::LogCapture log;
  Vantor::SDK::PlayerData data = Vantor::SDK::PlayerData::GetDefault();
  data.playerName = "ヴァント";
  bili().NotifyPlayerInGame(data);
  bili().NotifyPlayerInGame(data);
  EXPECT_EQ(sdk->Count("notifyZone"), 1u);
  EXPECT_EQ(sdk->calls.back(), "notifyZone|33|bilibili区|4242|ヴァント");
  EXPECT_TRUE(log.Contains("Start BilibiliSDK NotifyZone: uid=4242"));
  EXPECT_FALSE(log.Contains("ヴァント"));
  bili().CreateRole(data);
  EXPECT_EQ(sdk->calls.back(), "createRole|ヴァント|4242");
  std::vector<bool> anti;
  bili().AntiAddiction([&](bool v) { anti.push_back(v); });
  EXPECT_EQ(anti, std::vector<bool>{true});
  EXPECT_FALSE(bili().Exit(nullptr));
  EXPECT_EQ(sdk->calls.back(), "exit");
}

TEST_F(BiliBiliTest, PayNeedsTheSignAndEachPaymentIsAnsweredOnce) {
  LoggedIn();
  Vantor::SDK::PayData pay;
  pay.orderId = "ORD-5";
  pay.productName = "60 Crystals";
  pay.productDesc = "a pouch";
  pay.playerName = "Rin";
  pay.extraParam = "x";
  pay.callbackUrl = "https://pay.example/notify";
  pay.amount = 600;
  pay.count = 60;
  std::vector<std::pair<bool, std::string>> results;
  eng::testing::LogCapture log;
  bili().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, m); });
  EXPECT_TRUE(log.Contains("Sign is empty!"));
  EXPECT_EQ(sdk->Count("pay"), 0u);
  BSCallbackListerner::OnCallback(Type::Pay, Reply(10010));
  EXPECT_TRUE(results.empty()) << "no sign: no answer, ever";

  BiliBiliSDKHandler::sign = "ABCDEF0123-SIGN";
  bili().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, "first" + m); });
  EXPECT_EQ(sdk->calls.back(),
            "pay|4242|Rin|Rin|33|600|60|ORD-5|60 Crystals|a pouch|x|https://pay.example/notify|abcdef0123-sign");
  EXPECT_TRUE(log.Contains("TradeNo: ORD-5"));
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.message.find("SIGN"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("sign"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("pouch"), std::string::npos) << line.message;
  }
  BSCallbackListerner::OnCallback(Type::Pay, Reply(10010));
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, "first"}}));

  // The next payment's answer does not reach the first one's listener again.
  bili().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, "second" + m); });
  BSCallbackListerner::OnCallback(Type::Pay, Reply(200, {{"message", "余额不足"}}));
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, "first"}, {false, "second"}}));
  EXPECT_EQ(BiliBiliSDKHandler::errorMsg, "余额不足");
  BSCallbackListerner::OnCallback(Type::Pay, "garbage");
  EXPECT_EQ(results.size(), 2u);
}

TEST(BiliBiliSettings, WithoutItsKeyOrWrapperTheStartFails) {
  sdktest::SettingsDir dir("");
  eng::testing::Host host(dir.options());
  eng::testing::LogCapture log;
  std::vector<bool> answers;
  BiliBiliSDKHandler::Instance().Init([&](bool v) { answers.push_back(v); }, nullptr);
  EXPECT_TRUE(log.Contains("BiliBili SDK wrapper not bound"));
  auto sdk = std::make_shared<ScriptedBiliBili>();
  Vantor::BiliBiliSdk::Bind(sdk);
  BiliBiliSDKHandler::Instance().Init([&](bool v) { answers.push_back(v); }, nullptr);
  EXPECT_TRUE(log.Contains("BiliBili settings missing: appKey"));
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_TRUE(sdk->calls.empty());
  EXPECT_FALSE(BiliBiliSDKHandler::waitingForCallBack());
  BiliBiliSDKHandler::Instance().OnDestroy();
  Vantor::BiliBiliSdk::Bind(nullptr);
}

TEST(MRWSDKHandler, InstalledForItsTypeItSendsOnlyItsHeadersAndNeverStarts) {
  sdktest::SettingsDir dir(R"({"sdkType": "MRWSDK"})");
  eng::testing::Host host(dir.options());
  CoroutineObject::Create();
  Vantor::SDKManager::Instance();
  EXPECT_EQ(Vantor::SDKManager::GetCurrentSdkType(), Vantor::SDKType::MRWSDK);
  EXPECT_TRUE(Vantor::SDKManager::Is<Vantor::MRWSDKHandler>());
  EXPECT_EQ(Vantor::SDKManager::PortwellLoginRequestHeaders(),
            (Vantor::ISDKHandler::Headers{{"X-SDK-UID", ""},
                                          {"X-SDK-TYPE", "merrow"},
                                          {"X-SDK-GAME-CODE", ""},
                                          {"X-SDK-CHANNEL-CODE", ""},
                                          {"X-SDK-TOKEN", ""}}));
  CoroutineObject::Instance()->StartCoroutine(Vantor::SDKManager::Instance().InitSDK(nullptr));
  host.Frames(5);
  EXPECT_EQ(Vantor::SDKManager::GetInitStatus(), Vantor::SDKManager::InitStatus::Initing);
  bool answered = false;
  Vantor::SDKManager::AntiAddiction([&](bool) { answered = true; });
  EXPECT_FALSE(answered);
  EXPECT_TRUE(Vantor::SDKManager::Exit(nullptr));
  EXPECT_FALSE(Vantor::SDKManager::IsOrderLocalNotice());
  Vantor::SDKManager::Instance().OnDestroy();
}

}  // namespace
