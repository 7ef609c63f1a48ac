/*
 * Checks the layer between the panels and the publisher library: its start, the arguments it
 * passes, the way replies come back, the panel canvas and the play time check. A call reaches the
 * library at once, so its arguments can be read straight away, while its reply passes through the
 * dispatcher and lands in a later frame. That is why the tests look at the callbacks only after
 * running frames. Apart from the first test, which examines the start itself, they begin with
 * Started().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/sdk/tallow/TallowLoom.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/World.h"
#include "platform/testing/LogCapture.h"
#include "TallowFixture.h"

namespace tallow_test {
namespace {

using plat::android::JavaInstance;
using Vantor::TallowLoom;
using Vantor::TallowSDKLayer;

// Throws when the argument is missing or is not a string, so a wrong call fails the test instead
// of being read as something else.
std::string TextArg(const std::vector<Value>& args, size_t i) { return std::get<std::string>(args.at(i)); }

TEST_F(TallowTest, InitMakesTheDispatcherAndThePersistentObjectBeforeCallingTheLibrary) {
  eng::testing::LogCapture log;
  lib.Answer("init", 4, "");
  bool loomBeforeCall = false, objectBeforeCall = false;
  // Looks at the scene from inside the library call, the only moment that shows what existed
  // before it. Answer has to come first, as it puts "init" into the library.
  lib.library->FindMethod("init")->handler = [&](const std::vector<Value>&) {
    loomBeforeCall = TallowLoom::ins() != nullptr;
    objectBeforeCall = eng::FindObject(TallowSDKLayer::kObjectName) != nullptr;
    return Value{};
  };
  std::vector<bool> verdicts;
  layer().InitSDK(kAppId, [&](bool v) { verdicts.push_back(v); });
  EXPECT_TRUE(loomBeforeCall);
  EXPECT_TRUE(objectBeforeCall);
  const auto& args = lib.ArgsOf("init");
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(TextArg(args, 0), kAppId);
  EXPECT_EQ(std::get<int32_t>(args[1]), 1);
  for (int i : {2, 3}) EXPECT_EQ(std::get<std::shared_ptr<JavaInstance>>(args[i]).get(), &activity) << i;
  // Index 4 is the callback proxy, the same position that the scripted answer above names.
  EXPECT_EQ(std::get<std::shared_ptr<JavaInstance>>(args[4])->className(), TallowSDKLayer::kApiCallbackInterface);
  EXPECT_TRUE(verdicts.empty()) << "the answer comes through the dispatcher, in a later frame";
  host.Frames(2);
  EXPECT_EQ(verdicts, std::vector<bool>{true});
  EXPECT_TRUE(log.Contains("初始化成功"));

  eng::SceneObject* object = eng::FindObject(TallowSDKLayer::kObjectName);
  ASSERT_NE(object, nullptr);
  // The manager found through the layer is the component on the persistent object, not a second
  // one elsewhere.
  EXPECT_EQ(layer().manager(), object->GetComponent<Vantor::TallowSDKManager>());
  EXPECT_FALSE(canvas().shown()) << "the panels wait for LoginUI";

  // A second start keeps the one object; a refused start answers false with the library's message logged.
  lib.Answer("init", 4, "no network", 7);
  layer().InitSDK(kAppId, [&](bool v) { verdicts.push_back(v); });
  host.Frames(2);
  EXPECT_EQ(verdicts, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Contains("no network"));
  // The second start found the first one's object and dispatcher and made no others.
  EXPECT_EQ(host.engine().world().FindObjectsOfType<Vantor::TallowSDKManager>().size(), 1u);
  EXPECT_EQ(host.engine().world().FindObjectsOfType<TallowLoom>().size(), 1u);
}

TEST_F(TallowTest, LibraryCallsPassTheirArgumentsInTheLibrarysOrder) {
  Started();
  lib.Answer("verifyRealName", 2, "");
  lib.Answer("pay", 3, "");
  lib.Answer("getSMS", 1, "");
  lib.Answer("login", 2, R"({"access_token":"t"})");
  // The layer takes the number first and the name second, while the library wants them the other
  // way round. Both are strings, so a mix-up would compile. The callbacks may be null.
  layer().VerifyRealName("110105199003071239", "张三", nullptr, nullptr);
  const auto& verify = lib.ArgsOf("verifyRealName");
  ASSERT_EQ(verify.size(), 3u);
  EXPECT_EQ(TextArg(verify, 0), "张三") << "the name comes first";
  EXPECT_EQ(TextArg(verify, 1), "110105199003071239");

  // The callback stands before the order id here, but the library gets the order id at index 2 and
  // the proxy last.
  layer().Pay("crystal_60", 2, nullptr, "ORD-1");
  const auto& pay = lib.ArgsOf("pay");
  ASSERT_EQ(pay.size(), 4u);
  EXPECT_EQ(TextArg(pay, 0), "crystal_60");
  EXPECT_EQ(std::get<int32_t>(pay[1]), 2);
  EXPECT_EQ(TextArg(pay, 2), "ORD-1");

  layer().GetSms("13800138000", nullptr, nullptr);
  EXPECT_EQ(TextArg(lib.ArgsOf("getSMS"), 0), "13800138000");
  layer().Login("13800138000", "1234", nullptr, nullptr);
  EXPECT_EQ(TextArg(lib.ArgsOf("login"), 1), "1234");
}

TEST_F(TallowTest, PayFailuresAreLoggedWithTheirCodeAndAnswerFalse) {
  Started();
  eng::testing::LogCapture log;
  std::vector<bool> results;
  lib.Answer("pay", 3, "余额不足", 5);
  layer().Pay("p", 1, [&](bool ok) { results.push_back(ok); }, "o");
  // Scripted anew before the first reply has been delivered. The first call still ends in code 5,
  // so a reply is fixed when the call is made, and the two callbacks run in call order.
  lib.Answer("pay", 3, "");
  layer().Pay("p", 1, [&](bool ok) { results.push_back(ok); }, "o");
  host.Frames(2);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_TRUE(log.Contains("[TWSDK Pay] code: 5 message: 余额不足"));

  // A library that refuses the call fails it in a later frame.
  lib.library->RemoveMethod("pay");
  layer().Pay("p", 1, [&](bool ok) { results.push_back(ok); }, "o");
  // Nothing is added inside the call itself: the caller sees a refused call just as it sees a
  // failed reply, from a later frame.
  EXPECT_EQ(results.size(), 2u);
  host.Frames(2);
  EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
}

TEST_F(TallowTest, ThePanelCanvasRendersOnTheUICameraAndFollowsTheOrientationInTheNextFrame) {
  Started();
  host.Turn(eng::ScreenOrientation::Portrait);
  OpenLogin();
  ASSERT_TRUE(canvas().shown());
  EXPECT_TRUE(Shown(login()));
  eng::ui::Canvas& c = *canvas().canvas;
  EXPECT_EQ(c.renderMode, eng::ui::RenderMode::ScreenSpaceCamera);
  // The camera the fixture placed under "SharedObject".
  EXPECT_EQ(c.worldCamera.get(), uiCamera);
  EXPECT_FLOAT_EQ(c.planeDistance, 10.0f);
  EXPECT_EQ(c.sortingLayerName, "UI");
  EXPECT_EQ(canvas().CanvasScaler->referenceResolution, eng::Vector2(1080, 1920));

  host.Turn(eng::ScreenOrientation::LandscapeLeft);
  // Still the portrait size: the canvas notices the turn only when its next frame runs.
  EXPECT_EQ(canvas().CanvasScaler->referenceResolution, eng::Vector2(1080, 1920));
  host.Frame();
  EXPECT_EQ(canvas().curOrientation, eng::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(canvas().CanvasScaler->referenceResolution, eng::Vector2(1920, 1080));

  // Values that are neither change nothing; upside down is portrait again.
  host.Turn(eng::ScreenOrientation::AutoRotation);
  // AutoRotation names no actual side, so the landscape size of the last turn stays.
  host.Frame();
  EXPECT_EQ(canvas().CanvasScaler->referenceResolution, eng::Vector2(1920, 1080));
  host.Turn(eng::ScreenOrientation::PortraitUpsideDown);
  host.Frame();
  EXPECT_EQ(canvas().CanvasScaler->referenceResolution, eng::Vector2(1080, 1920));
}

TEST_F(TallowTest, ThePlayTimeCheckRunsEveryMinuteAndOnly1013ShowsTheAlertThatQuits) {
  Started();
  lib.Answer("checkCanPlay", 0, "blocked", 1012);
  // Started() has used two frames already; 59.5 s more still ends short of the minute.
  host.Seconds(59.5);
  EXPECT_EQ(lib.Count("checkCanPlay"), 0u) << "the first check comes 60 s after start";
  host.Seconds(1);
  EXPECT_EQ(lib.Count("checkCanPlay"), 1u);
  host.Frames(3);
  EXPECT_FALSE(canvas().shown()) << "other codes show nothing";

  lib.Answer("checkCanPlay", 0, "time over", 1013);
  // The total is now about 120.5 s, just past the second check at 120 s.
  host.Seconds(60);
  EXPECT_EQ(lib.Count("checkCanPlay"), 2u);
  host.Frames(3);
  ASSERT_TRUE(canvas().shown());
  Vantor::Tallow::Alert& alert = *canvas().alert;
  ASSERT_TRUE(Shown(alert));
  EXPECT_EQ(alert.content->text(), "未成年游戏时间限制");
  // Showing the alert does not quit; only its button does.
  EXPECT_FALSE(eng::Application::isQuitting());
  alert.Confirm();
  EXPECT_TRUE(eng::Application::isQuitting());
}

TEST_F(TallowTest, ThePlayTimeCheckStopsWithItsObject) {
  Started();
  lib.Answer("checkCanPlay", 0, "");
  host.Seconds(60.5);
  // One check has run, which proves the timer was working before its object goes.
  EXPECT_EQ(lib.Count("checkCanPlay"), 1u);
  eng::Destroy(layer().manager()->sceneObject());
  host.Frame();
  // Long enough for two more checks if the timer had outlived the object.
  host.Seconds(120);
  EXPECT_EQ(lib.Count("checkCanPlay"), 1u);
}

}  // namespace
}  // namespace tallow_test
