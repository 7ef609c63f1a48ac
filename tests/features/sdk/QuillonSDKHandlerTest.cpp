/*
 * Runs the Quillon adapter against a scripted channel library and checks what it sends, reports,
 * logs and shows as toasts. A test scripts the library's reply to one method, calls the adapter,
 * then runs host frames, because answers reach the adapter's callbacks in a later frame. The
 * library object records the calls made to it, so arguments are read back from there. User id and
 * token are static in QuillonSDKHandler and carry over from one login to the next within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/sdk/Quillon.h"
#include "features/sdk/QuillonLoom.h"
#include "features/sdk/QuillonSDKHandler.h"
#include "features/sdk/SDKManager.h"
#include "SdkFixture.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/device/Device.h"
#include "platform/testing/LogCapture.h"

namespace {

using plat::android::JavaInstance;
using plat::android::Runtime;
using plat::android::ScriptedActivity;
using plat::android::Value;
using Vantor::Quillon;
using Vantor::QuillonLoom;
using Vantor::QuillonSDKHandler;
using Json = nlohmann::json;

// A Quillon build: the adapter setting and the channel library scripted per test.
class QuillonTest : public ::testing::Test {
 protected:
  // Both channel classes are registered before a test first uses the adapter. The API manager's
  // activity is kept in library so that tests can script it and read its calls; the util class
  // gets an unscripted one.
  QuillonTest() : settings(R"({"sdkType": "QuillonSDK"})"), host(settings.options()), activity(host.activity()) {
    auto& runtime = host.engine().Service<Runtime>();
    library = std::make_shared<ScriptedActivity>();
    plat::android::RegisterScriptedClass(runtime, Quillon::kApiManagerClass, library);
    plat::android::RegisterScriptedClass(runtime, Quillon::kUtilClass, std::make_shared<ScriptedActivity>());
  }
  // The three singletons outlive a test, so they are released here. The destructor body runs
  // before the members are destroyed, which means the host still exists while they shut down.
  ~QuillonTest() override {
    Vantor::SDKManager::Instance().OnDestroy();
    QuillonSDKHandler::Instance().OnDestroy();
    Quillon::Instance().OnDestroy();
  }

  // The library answers `method` through its callback (the last argument, `proxy`) with OnSuccess(data) or,
  // with a code, OnFailed(code, data).
  void Answer(const std::string& method, int proxy, const std::string& data, std::optional<int> failCode = {}) {
    // With proxy 3, data "no network" and code 9 the reply is OnFailed with args [9, "no
    // network"]; without a code it is OnSuccess with the data as its one argument. proxy counts
    // from 0, so 3 is the fourth argument of the call.
    Json reply = {{"proxy", proxy}, {"method", failCode ? "OnFailed" : "OnSuccess"}};
    reply["args"] = failCode ? Json::array({*failCode, data}) : Json::array({data});
    library->Load(Json{{"methods", {{method, {{"replies", Json::array({reply})}}}}}}.dump());
  }
  QuillonSDKHandler& quillon() { return QuillonSDKHandler::Instance(); }
  std::vector<std::string> Toasts() { return host.engine().Service<Runtime>().toasts(); }
  // The calls made of the library, by method name.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    for (const auto& c : library->calls()) out.push_back(c.method);
    return out;
  }
  // Needs at least one recorded call, because back() is taken without a check.
  const std::vector<Value>& LastArgs() const { return library->calls().back().args; }
  // Brings the adapter to the initialised state with no logout callback. ok is captured by
  // reference, so the answer has to arrive within the two frames, while this function is still
  // running.
  void Started() {
    Answer("init", 3, "");
    bool ok = false;
    quillon().Init([&](bool v) { ok = v; }, nullptr);
    host.Frames(2);
    ASSERT_TRUE(ok);
  }

  // The declaration order matters: the settings folder has to be on disk before host is built from
  // its options, and activity refers to an object owned by host.
  sdktest::SettingsDir settings;
  eng::testing::Host host;
  plat::android::FakeActivity& activity;
  std::shared_ptr<ScriptedActivity> library;
};

TEST_F(QuillonTest, TheManagerInstallsItAndInitMakesTheDispatcherBeforeCallingTheLibrary) {
  // The adapter is chosen when the manager is first created, so this call has to come before the
  // type is read.
  Vantor::SDKManager::Instance();
  EXPECT_EQ(Vantor::SDKManager::GetCurrentSdkType(), Vantor::SDKType::QuillonSDK);
  EXPECT_TRUE(Vantor::SDKManager::Is<QuillonSDKHandler>());

  eng::testing::LogCapture log;
  Answer("init", 3, "");
  bool loomBeforeCall = false;
  // FindMethod relies on the entry that Answer has just loaded. The handler runs inside the
  // library call, so the flag shows whether the dispatcher existed at that moment and not merely
  // after Init returned.
  library->FindMethod("init")->handler = [&](const std::vector<Value>&) {
    loomBeforeCall = QuillonLoom::ins() != nullptr;
    return Value{};
  };
  std::vector<bool> verdicts;
  int logouts = 0;
  quillon().Init([&](bool v) { verdicts.push_back(v); }, [&] { ++logouts; });
  EXPECT_TRUE(loomBeforeCall);
  EXPECT_TRUE(log.Contains("Start Quillon Init"));
  ASSERT_EQ(Calls(), std::vector<std::string>{"init"});
  const auto& args = LastArgs();
  ASSERT_EQ(args.size(), 4u);
  for (int i : {0, 1}) EXPECT_EQ(std::get<std::shared_ptr<JavaInstance>>(args[i]).get(), &activity) << i;
  auto logoutProxy = std::get<std::shared_ptr<JavaInstance>>(args[2]);
  EXPECT_EQ(logoutProxy->className(), Quillon::kLogoutCallbackInterface);
  EXPECT_EQ(std::get<std::shared_ptr<JavaInstance>>(args[3])->className(), Quillon::kApiCallbackInterface);
  EXPECT_TRUE(verdicts.empty()) << "the answer comes in a later frame";
  host.Frames(2);
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains("初始化成功"));

  // The channel logging the user out by itself.
  logoutProxy->Invoke("Invoke", {});
  // No frame runs between the Invoke and this check: unlike the init verdict, the logout callback
  // has to run inside the call.
  EXPECT_EQ(logouts, 1);

  Answer("init", 3, "no network", 9);
  quillon().Init([&](bool v) { verdicts.push_back(v); }, nullptr);
  host.Frames(2);
  EXPECT_EQ(verdicts, (std::vector<bool>{true, false}));
}

// The text before the first comma is the user id and all the rest is the token, so
// "uid-7,tkn-secret,x" gives "uid-7" and "tkn-secret,x". A missing comma or an empty part on
// either side fails the login. The rows depend on their order, since a failed row expects the user
// of the last successful row before it.
TEST_F(QuillonTest, LoginSplitsAtTheFirstCommaAndLogsNeitherPart) {
  Started();
  struct Case {
    const char* data;
    bool ok;
    const char* uid;
    const char* token;
  };
  const Case cases[] = {
      {"uid-7,tkn-secret,x", true, "uid-7", "tkn-secret,x"},
      {"uid-7", false, "uid-7", "tkn-secret,x"},  // a failed login keeps the last user
      {",tkn-secret", false, "uid-7", "tkn-secret,x"},
      {"uid-8,", false, "uid-7", "tkn-secret,x"},
      {"u3,t3", true, "u3", "t3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    eng::testing::LogCapture log;
    Answer("login", 0, c.data);
    std::optional<bool> verdict;
    quillon().Login([&](bool v) { verdict = v; });
    host.Frames(2);
    EXPECT_EQ(verdict, c.ok);
    EXPECT_EQ(QuillonSDKHandler::uId(), c.uid);
    EXPECT_EQ(QuillonSDKHandler::token(), c.token);
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.message.find("tkn-secret"), std::string::npos) << line.message;
      EXPECT_EQ(line.message.find("uid-"), std::string::npos) << line.message;
    }
  }
  auto headers = quillon().PortwellLoginRequestHeaders();
  EXPECT_EQ(headers, (Vantor::ISDKHandler::Headers{{"X-SDK-TYPE", "quillon"},
                                                   {"X-SDK-UID", "u3"},
                                                   {"X-SDK-TOKEN", "t3"},
                                                   {"X-UNION-ID", plat::device::DeviceInfo::deviceUniqueIdentifier()}}));
  // Toasts pile up over the whole test. Two of the five rows succeed, so exactly two entries also
  // show that the rejected rows added no toast.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"登录成功", "登录成功"}));

  Answer("login", 0, "cancelled", 2);
  std::optional<bool> verdict;
  quillon().Login([&](bool v) { verdict = v; });
  host.Frames(2);
  EXPECT_EQ(verdict, false);
}

TEST_F(QuillonTest, PayParamsCarryTheShortestPriceOneItemAndTheUnitPrice) {
  Started();
  Answer("login", 0, "u9,t9");
  // Logs in without a callback. The user id "u9" from this answer is what the payment later
  // carries as roleId.
  quillon().Login(nullptr);
  host.Frames(2);

  // Amounts are in hundredths, and zeros at the end of the fraction are dropped: 600 becomes "6"
  // and not "6.00", while 5 keeps its leading zeros as "0.05".
  EXPECT_EQ(QuillonSDKHandler::SinglePrice(600), "6");
  EXPECT_EQ(QuillonSDKHandler::SinglePrice(648), "6.48");
  EXPECT_EQ(QuillonSDKHandler::SinglePrice(5), "0.05");

  Vantor::SDK::PayData pay;
  pay.orderId = "ORD-1";
  pay.productId = "crystal_60";
  pay.productName = "60 Crystals";
  pay.productDesc = "a pouch";
  pay.playerName = "ヴァント";
  pay.extraParam = "x";
  // The amount covers the whole purchase: 3 pieces at 200 make 600. It is sent as a single item
  // priced "6", so the count of 3 does not reach the library, and the 200 travels apart from it as
  // the text in rate.
  pay.amount = 600;
  pay.count = 3;
  pay.price = 200;
  Answer("pay", 1, "");
  eng::testing::LogCapture log;
  std::vector<std::pair<bool, std::string>> results;
  quillon().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, m); });
  ASSERT_EQ(Calls().back(), "pay");
  // ordered_json keeps the keys as they stand in the text, where plain nlohmann::json would sort
  // them, so the comparison below also fixes the key order.
  auto sent = nlohmann::ordered_json::parse(std::get<std::string>(LastArgs().at(0)));
  std::vector<std::string> keys;
  for (const auto& [k, v] : sent.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"productName", "productDesc", "singlePrice", "count", "orderId", "productId",
                                            "ext", "roleId", "roleName", "roleLevel", "serverId", "serverName",
                                            "rate"}));
  EXPECT_EQ(sent["singlePrice"], "6");
  EXPECT_EQ(sent["count"], 1);
  EXPECT_EQ(sent["rate"], "200");
  EXPECT_EQ(sent["roleId"], "u9");
  EXPECT_EQ(sent["serverName"], "Brimvale");
  // The log names the order but not the JSON body: neither the player's name nor the rate key may
  // turn up in it.
  EXPECT_TRUE(log.Contains("PayPrams to json: orderId=ORD-1"));
  EXPECT_FALSE(log.Contains("ヴァント"));
  EXPECT_FALSE(log.Contains("\"rate\""));
  host.Frames(2);
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, ""}}));

  Answer("pay", 1, "余额不足", 5);
  quillon().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, m); });
  host.Frames(2);
  // On failure the library's text goes two ways, to the callback as its message and to the player
  // as a toast.
  EXPECT_EQ(results.back(), std::make_pair(false, std::string("余额不足")));
  EXPECT_EQ(Toasts().back(), "余额不足");
}

// The real-name check comes first, and its failure is not yet a verdict: it leads to the
// verification, whose answer then decides. In the third row code 1 starts the verification, code 2
// fails it, and the library's "no id" is appended to the failure toast.
TEST_F(QuillonTest, AntiAddictionChecksThenVerifiesTheRealName) {
  Started();
  struct Case {
    std::optional<int> isRealNameFails, verifyFails;
    bool verdict;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {{}, {}, true, {"已实名"}},
      {1, {}, true, {"未实名，进入实名验证", "实名验证成功"}},
      {1, 2, false, {"未实名，进入实名验证", "实名验证失败,no id"}},
  };
  // The runtime keeps the toasts of earlier rows, so seen marks where the current row's toasts
  // begin.
  size_t seen = Toasts().size();
  for (const Case& c : cases) {
    Answer("isRealName", 0, "", c.isRealNameFails);
    Answer("verifyRealName", 0, "no id", c.verifyFails);
    std::optional<bool> verdict;
    quillon().AntiAddiction([&](bool v) { verdict = v; });
    // Two answers may follow one another here, and each needs a later frame, hence four frames
    // where a single answer gets two.
    host.Frames(4);
    EXPECT_EQ(verdict, c.verdict);
    auto all = Toasts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), c.toasts);
    seen = all.size();
  }
}

TEST_F(QuillonTest, RoleReportsLogoutAndExit) {
  Started();
  Answer("login", 0, "77,t");
  quillon().Login(nullptr);
  host.Frames(2);

  Answer("updateRole", 2, "", 3);  // a failing report is only logged
  Vantor::SDK::PlayerData player;
  player.playerLevel = 5;
  player.roleId = 77;
  player.playerName = "ヴァント";
  player.serverId = 1;
  player.serverName = "s1";
  quillon().CreateRole(player);
  // The first argument tells the role reports apart: 2 from CreateRole, 3 from NotifyPlayerInGame
  // and 4 from Exit.
  EXPECT_EQ(std::get<int32_t>(LastArgs().at(0)), 2);
  // Compared as raw text, which pins the key order, roleId as a number and the player's name as
  // unescaped UTF-8.
  EXPECT_EQ(std::get<std::string>(LastArgs().at(1)),
            R"({"roleLevel":5,"roleId":77,"roleName":"ヴァント","serverId":1,"serverName":"s1"})");
  quillon().NotifyPlayerInGame(player);
  EXPECT_EQ(std::get<int32_t>(LastArgs().at(0)), 3);
  host.Frames(2);

  // exit is scripted without a reply, so the false from Exit does not depend on an answer from the
  // library.
  library->Load(R"({"methods": {"exit": {}}})");
  EXPECT_FALSE(quillon().Exit(nullptr));
  const auto& calls = library->calls();
  ASSERT_GE(calls.size(), 2u);
  // Exit makes two calls, and the role report has to go out before exit itself.
  EXPECT_EQ(calls[calls.size() - 2].method, "updateRole");
  EXPECT_EQ(std::get<int32_t>(calls[calls.size() - 2].args.at(0)), 4);
  // This report is not built from the player record passed earlier: level 1, an empty name and
  // server "Brimvale" stand in it, and roleId is the login's user id as text, "77" in quotes where
  // CreateRole sent the number 77.
  EXPECT_EQ(std::get<std::string>(calls[calls.size() - 2].args.at(1)),
            R"({"roleLevel":1,"roleId":"77","roleName":"","serverId":1,"serverName":"Brimvale"})");
  EXPECT_EQ(calls.back().method, "exit");

  // Logout: the toast at once, the callback on failure as on success.
  Answer("logout", 0, "offline", 4);
  int done = 0;
  quillon().Logout([&] { ++done; });
  EXPECT_EQ(Toasts().back(), "登出成功");
  host.Frames(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(QuillonSDKHandler::uId(), "77") << "kept after logout";
}

TEST_F(QuillonTest, WithoutTheLibraryEveryCallFailsInALaterFrame) {
  // Registering the class again replaces the fixture's scripted one. With no constructor the
  // library object cannot be made, yet the callers still get their false through a frame and not
  // from inside the call.
  host.engine().Service<Runtime>().RegisterClass(Quillon::kApiManagerClass, {});  // no constructor
  std::optional<bool> started, loggedIn;
  quillon().Init([&](bool v) { started = v; }, nullptr);
  quillon().Login([&](bool v) { loggedIn = v; });
  EXPECT_FALSE(started.has_value());
  host.Frames(2);
  EXPECT_EQ(started, false);
  EXPECT_EQ(loggedIn, false);
}

}  // namespace
