/*
 * Follows the player's local settings from loading through editing to saving and notification. The
 * manager hands out a copy, the caller edits it and gives it back through ApplyConfig, and a
 * changed copy is adopted, stored and replaced by a new one for the next reader. A notify scope
 * opened around the edit compares the configuration at its end and tells the hub which records
 * differ. Pointer comparisons show which object is held, value comparisons what is in it, and both
 * matter here. Each test that loads or stores settings makes its own Host first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "data/player/PlayerLocalDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::PlayerLocalDataManager;
using Vantor::PlayerPrefsController;
using Vantor::SubscriptionManager;
namespace local = Vantor::PlayerLocalData;
using Scope = local::Config::Notify;

// Looks into the key-value store directly, so a test can tell a value that was really stored from
// one that loading would supply anyway.
plat::prefs::KeyValueStore& Plain() { return plat::prefs::KeyValueStore::Default(); }

// Records every notice of the hub in arrival order.
struct Listener {
  // One list across all three events, since the separate lists below cannot show how notices of
  // different kinds followed each other.
  std::vector<std::string> order;
  std::vector<SubscriptionManager::NotifySystemConfig> system;
  std::vector<SubscriptionManager::SoundConfig> sound;
  std::vector<SubscriptionManager::NotificationSetting> notification;
  // The handlers capture this, so a Listener must stay where it was built and must outlive the
  // last notice the hub sends.
  explicit Listener(SubscriptionManager& hub) {
    hub.onChangeSystemConfig.Add([this](const SubscriptionManager::NotifySystemConfig& n) {
      order.push_back("system");
      system.push_back(n);
    });
    hub.onChangeNotificationSetting.Add([this](const SubscriptionManager::NotificationSetting& n) {
      order.push_back("notification");
      notification.push_back(n);
    });
    hub.onChangeSoundConfig.Add([this](const SubscriptionManager::SoundConfig& s) {
      order.push_back("sound");
      sound.push_back(s);
    });
  }
};

TEST(PlayerLocalSettingsTest, FirstStartCopyHoldsTheDefaults) {
  eng::testing::Host host;
  PlayerLocalDataManager manager;
  const auto config = manager.GetConfig();
  // Stops the test here if any part is missing, because the lines below dereference all three
  // records.
  ASSERT_TRUE(config && config->systemConfig() && config->soundConfig() && config->notificationSetting());
  const local::SoundConfig& s = *config->soundConfig();
  EXPECT_EQ(s.masterVolume, 80);
  EXPECT_EQ(s.bgmVolume, 65);
  EXPECT_EQ(s.seVolume, 65);
  EXPECT_EQ(s.voiceVolume, 70);
  EXPECT_TRUE(s.enable);
  const local::NotificationSetting& n = *config->notificationSetting();
  EXPECT_TRUE(n.lobbyInvite && n.eventInformation && n.otherInformation);
  const local::SystemConfig& c = *config->systemConfig();
  EXPECT_EQ(c.targetDPI, 60);
  EXPECT_EQ(c.renderSetting, 1);
  EXPECT_EQ(c.power, 1);
  EXPECT_TRUE(c.dispGuide);
  EXPECT_TRUE(c.preloadBattleMemory);
  EXPECT_FALSE(c.autoAttack || c.useHD || c.premiumCardEffect || c.shortcutGacha || c.combatSpeed);
  // Holds only if the list is present and empty. Code that appends to it through the arrow
  // operator relies on it being present.
  EXPECT_EQ(manager.GetGachaProgressData()->showedNoticeCollaboGachaIds, std::vector<int32_t>{});

  // Readers share one copy, never the current records.
  EXPECT_EQ(manager.GetConfig(), config);
  EXPECT_NE(config, manager.m_Config);
  // The copy goes down to the nested records. If only the outer object were new, editing a copy
  // would change the current settings before they were applied.
  EXPECT_NE(config->systemConfig(), manager.m_Config->systemConfig());
  EXPECT_NE(manager.GetGachaProgressData(), manager.m_GachaProgress);
}

TEST(PlayerLocalSettingsTest, StartLoadsTheStoredSettings) {
  eng::testing::Host host;
  // The settings are stored before the manager exists, because its construction is what loads
  // them. Fields not named in the initializer keep their defaults.
  PlayerPrefsController::SaveSoundConfig(local::SoundConfig{.enable = false, .masterVolume = 30});
  PlayerPrefsController::SaveSystemConfig(local::SystemConfig{.combatSpeed = true});
  local::GachaProgressData gacha;
  gacha.showedNoticeCollaboGachaIds = std::vector<int32_t>{8, 9};
  gacha.Save();
  PlayerLocalDataManager manager;
  EXPECT_FALSE(manager.GetConfig()->soundConfig()->enable);
  EXPECT_EQ(manager.GetConfig()->soundConfig()->masterVolume, 30);
  EXPECT_TRUE(manager.GetConfig()->systemConfig()->combatSpeed);
  EXPECT_EQ(manager.GetGachaProgressData()->showedNoticeCollaboGachaIds, (std::vector<int32_t>{8, 9}));
}

TEST(PlayerLocalSettingsTest, ApplyingAnUnchangedCopyDoesNothing) {
  eng::testing::Host host;
  PlayerLocalDataManager manager;
  // Kept to show by pointer that neither the current configuration nor the readers' copy is
  // exchanged when nothing changed.
  const auto current = manager.m_Config;
  const auto copy = manager.GetConfig();
  manager.ApplyConfig(copy);
  EXPECT_TRUE(host.log().Contains("更新なし"));
  EXPECT_FALSE(host.log().Contains("更新があるので保存"));
  EXPECT_EQ(manager.GetConfig(), copy);
  EXPECT_EQ(manager.m_Config, current);
  for (const char* key : {"SYSTEM_CONFIG", "SOUND_CONFIG", "NOTIFICATION_SETTING"})
    EXPECT_FALSE(Plain().HasKey(key)) << key;

  const auto gacha = manager.GetGachaProgressData();
  manager.ApplyGachaProgressData(gacha);
  EXPECT_EQ(manager.GetGachaProgressData(), gacha);
  EXPECT_FALSE(Plain().HasKey("GACHA_PROGRESS_DATA"));
}

// The edited object itself becomes the current configuration, so after the apply the caller's
// pointer refers to live settings. Further edits must start from a new GetConfig, which is why the
// next copy has to differ in address and agree in value.
TEST(PlayerLocalSettingsTest, ApplyingAChangeAdoptsSavesAndRecopies) {
  eng::testing::Host host;
  PlayerLocalDataManager manager;
  const auto edited = manager.GetConfig();
  edited->systemConfig()->targetDPI = 80;
  manager.ApplyConfig(edited);
  EXPECT_TRUE(host.log().Contains("更新があるので保存"));
  EXPECT_EQ(manager.m_Config, edited);
  // The manager also keeps a direct pointer to the system record, which has to move along with the
  // adopted configuration.
  EXPECT_EQ(manager.m_SystemConfig, edited->systemConfig());
  const auto next = manager.GetConfig();
  EXPECT_NE(next, edited);
  EXPECT_NE(next->systemConfig(), edited->systemConfig());
  EXPECT_EQ(*next->systemConfig(), *edited->systemConfig());
  // All three records are stored, each flushed.
  EXPECT_EQ(PlayerPrefsController::LoadSystemConfig().targetDPI, 80);
  for (const char* key : {"SYSTEM_CONFIG", "SOUND_CONFIG", "NOTIFICATION_SETTING"})
    EXPECT_TRUE(Plain().HasKey(key)) << key;

  // Editing the new copy leaves the adopted configuration alone.
  next->systemConfig()->targetDPI = 10;
  EXPECT_EQ(manager.m_Config->systemConfig()->targetDPI, 80);

  const auto gacha = manager.GetGachaProgressData();
  // Edits the reader's copy in place; the manager takes it over only in the call that follows.
  gacha->showedNoticeCollaboGachaIds->push_back(42);
  manager.ApplyGachaProgressData(gacha);
  EXPECT_EQ(manager.m_GachaProgress, gacha);
  EXPECT_NE(manager.GetGachaProgressData(), gacha);
  EXPECT_EQ(PlayerPrefsController::LoadGachaProgressData().showedNoticeCollaboGachaIds, std::vector<int32_t>{42});
}

// The scope looks at the state at its end and does not count edits, and its notices have a fixed
// order. In the last case sound is edited first and system last, yet the notices arrive as system,
// notification, sound.
TEST(PlayerLocalSettingsTest, ScopeSendsOnlyTheChangedNoticesInOrder) {
  struct Case {
    const char* name;
    std::function<void(local::Config&)> edit;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"nothing", [](local::Config&) {}, {}},
      {"bgm only", [](local::Config& c) { c.soundConfig()->bgmVolume = 10; }, {"sound"}},
      {"speed only", [](local::Config& c) { c.systemConfig()->combatSpeed = true; }, {"system"}},
      {"invites only", [](local::Config& c) { c.notificationSetting()->lobbyInvite = false; }, {"notification"}},
      {"changed and back",
       [](local::Config& c) {
         // 65 is the default volume, so after these two steps the record equals what the scope saw
         // at its start.
         c.soundConfig()->seVolume = 1;
         c.soundConfig()->seVolume = 65;
       },
       {}},
      {"all three",
       [](local::Config& c) {
         c.soundConfig()->enable = false;
         c.notificationSetting()->otherInformation = false;
         c.systemConfig()->power = 0;
       },
       {"system", "notification", "sound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so the log count at the end of the loop covers this case alone.
    eng::testing::Host host;
    SubscriptionManager hub;
    Listener seen(hub);
    PlayerLocalDataManager manager;
    const auto copy = manager.GetConfig();
    {
      // Opened before the edit, so that it has the old values to compare with, and closed after
      // ApplyConfig, so that the records it sends are already the manager's current ones.
      Scope scope(hub, copy, true);
      c.edit(*copy);
      manager.ApplyConfig(copy);
    }
    EXPECT_EQ(seen.order, c.notices);
    for (const auto& n : seen.system) {
      EXPECT_TRUE(n.isInstant);
      EXPECT_EQ(n.config, manager.m_Config->systemConfig()) << "the notice carries the record now current";
    }
    for (const auto& s : seen.sound) EXPECT_EQ(s, manager.m_Config->soundConfig());
    // The log line must appear exactly when a sound notice went out, and never for the other
    // kinds.
    const bool sound = !seen.sound.empty();
    EXPECT_EQ(host.log().Count("サウンド設定更新"), sound ? 1u : 0u);
  }
}

TEST(PlayerLocalSettingsTest, ScopeDisposesOnceAndPassesInstantOn) {
  eng::testing::Host host;
  SubscriptionManager hub;
  Listener seen(hub);
  auto config = std::make_shared<local::Config>();
  config->Load();
  {
    Scope scope(hub, config, false);
    config->systemConfig()->autoAttack = true;
    // Sends the notice immediately. The end of the block must then stay silent, which the count of
    // one after it confirms.
    scope.Dispose();
    EXPECT_EQ(seen.order, std::vector<std::string>{"system"});
  }
  EXPECT_EQ(seen.order.size(), 1u) << "leaving the scope after Dispose sends nothing more";
  ASSERT_EQ(seen.system.size(), 1u);
  EXPECT_FALSE(seen.system[0].isInstant);
  EXPECT_EQ(host.log().Count("システム設定更新"), 1u);
}

// Only useHD and premiumCardEffect count as texture settings, and setting one back to its first
// value clears the result. The hub is declared before the scope, so it is still alive when the
// scope ends with targetDPI changed.
TEST(PlayerLocalSettingsTest, TextureChangeIsSeenOnlyWhileItDiffers) {
  eng::testing::Host host;
  SubscriptionManager hub;
  auto config = local::Config::Loaded();
  Scope scope(hub, config, true);
  EXPECT_FALSE(scope.IsModifiedTexture());
  config->systemConfig()->useHD = true;
  EXPECT_TRUE(scope.IsModifiedTexture());
  config->systemConfig()->useHD = false;
  EXPECT_FALSE(scope.IsModifiedTexture());
  config->systemConfig()->premiumCardEffect = true;
  EXPECT_TRUE(scope.IsModifiedTexture());
  // Restored first, so that the last check depends on targetDPI alone.
  config->systemConfig()->premiumCardEffect = false;
  config->systemConfig()->targetDPI = 100;
  EXPECT_FALSE(scope.IsModifiedTexture()) << "other display fields are not textures";
}

TEST(PlayerLocalSettingsTest, RenderPresets) {
  using RS = local::RenderSetting;
  struct Row {
    int32_t preset;
    int32_t renderSetting, power, targetDPI;
    bool useHD, premium, preload;
  };
  // The record before each preset: every field off its preset value, so an unset field shows.
  const local::SystemConfig before{.autoAttack = true,
                                   .dispGuide = false,
                                   .preloadBattleMemory = false,
                                   .renderSetting = 9,
                                   .power = 7,
                                   .targetDPI = 33,
                                   .useHD = false,
                                   .premiumCardEffect = true,
                                   .shortcutGacha = true,
                                   .combatSpeed = true};
  // Presets 2, 1 and 0 each set six fields; 3 and -1 match no preset and leave the record as it
  // was. Preset 1 takes 9, 7, 33 to 1, 1, 60, turns premium off and preloading on, which gives the
  // same six values as a first start.
  const Row rows[] = {
      {2, 2, 1, 100, true, true, true},  {1, 1, 1, 60, false, false, true},  {0, 0, 0, 20, false, false, false},
      {3, 9, 7, 33, false, true, false}, {-1, 9, 7, 33, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.preset);
    // A copy for each row, so a preset that sets nothing cannot pass on values left by the one
    // before.
    local::SystemConfig c = before;
    local::SystemConfigUtility::SetupByRenderSetting(c, static_cast<RS>(row.preset));
    EXPECT_EQ(c.renderSetting, row.renderSetting);
    EXPECT_EQ(c.power, row.power);
    EXPECT_EQ(c.targetDPI, row.targetDPI);
    EXPECT_EQ(c.useHD, row.useHD);
    EXPECT_EQ(c.premiumCardEffect, row.premium);
    EXPECT_EQ(c.preloadBattleMemory, row.preload);
    // Never touched by a preset.
    EXPECT_TRUE(c.autoAttack);
    EXPECT_FALSE(c.dispGuide);
    EXPECT_TRUE(c.shortcutGacha);
    EXPECT_TRUE(c.combatSpeed);
  }
}

// Each edit changes one field away from its default, such as 60 to 61, so a field left out of the
// checksum fails under its own index. A new settings field needs an entry here, with a value that
// is not its default.
TEST(PlayerLocalSettingsTest, EveryFieldChangesTheChecksum) {
  const std::vector<std::function<void(local::Config&)>> edits = {
      [](local::Config& c) { c.systemConfig()->autoAttack = true; },
      [](local::Config& c) { c.systemConfig()->dispGuide = false; },
      [](local::Config& c) { c.systemConfig()->preloadBattleMemory = false; },
      [](local::Config& c) { c.systemConfig()->renderSetting = 2; },
      [](local::Config& c) { c.systemConfig()->power = 0; },
      [](local::Config& c) { c.systemConfig()->targetDPI = 61; },
      [](local::Config& c) { c.systemConfig()->useHD = true; },
      [](local::Config& c) { c.systemConfig()->premiumCardEffect = true; },
      [](local::Config& c) { c.systemConfig()->shortcutGacha = true; },
      [](local::Config& c) { c.systemConfig()->combatSpeed = true; },
      [](local::Config& c) { c.soundConfig()->enable = false; },
      [](local::Config& c) { c.soundConfig()->masterVolume = 81; },
      [](local::Config& c) { c.soundConfig()->bgmVolume = 64; },
      [](local::Config& c) { c.soundConfig()->seVolume = 0; },
      [](local::Config& c) { c.soundConfig()->voiceVolume = 100; },
      [](local::Config& c) { c.notificationSetting()->lobbyInvite = false; },
      [](local::Config& c) { c.notificationSetting()->eventInformation = false; },
      [](local::Config& c) { c.notificationSetting()->otherInformation = false; },
  };
  // Builds new records on every call. The configuration holds them by shared pointer, so copying
  // one object would let an edit reach the others and the base value would no longer fit.
  auto fresh = [] {
    local::Config c;
    c.m_SystemConfig = std::make_shared<local::SystemConfig>();
    c.m_SoundConfig = std::make_shared<local::SoundConfig>();
    c.m_NotificationSetting = std::make_shared<local::NotificationSetting>();
    return c;
  };
  // The second argument is the same in every call, which is what makes the results comparable.
  const uint32_t base = Korvet::CalcCRC(fresh(), 0);
  EXPECT_EQ(Korvet::CalcCRC(fresh(), 0), base) << "equal values, equal checksums";
  for (size_t i = 0; i < edits.size(); ++i) {
    local::Config c = fresh();
    edits[i](c);
    EXPECT_NE(Korvet::CalcCRC(c, 0), base) << "edit " << i;
  }
}

TEST(PlayerLocalSettingsTest, NotifyAllSendsTheCurrentRecordsAfterAnApply) {
  eng::testing::Host host;
  SubscriptionManager hub;
  PlayerLocalDataManager manager;
  const auto edited = manager.GetConfig();
  edited->soundConfig()->voiceVolume = 5;
  manager.ApplyConfig(edited);
  // Attached only after the apply, so everything it records comes from NotifyAll.
  Listener seen(hub);
  manager.NotifyAll(hub);
  EXPECT_EQ(seen.order, (std::vector<std::string>{"system", "notification", "sound"}));
  ASSERT_EQ(seen.sound.size(), 1u);
  // The adopted object is the one sent, not the copy kept for readers.
  EXPECT_EQ(seen.sound[0], edited->soundConfig());
  EXPECT_TRUE(seen.system[0].isInstant);
}

}  // namespace
