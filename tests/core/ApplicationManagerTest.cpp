/*
 * Checks what the application manager does to the engine's global state: frame rate, vertical
 * sync, loading priority, resolution and log. Each test starts its own host, and adding the
 * component wakes the manager, which registers itself as the instance and applies its defaults.
 * The tests first set a value that differs from the expected one, so that the change can be put
 * down to the manager. SetFPS and SetScreenResolution are static and are tested without an
 * instance.
 */
#include <gtest/gtest.h>

#include "core/app/ApplicationManager.h"
#include "core/korvet/BackButtonController.h"
#include "net/Serializer.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

using Vantor::ApplicationManager;

// Host options with the given screen size and everything else at its default.
eng::testing::HostOptions Screen(int w, int h) {
  eng::testing::HostOptions options;
  options.screen = {w, h};
  return options;
}

TEST(ApplicationManagerTest, WakeRecordsTheDeviceAndSetsTheDefaults) {
  eng::testing::Host host(Screen(1080, 1920));
  // Made before the manager, because waking up puts the exit entry on this controller.
  auto& back = eng::CreateObject("Systems").AddComponent<Korvet::BackButtonController>();
  // Set to 1 so that the 0 checked below must come from the manager.
  eng::Application::SetVSyncCount(1);
  auto& app = eng::CreateObject("ApplicationManager").AddComponent<ApplicationManager>();

  EXPECT_EQ(ApplicationManager::Instance(), &app);
  EXPECT_TRUE(host.log().Contains("Application Start."));
  EXPECT_EQ(app.GetDeviceScreenSize(), eng::Vector2(1080, 1920));
  // The base size does not follow the device, which is 1080 x 1920 here.
  EXPECT_EQ(app.GetBaseScreenSize(), eng::Vector2(720, 1280));
  EXPECT_FALSE(tw::settings().autoPlay);
  EXPECT_EQ(eng::Application::targetFrameRate(), 60);
  EXPECT_EQ(eng::Application::vSyncCount(), 0);
  EXPECT_TRUE(Vantor::Serializer::IsInitialized());

  // The exit entry is locked on the back-button stack; OnExitGame removes the newest entry.
  ASSERT_EQ(back.dataList().size(), 1u);
  EXPECT_TRUE(back.dataList()[0].isLock);
  // A second entry, on top of the locked one. OnExitGame takes this one away, so the count returns
  // to 1.
  back.AddAction(Korvet::BackButtonAction(&back, [] {}));
  app.OnExitGame();
  EXPECT_EQ(back.dataList().size(), 1u);

  // The device size stays what it was at wake.
  eng::Screen::SetResolution(300, 600, false);
  EXPECT_EQ(app.GetDeviceScreenSize(), eng::Vector2(1080, 1920));
  EXPECT_EQ(ApplicationManager::GetScreenSize(), eng::Vector2(300, 600));
}

// LOW runs first, so the HIGH row also shows that each setting is put back, not just left alone.
TEST(ApplicationManagerTest, SetFpsLowThenHigh) {
  eng::testing::Host host;
  struct Row {
    ApplicationManager::FPS fps;
    int frameRate;
    eng::ThreadPriority priority;
    int slice;
  };
  const Row rows[] = {{ApplicationManager::FPS::LOW, 30, eng::ThreadPriority::Normal, 6},
                      {ApplicationManager::FPS::HIGH, 60, eng::ThreadPriority::BelowNormal, 3}};
  for (const Row& row : rows) {
    // Switched on again for every row; otherwise the 0 from the row before would satisfy the
    // check.
    eng::Application::SetVSyncCount(1);
    ApplicationManager::SetFPS(row.fps);
    EXPECT_EQ(eng::Application::targetFrameRate(), row.frameRate);
    EXPECT_EQ(eng::Application::backgroundLoadingPriority(), row.priority);
    EXPECT_EQ(eng::Application::asyncUploadTimeSlice(), row.slice);
    EXPECT_EQ(eng::Application::vSyncCount(), 0);
  }
  // Any other value only switches vertical sync off.
  eng::Application::SetVSyncCount(1);
  ApplicationManager::SetFPS(static_cast<ApplicationManager::FPS>(45));
  // 45 is neither of the two values, so 60 and 3 are left over from the HIGH row.
  EXPECT_EQ(eng::Application::targetFrameRate(), 60);
  EXPECT_EQ(eng::Application::asyncUploadTimeSlice(), 3);
  EXPECT_EQ(eng::Application::vSyncCount(), 0);
}

// The screen is resized by the ratio, then the ratio is applied once more to the new size for the
// stored and logged numbers.
TEST(ApplicationManagerTest, SetScreenResolutionFitsTheBaseSize) {
  eng::testing::Host host(Screen(1080, 1920));
  // max(720 / 1080, 1280 / 1920) = 2/3: 720 x 1280, not full screen.
  ApplicationManager::SetScreenResolution(720, 1280, 1.0f);
  EXPECT_EQ(eng::Screen::width(), 720);
  EXPECT_EQ(eng::Screen::height(), 1280);
  EXPECT_FALSE(eng::Screen::fullScreen());
  // The logged and stored size is the scale times the size read after the change.
  EXPECT_TRUE(host.log().Contains("width480 height853"));
  // 720 * 2/3 is 480 and 1280 * 2/3 is 853.33, stored as 853.
  EXPECT_EQ(ApplicationManager::screenWidth, 480);
  EXPECT_EQ(ApplicationManager::screenHeight, 853);

  // A screen without a size is left alone.
  host.engine().screen().SetSize(0, 0);
  ApplicationManager::SetScreenResolution(720, 1280, 1.0f);
  EXPECT_EQ(eng::Screen::width(), 0);
  // The stored size still comes from the first call: with a width of 0 the ratio can't be formed,
  // and nothing is written.
  EXPECT_EQ(ApplicationManager::screenWidth, 480);
}

TEST(ApplicationManagerTest, NoticesAreLogged) {
  eng::testing::Host host;
  auto& app = eng::CreateObject("ApplicationManager").AddComponent<ApplicationManager>();
  // One frame passes before the notice, so the manager has started by then.
  host.Frame();
  host.Pause(true);
  EXPECT_TRUE(host.log().Contains("OnApplicationPause !!! pauseStatus=True"));
  host.Pause(false);
  EXPECT_TRUE(host.log().Contains("OnApplicationPause !!! pauseStatus=False"));
  eng::Destroy(app.sceneObject());
  // Destroy only marks the object; the teardown that logs the end runs in this frame.
  host.Frame();
  EXPECT_TRUE(host.log().Contains("Application End."));
  // Destroying the manager is not a quit, so this notice must be absent.
  EXPECT_FALSE(host.log().Contains("OnApplicationQuit !!!"));
}

TEST(ApplicationManagerTest, QuitIsLogged) {
  eng::testing::Host host;
  eng::CreateObject("ApplicationManager").AddComponent<ApplicationManager>();
  host.Frame();
  host.Quit();
  EXPECT_TRUE(host.log().Contains("OnApplicationQuit !!!"));
}

// The second manager finds the instance taken. It neither replaces the first nor logs a start, so
// the message is counted once.
TEST(ApplicationManagerTest, ASecondManagerRemovesItself) {
  eng::testing::Host host;
  auto& first = eng::CreateObject("ApplicationManager").AddComponent<ApplicationManager>();
  eng::CreateObject("ApplicationManager").AddComponent<ApplicationManager>();
  host.Frame();
  EXPECT_EQ(ApplicationManager::Instance(), &first);
  EXPECT_EQ(host.log().Count("Application Start."), 1u);
}

}  // namespace
