/*
 * Checks what the title's account reset does with and without a started SDK. ResetWorld stores
 * credentials, sets up HTTP against a fake server and, when asked, starts the SDK over a scripted
 * activity; PressReset then opens the title, counts its log-out events and presses the button. The
 * tests compare that count and the select state at chosen times. The SDK objects are singletons,
 * so the world clears them when it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/korvet/CoroutineObject.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/BridgeHandler.h"
#include "features/sdk/SDKBridge.h"
#include "features/sdk/SDKManager.h"
#include "features/sdk/SdkLayouts.h"
#include "features/title/TitleScreenWorld.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/testing/FakeWebTransport.h"

namespace title_screen_test {
namespace {

constexpr const char* kBase = "http://127.0.0.1:8080/";

// The title screen over the HTTP facade and a fake server, with stored credentials and a display id; with
// `bridge`, the shipped channel has started and its logout stays silent (the channel has none).
struct ResetWorld {
  explicit ResetWorld(bool bridge) {
    std::ofstream(w.dir / "Settings" / "SDKSettings.json")
        << R"({"sdkType": ")" << (bridge ? "Bridge" : "None") << R"("})";
    // The coroutine object has to exist before InitSDK is started on its instance further down.
    CoroutineObject::Create();
    Vantor::Serializer::RegistResolver();
    Vantor::HttpManager::SetHostUrl(std::string(kBase));
    w.vm->httpManager = Vantor::MakeNode<Vantor::HttpManager>(*w.vm, &w.vm->transform(), Korvet::nsLanguageType::JAPANESE);
    w.host.web().Route("*", std::string(kBase) + "*",
                       [](const plat::web::FakeRequest&) { return plat::web::FakeReply::Text(200, ""); });
    Vantor::PlayerPrefsController::SaveAuthData(Vantor::AuthData("uuid-1", "pw-1"));
    Vantor::PlayerPrefsController::SavePlayerDisplayId(4242);
    if (bridge) {
      Vantor::layouts::RegisterSdkLayouts(TitleScreenWorld::registry());
      // The replies are scripted before InitSDK starts. Init is answered through OnSdkInitResult
      // with code 0, and the wait below runs until the manager reports that it is initialised.
      auto& activity = w.host.activity();
      activity.On("getGameCode").Returns(std::string("G-7"));
      activity.On("getChannelCode").Returns(std::string("DOR"));
      activity.On("getChannel18").Returns(std::string("18"));
      activity.On("Init").Reply("OnSdkInitResult", R"({"code":0})");
      activity.On("HasLogout").Returns(false);
      CoroutineObject::Instance()->StartCoroutine(Vantor::SDKManager::Instance().InitSDK([] {}));
      w.host.RunUntil([] { return Vantor::SDKManager::IsInited(); }, 120);
    }
  }
  // Resets what would outlive the world: the stored credentials, the host URL and the three SDK
  // singletons. A started SDK left behind would break the test that needs IsInited to be false.
  // The body runs before the member w is destroyed.
  ~ResetWorld() {
    Vantor::PlayerPrefsController::DeleteAuthData();
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    Vantor::SDKManager::Instance().OnDestroy();
    Vantor::BridgeHandler::Instance().OnDestroy();
    Vantor::SDKBridge::Instance().OnDestroy();
  }

  TitlePresenter& PressReset() {
    TitlePresenter& screen = w.OpenToSelect();
    // The listener is added before the press, because without an SDK the event comes within the
    // two frames run here.
    screen.onLogOut().AddListener([this] { ++logOuts; });
    screen.view()->OnPressResetAuthData();
    w.host.Frames(2);
    return screen;
  }

  TitleScreenWorld w;
  int logOuts = 0;
};

TEST(TitleScreenReset, WithoutAStartedSdkTheAccountIsDroppedAndTheLogOutIsAtOnce) {
  ResetWorld r(false);
  ASSERT_FALSE(Vantor::SDKManager::IsInited());
  TitlePresenter& screen = r.PressReset();
  EXPECT_EQ(r.logOuts, 1);
  EXPECT_EQ(screen.selectStateValue(), static_cast<int>(State::WaitStart));
  EXPECT_FALSE(Vantor::PlayerPrefsController::LoadAuthData().has_value());
  EXPECT_EQ(Vantor::PlayerPrefsController::GetPlayerDisplayId(), 0);
  // More frames must not raise the event a second time.
  r.w.host.Frames(10);
  EXPECT_EQ(r.logOuts, 1);
}

TEST(TitleScreenReset, ASilentChannelLogoutStillGoesOnAfterFiveSeconds) {
  ResetWorld r(true);
  ASSERT_TRUE(Vantor::SDKManager::IsInited()) << static_cast<int>(Vantor::SDKManager::GetInitStatus()) << " "
                                              << static_cast<int>(Vantor::SDKManager::GetCurrentSdkType());
  TitlePresenter& screen = r.PressReset();
  // The credentials go at the press and do not wait for the channel's answer.
  EXPECT_FALSE(Vantor::PlayerPrefsController::LoadAuthData().has_value());
  // After 4.5 seconds the five-second wait is still running; one more second makes 5.5 and passes
  // it.
  r.w.host.Seconds(4.5);
  EXPECT_EQ(r.logOuts, 0);
  EXPECT_EQ(screen.selectStateValue(), static_cast<int>(State::ResetAuthData));
  r.w.host.Seconds(1);
  EXPECT_EQ(r.logOuts, 1);
  EXPECT_EQ(screen.selectStateValue(), static_cast<int>(State::WaitStart));
  // Longer than another full wait, so a repeated timer would show up as a second event.
  r.w.host.Seconds(6);
  EXPECT_EQ(r.logOuts, 1);
}

TEST(TitleScreenReset, AScreenGoneBeforeTheWaitEndsRaisesNothing) {
  ResetWorld r(true);
  ASSERT_TRUE(Vantor::SDKManager::IsInited());
  TitlePresenter& screen = r.PressReset();
  screen.Close(true);
  // Six seconds pass the point where the wait would have ended, so a count of 0 shows that closing
  // cancelled the event.
  r.w.host.Seconds(6);
  EXPECT_EQ(r.logOuts, 0);
}

}  // namespace
}  // namespace title_screen_test
