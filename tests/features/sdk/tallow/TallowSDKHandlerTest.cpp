/*
 * Checks the handler that the game talks to, from its start through login, payment and logout down
 * to the scripted library. Except in the settings test at the end, InitHandler comes first, and
 * the library's reply is scripted before the handler call that uses it. A login tries the
 * publisher's stored one first and opens the panel only when that fails; both ways end in the same
 * callback and the same token. Replies arrive in later frames, so checks made before host.Frames
 * show what the handler does by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerPrefsController.h"
#include "platform/testing/LogCapture.h"
#include "TallowFixture.h"

namespace tallow_test {
namespace {

using Vantor::SDKManager;
using Vantor::TallowSDKHandler;

// Adds the handler's own start to the panel fixture. It replaces Started(), which starts the layer
// directly with an app id.
class TallowHandlerTest : public TallowTest {
 protected:
  TallowSDKHandler& tallow() { return TallowSDKHandler::Instance(); }
  void InitHandler() {
    lib.Answer("init", 4, "");
    // Empty until the callback runs, so a missing answer is told apart from false. A failed ASSERT
    // leaves only this helper, not the test that called it.
    std::optional<bool> ok;
    tallow().Init([&](bool v) { ok = v; }, nullptr);
    host.Frames(2);
    ASSERT_EQ(ok, true);
  }
};

TEST_F(TallowHandlerTest, TheManagerInstallsItAndAStoredPublisherLoginAnswersWithoutThePanel) {
  SDKManager::Instance();
  EXPECT_EQ(SDKManager::GetCurrentSdkType(), Vantor::SDKType::TallowSDK);
  EXPECT_TRUE(SDKManager::Is<TallowSDKHandler>());
  InitHandler();
  // Init was given no id, so this one was read from the shipped TallowSettings.json.
  EXPECT_EQ(std::get<std::string>(lib.ArgsOf("init").at(0)), kAppId);

  eng::testing::LogCapture log;
  lib.Answer("checkLogin", 1, R"({"access_token":"tk-stored"})");
  std::vector<bool> answers;
  tallow().Login([&](bool v) { answers.push_back(v); });
  // Checked before a frame has run: Login asks the library at once and only the reply is delayed.
  EXPECT_EQ(std::get<std::string>(lib.ArgsOf("checkLogin").at(0)), kAppId);
  host.Frames(2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(canvas().shown());
  EXPECT_EQ(TallowSDKHandler::token(), "tk-stored");
  // The user id header is present but empty until an account is saved; below, saving "uuid-9"
  // fills it.
  EXPECT_EQ(tallow().PortwellLoginRequestHeaders(),
            (Vantor::ISDKHandler::Headers{{"X-SDK-UID", ""}, {"X-SDK-TYPE", "tallow"}, {"X-SDK-TOKEN", "tk-stored"}}));
  Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-9", "pw"));
  EXPECT_EQ(tallow().PortwellLoginRequestHeaders().at("X-SDK-UID"), "uuid-9");
  Vantor::PlayerPrefsController::DeleteAuthData();
  EXPECT_FALSE(log.Contains("tk-stored"));
}

TEST_F(TallowHandlerTest, WithoutAStoredLoginThePanelOpensAndOnlyItsSuccessAnswers) {
  InitHandler();
  eng::testing::LogCapture log;
  int handOvers = 0;
  tallow().OnRealNameVerify = [&] { ++handOvers; };
  // The phone number sits in the reply's data so that the log check below can tell whether that
  // data leaked.
  lib.Answer("checkLogin", 1, "no login: 13800138000", 1001);
  std::vector<bool> answers;
  tallow().Login([&](bool v) { answers.push_back(v); });
  host.Frames(2);
  EXPECT_TRUE(log.Contains("自动登录不成功 "));
  EXPECT_FALSE(log.Contains("13800138000")) << "the answer's data stays out of the log";
  ASSERT_TRUE(canvas().shown());
  ASSERT_TRUE(Shown(login()));

  Fill("13800138000", "1234");
  // The panel itself answers false here, but the handler holds that back, so its caller goes on
  // waiting while the player tries again.
  lib.Answer("login", 2, "验证码错误", 1001);
  login().TryLogin();
  host.Frames(2);
  EXPECT_TRUE(answers.empty()) << "a panel failure gives no answer";
  EXPECT_TRUE(Shown(login()));

  lib.Answer("login", 2, "需要实名", 1004);
  login().TryLogin();
  host.Frames(2);
  EXPECT_EQ(handOvers, 1);
  host.Type(*rnver().IdNoInput, "110105199003071239");
  host.Type(*rnver().NameInput, "张三");
  lib.Answer("verifyRealName", 2, R"({"access_token":"tk-new"})");
  rnver().Confirm();
  host.Frames(2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  // A login finished through the real-name form stores its token just as the stored login does.
  EXPECT_EQ(TallowSDKHandler::token(), "tk-new");
}

TEST_F(TallowHandlerTest, ARefusedServerLoginToastsAndAntiAddictionAnswersAtOnce) {
  InitHandler();
  tallow().PortwellLoginRequestCallback(true);
  EXPECT_TRUE(Toasts().empty());
  tallow().PortwellLoginRequestCallback(false);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"登录已失效，需要重新登录"});

  eng::testing::LogCapture log;
  // The library will refuse, yet the answer below is true and comes before a frame has run: it
  // does not depend on this reply, which is only logged later.
  lib.Answer("isRealName", 0, "no", 3);
  std::vector<bool> answers;
  tallow().AntiAddiction([&](bool v) { answers.push_back(v); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(lib.Count("isRealName"), 1u);
  host.Frames(2);
  EXPECT_TRUE(log.Contains("实名结果："));
  EXPECT_TRUE(tallow().Exit(nullptr));
  EXPECT_FALSE(tallow().IsOrderLocalNotice());
}

TEST_F(TallowHandlerTest, PayChoosesTheTypeThenPaysThroughThePublisher) {
  InitHandler();
  Vantor::SDK::PayData pay;
  pay.productId = "crystal_60";
  pay.orderId = "ORD-7";
  pay.playerName = "Rin";
  std::vector<std::pair<bool, std::string>> results;
  // Scripted before the chooser opens, because the tap on a pay button calls the library directly.
  lib.Answer("pay", 3, "");
  tallow().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, m); });
  EXPECT_EQ(lib.Count("pay"), 0u) << "the type is chosen first";
  host.Frame();
  ASSERT_TRUE(Shown(*canvas().selectPayType));
  eng::testing::LogCapture log;
  host.Tap(canvas().selectPayType->weChatButton->sceneObject());
  const auto& args = lib.ArgsOf("pay");
  // Product, type, order id and, at index 3, the proxy that the reply goes through.
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(std::get<std::string>(args[0]), "crystal_60");
  EXPECT_EQ(std::get<int32_t>(args[1]), 2);
  EXPECT_EQ(std::get<std::string>(args[2]), "ORD-7");
  EXPECT_TRUE(log.Contains("TWSDK Pay: payType=2"));
  host.Frames(2);
  EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{true, "支付成功"}}));

  lib.Answer("pay", 3, "cancelled", 6);
  tallow().Pay(pay, [&](bool ok, std::string m) { results.emplace_back(ok, m); });
  host.Frame();
  host.Tap(canvas().selectPayType->aliPayButton->sceneObject());
  host.Frames(2);
  // The caller gets the handler's fixed text, not the library's "cancelled".
  EXPECT_EQ(results.back(), std::make_pair(false, std::string("支付失败")));
}

TEST_F(TallowHandlerTest, LogoutToastsAndWithoutAnAppIdTheStartFails) {
  InitHandler();
  int logouts = 0;
  lib.Answer("logout", 0, "");
  tallow().Logout([&] { ++logouts; });
  host.Frames(2);
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"登出成功"});
  lib.Answer("logout", 0, "网络错误", 2);
  tallow().Logout([&] { ++logouts; });
  host.Frames(2);
  // A failed logout does not run the callback, so the count stays at 1; the toast shows the
  // library's own message.
  EXPECT_EQ(logouts, 1);
  EXPECT_EQ(Toasts().back(), "网络错误");
}

// Builds its own host, since the fixture would write a valid app id. The folder is made first
// because the host takes its options from it.
TEST(TallowHandlerSettings, WithoutAnAppIdTheStartFailsWithOneError) {
  TallowSettingsDir dir("");
  eng::testing::Host host(dir.options());
  eng::testing::LogCapture log;
  std::optional<bool> ok;
  TallowSDKHandler::Instance().Init([&](bool v) { ok = v; }, nullptr);
  // The answer is there without running a frame.
  EXPECT_EQ(ok, false);
  EXPECT_TRUE(log.Contains("Tallow settings missing: appId"));
  // No fixture destructor runs here, so the handler is torn down by hand.
  TallowSDKHandler::Instance().OnDestroy();
}

}  // namespace
}  // namespace tallow_test
