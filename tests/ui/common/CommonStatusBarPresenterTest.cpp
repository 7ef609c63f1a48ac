/*
 * Checks the status bar's clock and battery display against a fake device and a fake clock.
 * StatusBarWorld sets the device values, registers the layouts and a battery atlas, then lets the
 * screen controller create the bar, which shows its values at once. After that, changes on the
 * device reach the view through fixed steps or through direct calls to the update methods. The
 * sprite arrives only with a frame, so Shown() runs one before it reads the image.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/app/BuiltIn.h"
#include "core/app/VM.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/Host.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/layouts/ScreenLayouts.h"
#include "ui/screens/UIController.h"

namespace {

using plat::device::BatteryStatus;
using Vantor::CommonStatusBarPresenter;

// The screen controller's display from its template, bound to a VM with a fixed-step root, so the bar is
// made as at start-up; the battery atlas holds every sprite of the table.
struct StatusBarWorld {
  // The level, status and time are set before the bar exists because it reads them while it is
  // being made.
  explicit StatusBarWorld(float level = 0.5f, BatteryStatus status = BatteryStatus::Discharging) {
    host.device().level = level;
    host.device().status = status;
    SetLocal(9, 5);
    Vantor::layouts::RegisterScreenLayouts(host.engine().Service<eng::PrefabRegistry>());
    auto texture = std::make_shared<eng::Texture2D>(4, 4);
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    for (const char* kind : {"battery_", "battery_charging_"})
      for (const char* step : {"20", "30", "50", "60", "80", "90", "full"}) {
        // Two kinds with seven steps each make 14 sprites; the alert sprite below is the fifteenth
        // and has no charging variant.
        sprites.push_back(eng::Sprite::Create(texture));
        sprites.back()->SetName(std::string(kind) + step);
      }
    sprites.push_back(eng::Sprite::Create(texture));
    sprites.back()->SetName("Battery_Alert");  // names are compared lower-cased
    host.AddTestAsset(CommonStatusBarPresenter::kBatteryAtlasPath,
                      std::make_shared<eng::SpriteAtlas>("UIBattery", texture, sprites));

    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    eng::SceneObject& fixedObject = eng::CreateObject("FixedUpdater", &vm->transform());
    auto& fixed = fixedObject.AddComponent<Vantor::UIRootFixedBehaviour>();
    fixed.SetVm(vm);
    // This must be set before the controller's Init, as the bar is made as a child of the
    // fixed-step root.
    vm->fixedUpdater = &fixed;
    eng::SceneObject* display = Vantor::InstantiateBuiltIn(Vantor::layouts::kSingleDisplayPath);
    controller = display->GetComponent<Vantor::UIController>();
    controller->Init(*vm);
    // Taken after Init, which is what creates the bar.
    bar = controller->statusBar();
  }

  void SetLocal(int h, int m) {
    using namespace std::chrono;
    // The date is arbitrary; the bar shows only hours and minutes.
    host.clock().SetLocalTime(sys_days{2024y / 5 / 17} + hours(h) + minutes(m));
  }
  Vantor::CommonStatusBarView& view() { return *controller->statusBarView(); }
  std::string Clock() { return view().m_CurrentTime->text(); }
  std::string Percent() { return view().m_BatteryText->text(); }
  // The sprite shown once the atlas has arrived (empty while none).
  std::string Shown() {
    host.Frame();
    eng::Sprite* s = view().m_BatteryImage.m_Image->sprite();
    return s ? s->name() : "";
  }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::UIController* controller = nullptr;
  CommonStatusBarPresenter* bar = nullptr;
};

TEST(CommonStatusBar, MadeUnderTheFixedRootWithItsViewAndShowsAtOnce) {
  StatusBarWorld w(0.44f, BatteryStatus::Discharging);
  ASSERT_NE(w.bar, nullptr);
  EXPECT_EQ(w.bar->parent(), w.vm->fixedUpdater.get());
  EXPECT_EQ(w.bar->view(), w.controller->statusBarView());
  EXPECT_EQ(w.view().parent(), w.bar);
  // Hours and minutes are padded to two digits, so 9:05 reads "09:05".
  EXPECT_EQ(w.Clock(), "09:05");
  EXPECT_EQ(w.Percent(), "44%");
  EXPECT_EQ(w.bar->batterySprite, "battery_50");
  EXPECT_EQ(w.Shown(), "battery_50");
}

TEST(CommonStatusBar, BatteryLevelsAndStates) {
  struct Case {
    float level;
    BatteryStatus status;
    const char* sprite;
    const char* text;
  };
  // The alert sprite is the same whether charging or not, and NotCharging uses the plain sprites
  // just as Discharging does.
  const std::vector<Case> cases = {
      {0.02f, BatteryStatus::Discharging, "battery_alert", "2%"},
      {0.02f, BatteryStatus::Charging, "battery_alert", "2%"},
      {0.03f, BatteryStatus::Discharging, "battery_20", "3%"},
      {0.24f, BatteryStatus::Charging, "battery_charging_20", "24%"},
      {0.25f, BatteryStatus::Discharging, "battery_30", "25%"},
      {0.44f, BatteryStatus::NotCharging, "battery_50", "44%"},
      {0.125f, BatteryStatus::Discharging, "battery_20", "12%"},  // a half goes to the even neighbour
      {0.625f, BatteryStatus::Charging, "battery_charging_80", "62%"},
      {0.99f, BatteryStatus::Unknown, "battery_90", "99%"},
      {1.0f, BatteryStatus::Discharging, "battery_full", "100%"},
      {0.97f, BatteryStatus::Full, "battery_charging_full", "100%"},  // full counts as charging and 100
  };
  for (const Case& c : cases) {
    StatusBarWorld w(c.level, c.status);
    EXPECT_EQ(w.Percent(), c.text) << c.level;
    EXPECT_EQ(w.bar->batterySprite, c.sprite) << c.level;
    // The bar keeps the lower-case name it asked for, while the image reports the atlas's own
    // spelling; only the alert sprite differs between the two.
    EXPECT_EQ(w.Shown(), c.sprite == std::string("battery_alert") ? "Battery_Alert" : c.sprite) << c.level;
  }
}

TEST(CommonStatusBar, SpriteBoundaries) {
  struct Case {
    int level;
    const char* discharging;
    const char* charging;
  };
  // The rows sit on both sides of each threshold: 44 still gives the 50 sprite and 45 the 60 one.
  // The number in a name is not a rounded level, since everything from 55 to 74 gives the 80
  // sprite. Values below 0 and above 100 fall into the first and last band.
  const std::vector<Case> cases = {
      {-1, "battery_alert", "battery_alert"},  {2, "battery_alert", "battery_alert"},
      {3, "battery_20", "battery_charging_20"}, {24, "battery_20", "battery_charging_20"},
      {25, "battery_30", "battery_charging_30"}, {34, "battery_30", "battery_charging_30"},
      {35, "battery_50", "battery_charging_50"}, {44, "battery_50", "battery_charging_50"},
      {45, "battery_60", "battery_charging_60"}, {54, "battery_60", "battery_charging_60"},
      {55, "battery_80", "battery_charging_80"}, {74, "battery_80", "battery_charging_80"},
      {75, "battery_90", "battery_charging_90"}, {99, "battery_90", "battery_charging_90"},
      {100, "battery_full", "battery_charging_full"}, {130, "battery_full", "battery_charging_full"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonStatusBarPresenter::GetBatterySprite(c.level, false), c.discharging) << c.level;
    EXPECT_EQ(CommonStatusBarPresenter::GetBatterySprite(c.level, true), c.charging) << c.level;
  }
}

TEST(CommonStatusBar, UnknownLevelHidesImageAndText) {
  StatusBarWorld w(-1.0f, BatteryStatus::Unknown);
  // A negative level means there is nothing to show: the image and text objects are switched off
  // and no sprite name is chosen, while the clock stays visible.
  EXPECT_FALSE(w.view().m_BatteryImage.m_Image->sceneObject().activeSelf());
  EXPECT_FALSE(w.view().m_BatteryText->sceneObject().activeSelf());
  EXPECT_TRUE(w.bar->batterySprite.empty());
  EXPECT_TRUE(w.view().m_CurrentTime->sceneObject().activeSelf());
}

TEST(CommonStatusBar, SpriteIsLoadedOnlyWhenItsNameChanges) {
  StatusBarWorld w(0.44f, BatteryStatus::Discharging);
  ASSERT_EQ(w.Shown(), "battery_50");
  // Another level with the same sprite leaves the image alone (a cleared image stays cleared).
  w.view().m_BatteryImage.m_Image->SetSprite(static_cast<eng::Sprite*>(nullptr));
  // 40 lies in the same band as 44 (35 to 44), so the text changes but the sprite name doesn't,
  // and no new load refills the cleared image.
  w.host.device().level = 0.40f;
  w.bar->UpdateBattery();
  EXPECT_EQ(w.Percent(), "40%");
  EXPECT_EQ(w.Shown(), "");
  // 60 lies in the band from 55 to 74, so the name changes and the sprite is loaded again.
  w.host.device().level = 0.60f;
  w.bar->UpdateBattery();
  EXPECT_EQ(w.bar->batterySprite, "battery_80");
  EXPECT_EQ(w.Shown(), "battery_80");
}

TEST(CommonStatusBar, ClockAndBatteryRefreshOnceAGatheredSecondOfFixedSteps) {
  StatusBarWorld w(0.44f, BatteryStatus::Discharging);
  w.SetLocal(23, 59);
  w.host.device().level = 0.81f;
  // A fixed step is 0.02 s, so 45 steps stay short of a second and the old values must still
  // stand.
  w.host.FixedSteps(45);  // 0.9 s
  EXPECT_EQ(w.Clock(), "09:05");
  EXPECT_EQ(w.Percent(), "44%");
  // 55 steps make 1.1 s: one refresh has happened and about 0.1 s is carried over.
  w.host.FixedSteps(10);  // past 1 s
  EXPECT_EQ(w.Clock(), "23:59");
  EXPECT_EQ(w.Percent(), "81%");
  // The remainder is kept: the next refresh comes a second later, not a second after the last step.
  w.SetLocal(0, 0);
  w.host.FixedSteps(40);  // 1.9 s in all, under a second since the refresh
  EXPECT_EQ(w.Clock(), "23:59");
  // If the remainder were dropped at each refresh, a count restarted late would drift; here 105
  // steps are 2.1 s and the second refresh is due at 2 s.
  w.host.FixedSteps(10);  // 2.1 s
  EXPECT_EQ(w.Clock(), "00:00");
  // A refresh takes the full second off the timer, so what is left stays from 0 up to, but not
  // including, 1.
  EXPECT_GE(w.bar->timer1, 0.0f);
  EXPECT_LT(w.bar->timer1, 1.0f);
}

TEST(CommonStatusBar, ClockIsTheDevicesLocalTime) {
  StatusBarWorld w;
  using namespace std::chrono;
  // 22:30 plus nine hours passes midnight and gives 07:30; minus five hours it gives 17:30.
  w.host.clock().SetUtcNow(sys_days{2024y / 5 / 17} + hours(22) + minutes(30));
  w.host.clock().SetUtcOffset(hours(9));
  // Called directly, so the new offset shows without waiting for a gathered second of fixed steps.
  w.bar->UpdateCurrentTime();
  EXPECT_EQ(w.Clock(), "07:30");
  w.host.clock().SetUtcOffset(-hours(5));
  w.bar->UpdateCurrentTime();
  EXPECT_EQ(w.Clock(), "17:30");
}

}  // namespace
