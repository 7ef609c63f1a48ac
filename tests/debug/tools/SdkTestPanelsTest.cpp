/*
 * Tests three SDK test tools: the button panel, the listener that shows callbacks as toasts, and
 * the publisher test object. Each part swaps the real SDK for a recorder, drives the tool directly
 * and compares what was recorded. The panel takes its actions from a table type, the listener
 * receives JSON strings, and the publisher test reads its app id from a settings file written
 * beforehand. Several of the objects involved are static, so the fixtures reset them between
 * tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "debug/tools/BSCallbackListernerDemo.h"
#include "debug/tools/PublisherTest.h"
#include "debug/tools/SDKUI.h"
#include "features/sdk/BiliBiliSDKHandler.h"
#include "features/sdk/BiliBiliSdk.h"
#include "features/sdk/tallow/TallowFixture.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace sdk_test_panels_test {

using Vantor::SDKUI;
// Throws when the index is out of range or the argument is not a string, so a call of the wrong
// shape fails the test.
std::string TextArg(const std::vector<plat::android::Value>& args, size_t i) { return std::get<std::string>(args.at(i)); }
using Vantor::SDK::BSCallbackListernerDemo;

// ---- the panel

struct PanelActions {
  // Static because the table's lambdas capture nothing and SetUpUI is given just this type. The
  // list therefore survives from test to test, and Panel clears it.
  static inline std::vector<std::string> ran;
  static const SDKUI::ActionTable& TestActions() {
    // Built on the first call and kept, so the returned reference stays valid for as long as the
    // panel's buttons may need it.
    static const SDKUI::ActionTable actions = {{"Login", [] { ran.push_back("Login"); }},
                                               {"Pay", [] { ran.push_back("Pay"); }}};
    return actions;
  }
};

struct Panel {
  // The flag, the buttons and the text have to be assigned before SetUpUI, which wires them up.
  // The template argument decides which action table the buttons are matched against.
  explicit Panel(bool debug) {
    ui = &eng::CreateObject("SDKUI").AddComponent<SDKUI>();
    ui->isDebug = debug;
    eng::SceneObject& panel = eng::CreateObject("UI");
    ui->UI = &panel;
    // The buttons are matched to actions by object name. DeleteAllSaves has no entry in the table,
    // which gives the tests an unknown name.
    for (const char* name : {"Login", "Pay", "DeleteAllSaves"})
      ui->debugButtons.push_back(&eng::CreateObject(name, &panel.transform()).AddComponent<eng::ui::Button>());
    ui->openDebug = &eng::CreateObject("Open").AddComponent<eng::ui::Button>();
    ui->txtDebugLog = &eng::CreateObject("Log").AddComponent<eng::ui::Text>();
    PanelActions::ran.clear();
    ui->SetUpUI<PanelActions>();
  }
  // The index follows the creation order: 0 is Login, 1 is Pay and 2 is DeleteAllSaves.
  void Click(size_t i) { ui->debugButtons[i]->onClick.Invoke(); }
  SDKUI* ui = nullptr;
};

TEST(SDKUITest, ButtonsRunOnlyTheirTableActionsAndAnUnknownNameDoesNothing) {
  eng::testing::Host host;
  Panel panel(true);
  // The warning is already there after setup, before a button has been clicked.
  EXPECT_TRUE(host.log().Contains("SDKUI: no test action named DeleteAllSaves", eng::LogType::Warning));
  panel.Click(0);
  // The unknown button is clicked between the two known ones, so anything it ran would show up
  // between Login and Pay.
  panel.Click(2);
  panel.Click(1);
  EXPECT_EQ(PanelActions::ran, (std::vector<std::string>{"Login", "Pay"}));
}

TEST(SDKUITest, OpensOnlyInDebugAndCancelHidesThePanel) {
  eng::testing::Host host;
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    Panel panel(debug);
    EXPECT_EQ(panel.ui->openDebug->sceneObject().activeSelf(), debug);
    panel.ui->UI->SetActive(false);
    // The handler is invoked even when the button is hidden. In the pass without debug the panel
    // must stay closed all the same, so hiding the button is not the sole guard.
    panel.ui->openDebug->onClick.Invoke();
    EXPECT_EQ(panel.ui->UI->activeSelf(), debug);
    panel.ui->Cancel();
    EXPECT_FALSE(panel.ui->UI->activeSelf());
    // Cancel leaves the open button active in both passes, including the one that began with it
    // hidden.
    EXPECT_TRUE(panel.ui->openDebug->sceneObject().activeSelf());
    panel.ui->WriteDebugOnUI("one");
    panel.ui->WriteDebugOnUI("two");
    // Each write appends a line break and then the text, which is why the log begins with an empty
    // line.
    EXPECT_EQ(panel.ui->txtDebugLog->text(), "\none\ntwo");
    EXPECT_EQ(panel.ui->IsDebug(), debug);
    // The panel is reached through a static instance, so the first one is destroyed, and a frame
    // run, before the next pass adds another.
    SDKUI::DestroyInstance();
    host.Frame();
  }
}

// ---- the game-centre listener

class ToastSdk : public Vantor::IBiliBiliSdk {
 public:
  // Just showToast records anything; the other calls do nothing but have to exist for the class to
  // be created.
  void init(bool, const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void login() override {}
  void checkLogin() override {}
  void isRealNameAuth() override {}
  void getUserInfo() override {}
  void logout() override {}
  void createRole(const std::string&, const std::string&) override {}
  void notifyZone(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void pay(int32_t, const std::string&, const std::string&, const std::string&, int32_t, int32_t, const std::string&,
           const std::string&, const std::string&, const std::string&, const std::string&,
           const std::string&) override {}
  void exit() override {}
  void showToast(const std::string& text) override { toasts.push_back(text); }
  std::vector<std::string> toasts;
};

// Binds a recording SDK and gives the handler a known identity, uid 42 and "kept", so a test can
// tell whether the demo overwrote it.
class ListenerDemoTest : public ::testing::Test {
 protected:
  ListenerDemoTest() {
    Vantor::BiliBiliSdk::Bind(sdk);
    demo = &eng::CreateObject("Demo").AddComponent<BSCallbackListernerDemo>();
    Vantor::BiliBiliSDKHandler::uid = 42;
    Vantor::BiliBiliSDKHandler::username = "kept";
  }
  // The binding, uid and username are static and would leak into later tests if they were not
  // reset.
  ~ListenerDemoTest() override {
    Vantor::BiliBiliSdk::Bind(nullptr);
    Vantor::BiliBiliSDKHandler::uid = 0;
    Vantor::BiliBiliSDKHandler::username.clear();
  }
  // Declared first, so it is built before the other members and destroyed after them; the
  // constructor body creates a scene object and needs it running.
  eng::testing::Host host;
  std::shared_ptr<ToastSdk> sdk = std::make_shared<ToastSdk>();
  BSCallbackListernerDemo* demo = nullptr;
};

TEST_F(ListenerDemoTest, EachTypeToastsItsReportWithPersonalDataMasked) {
  struct Case {
    const char* json;
    std::string toast;
  };
  // Masking keeps the last two characters: 123456789 has nine, giving seven stars and 89. It
  // counts characters, not bytes, so the five-character nickname gives three stars and its last
  // two. Short values are hidden entirely: bob becomes three stars and x becomes one. For types
  // with separate success and error texts, code 10010 selects the success text, while 200 and 300
  // select the error text. The data may be an object or a plain string.
  const std::vector<Case> cases = {
      {R"({"callbackType":"Login","code":10010,"data":{"uid":"123456789","username":"alice_b","nickname":"爱丽丝小姐"}})",
       "OnLoginCallbackSuccess  uid: *******89 username: *****_b nickname ***小姐"},
      {R"({"callbackType":"Login","code":200,"data":"{\"message\":\"denied\"}"})",
       R"(OnLoginCallbackError  code: 200 message: +{"message":"denied"})"},
      {R"({"callbackType":"IsLogin","code":10010,"data":{"isLogin":true}})", "OnIsLoginCallbackSuccess  isLogin: True"},
      {R"({"callbackType":"Pay","code":10010,"data":{"out_trade_no":"ORD20240001","bs_trade_no":"BS99887766"}})",
       "OnPayCallbackSuccess  out_trade_no: *********01 bs_out_trade_no: ********66"},
      {R"({"callbackType":"Pay","code":300,"data":{"message":"no money","out_trade_no":"ORD20240001"}})",
       "OnPayCallbackError  code: 300 message: +no money out_trade_no: *********01"},
      {R"({"callbackType":"GetUserInfo","code":10010,"data":{"username":"bob","lastLoginTime":"1700000000","avatar":"http://a/1.png","s_avatar":"x"}})",
       "OnGetUserInfoCallbackSuccess  username: *** lastLoginTime: ********00 avatar: ************ng s_avatar:*"},
      {R"({"callbackType":"Init","code":10010,"data":"ok"})", "OnInitCallbackSuccess ok"},
      {R"({"callbackType":"Logout","code":10010,"data":{"uid":"123456789"}})",
       R"(OnLogoutCallbackSuccess  logout: {"uid":"*******89"})"},
      {R"({"callbackType":"NotPayExit","code":200,"data":"bye"})", "OnNotPayExitCallback - message: +bye"},
      {R"({"callbackType":"IsRealNameAuth","code":10010,"data":{"isRealName":false}})",
       "OnIsRealNameAuthCallback  isRealName: False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The recorder is shared by all cases, so it is emptied to make the count of one apply to this
    // callback alone.
    sdk->toasts.clear();
    demo->OnBSGameSdkCallback(c.json);
    ASSERT_EQ(sdk->toasts.size(), 1u);
    EXPECT_EQ(sdk->toasts[0], c.toast);
  }
  // Masking has to hold for the log as well as for the toast, so the raw uid and order number must
  // not appear there either.
  EXPECT_FALSE(host.log().Contains("123456789"));
  EXPECT_FALSE(host.log().Contains("ORD20240001"));
}

TEST_F(ListenerDemoTest, IgnoredCallbacksShowNothingAndTheAdapterIdentityStays) {
  // Four inputs that must stay silent: the type UserCenter even with code 10010, AccountInvalid
  // with another code, text that is not JSON, and a Login without code or data.
  for (const char* json : {R"({"callbackType":"UserCenter","code":10010,"data":{}})",
                           R"({"callbackType":"AccountInvalid","code":200,"data":"x"})", "not json",
                           R"({"callbackType":"Login"})"}) {
    SCOPED_TRACE(json);
    demo->OnBSGameSdkCallback(json);
  }
  EXPECT_TRUE(sdk->toasts.empty());
  // The demo reports logins and invalid accounts but stores neither: uid 7 must not replace 42,
  // and AccountInvalid must not clear the name.
  demo->OnBSGameSdkCallback(R"({"callbackType":"Login","code":10010,"data":{"uid":"7","nickname":"n"}})");
  demo->OnBSGameSdkCallback(R"({"callbackType":"AccountInvalid","code":10010,"data":"gone"})");
  EXPECT_EQ(sdk->toasts.back(), "OnAccountInvalidCallbackSuccess gone");
  EXPECT_EQ(Vantor::BiliBiliSDKHandler::uid, 42);
  EXPECT_EQ(Vantor::BiliBiliSDKHandler::username, "kept");
}

// ---- the publisher test scene

class PublisherTestScene : public tallow_test::TallowTest {
 protected:
  PublisherTestScene() {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a test body adds the component that takes its app id from it.
    std::ofstream(settings.path / "Settings" / "PublisherTestSettings.json") << R"({"testAppId":"t3stapp1d2x9"})";
  }
};

TEST_F(PublisherTestScene, StartsWithTheTestAppIdAndPaysWithEachTypesExtra) {
  lib.Answer("init", 4, "");
  auto& test = eng::CreateObject("Test").AddComponent<Vantor::Tallow::Test>();
  // The id is already loaded when AddComponent returns, before a frame has run.
  EXPECT_EQ(test.TEST_APP_ID, "t3stapp1d2x9");
  host.Frames(3);
  ASSERT_GE(lib.Count("init"), 1u);
  EXPECT_EQ(TextArg(lib.ArgsOf("init"), 0), "t3stapp1d2x9");
  ASSERT_NE(layer().canvas(), nullptr);
  EXPECT_TRUE(canvas().shown()) << "the login screen is open";

  lib.Answer("pay", 3, "");
  struct Case {
    const char* button;
    int32_t type;
    const char* extra;
  };
  for (const Case& c : {Case{"AliPay", 1, R"({"extra":"AliPay"})"}, Case{"WeChatPay", 2, R"({"extra":"WeChatPay"})"}}) {
    SCOPED_TRACE(c.button);
    // Runs the action straight from the table, without a button; at() throws if the name is
    // missing.
    Vantor::Tallow::Test::TestActions().at(c.button)();
    const auto& pay = lib.ArgsOf("pay");
    // The count has to be asserted first, because pay[1] below is not bounds-checked. The
    // arguments are fetched again in each pass, as the second pass expects those of the second
    // payment.
    ASSERT_EQ(pay.size(), 4u);
    EXPECT_EQ(TextArg(pay, 0), "1");
    EXPECT_EQ(std::get<int32_t>(pay[1]), c.type);
    EXPECT_EQ(TextArg(pay, 2), c.extra);
  }
  // Together with the two lookups above, this shows that the table holds AliPay and WeChatPay and
  // nothing else.
  EXPECT_EQ(Vantor::Tallow::Test::TestActions().size(), 2u);
}

}  // namespace sdk_test_panels_test
