/*
 * Runs the title on the "TallowSDK" channel against a scripted publisher library, once through the
 * real-name form and once with a stored login. TallowTitle writes the settings and scripts the
 * library's start; each test adds its own login answers before Start(). After the tap, the first
 * test fills in the forms on the layer's canvas, while the second expects that canvas to stay
 * hidden. The reports tell the roads apart: one "3:" for the real-name form, none for the stored
 * login.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "features/sdk/tallow/TallowFixture.h"
#include "features/title/TitleWorld.h"

namespace title_test {
namespace {

// A Tallow build: the publisher library starts, and its login is scripted per test.
struct TallowTitle {
  // lib takes the Android runtime from w's engine, so w has to stay declared before lib: members
  // are built in that order and destroyed in reverse.
  TallowTitle() : w("TallowSDK"), lib(w.host.engine().Service<plat::android::Runtime>()) {
    std::ofstream(w.dir / "Settings" / "TallowSettings.json") << R"({"appId": "8qxm3rt5vwk2"})";
    Vantor::layouts::RegisterSdkLayouts(w.host.engine().Service<eng::PrefabRegistry>());
    lib.Answer("init", 4, "");
    lib.Answer("isRealName", 0, "");
    TitleWorld::Player();
  }
  ~TallowTitle() {
    Vantor::TallowSDKHandler::Instance().OnDestroy();
    Vantor::TallowSDKLayer::Instance().OnDestroy();
  }
  size_t AntiAddictionReports() const {
    const std::vector<std::string> reports = w.Reports();
    // Matches type 3 with an empty extra; a report such as "3:x" would not count.
    return static_cast<size_t>(std::count(reports.begin(), reports.end(), "3:"));
  }
  TitleWorld w;
  tallow_test::ScriptedTallowLibrary lib;
};

TEST(TitleSequenceTallow, TheRealNameHandOverSendsTheOneAntiAddictionReport) {
  TallowTitle t;
  TitleWorld& w = t.w;
  t.lib.Answer("checkLogin", 1, "", 1001);
  t.lib.Answer("login", 2, "需要实名", 1004);
  t.lib.Answer("verifyRealName", 2, R"({"access_token":"tk-rn"})");
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  Vantor::TallowSDKLayer& layer = Vantor::TallowSDKLayer::GetInstance();
  // The canvas can still be null on early frames, so it is tested before shown().
  ASSERT_TRUE(w.RunTo([&] { return layer.canvas() && layer.canvas()->shown(); }));
  EXPECT_EQ(w.StateOf(), static_cast<int>(TS::SDKLogin));

  Vantor::Tallow::Login& login = *layer.canvas()->login;
  login.MobileTxt->SetText("13800138000");
  login.CodeTxt->SetText("1234");
  login.Tog->SetIsOn(true);
  login.TryLogin();
  Vantor::Tallow::RNVer& rnver = *layer.canvas()->rnver;
  ASSERT_TRUE(w.RunTo([&] { return rnver.sceneObject().activeInHierarchy(); }));
  rnver.IdNoInput->SetText("110105199003071239");
  rnver.NameInput->SetText("张三");
  rnver.Confirm();
  ASSERT_TRUE(w.RunToEnd());
  EXPECT_TRUE(w.WentTo(SequenceType::Home, false));
  const std::vector<std::string> reports = w.Reports();
  EXPECT_EQ(t.AntiAddictionReports(), 1u);
  // The hand-over's report comes before the login's end.
  const auto anti = std::find(reports.begin(), reports.end(), "3:");
  const auto end = std::find(reports.begin(), reports.end(), "2:end");
  ASSERT_NE(end, reports.end());
  // If "3:" were missing, anti would be reports.end(), which lies past end, so this check would
  // fail as well.
  EXPECT_LT(anti, end);
}

TEST(TitleSequenceTallow, AStoredPublisherLoginPassesTheAntiAddictionStateWithoutAReport) {
  TallowTitle t;
  TitleWorld& w = t.w;
  t.lib.Answer("checkLogin", 1, R"({"access_token":"tk-stored"})");
  w.Start();
  ASSERT_TRUE(w.RunToState(TS::WaitTap));
  ASSERT_TRUE(w.Tap());
  ASSERT_TRUE(w.RunToEnd());
  const std::vector<int> trace = w.Trace();
  EXPECT_NE(std::find(trace.begin(), trace.end(), static_cast<int>(TS::AntiAddiction)), trace.end());
  EXPECT_TRUE(w.WentTo(SequenceType::Home, false));
  EXPECT_EQ(t.AntiAddictionReports(), 0u);
  EXPECT_FALSE(Vantor::TallowSDKLayer::GetInstance().canvas()->shown());
}

}  // namespace
}  // namespace title_test
