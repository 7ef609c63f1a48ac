/*
 * Opens the settings screen over an empty store and drives it through its controls, or through the
 * presenter's own methods, to check what each edit does at once and what waits for the close. An
 * edit changes the config shared with the local data manager and raises a notice on the
 * subscription hub, where the fixture counts it. Only the close or a kill writes the store, and
 * only if something differs from the opening; it then publishes again, the system part as an
 * instant notice. The toast about textures, the sound volumes and the time scale are followed
 * along the same path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/home/menu/MenuWorld.h"
#include "platform/engine/core/Time.h"
#include "platform/services/prefs/KeyValueStore.h"

namespace {

using Vantor::ConfigPresenter;
using Vantor::ConfigView;
using Vantor::UIType;
using From = ConfigPresenter::ActivateFrom;
using Toggle = Vantor::UIEvent::ConfigToggleType;
using Render = Vantor::UIEvent::RenderSetting;
using PlayerType = Vantor::SoundManager::PlayerType;

// Keeps the cue names in the order of the calls and does not pass them on to the real player.
class RecordingSound : public Vantor::SoundManager {
 public:
  using SoundManager::SoundManager;
  void PlaySe(const std::string& name) override { played.push_back(name); }
  std::vector<std::string> played;
};

// One key for each part of the config: system, sound and notifications. The fixture clears them
// before a test and looks for them to learn whether a save took place.
const char* const kStoredKeys[] = {"SYSTEM_CONFIG", "SOUND_CONFIG", "NOTIFICATION_SETTING"};

// Settings from an empty store, the hub's notices recorded and the sound notices applied to the players as
// the client does.
struct ConfigWorld : menu_test::MenuWorld {
  ConfigWorld() {
    // The default store outlives a single test, so values saved by an earlier one must go first.
    // This has to come before the data manager is made, because a new manager reads the stored
    // values.
    for (const char* key : kStoredKeys) store().DeleteKey(key);
    vm->playerLocalData = local = std::make_shared<Vantor::PlayerLocalDataManager>();
    sound = Vantor::MakeNode<RecordingSound>(*vm, &vm->transform());
    vm->soundManager = sound;
    sound->Initialize();
    texts->texts = {{"Config_TextureSettingAlertTitle", "画質設定"}, {"Config_TextureSettingAlert", "再読み込み後"},
                    {"Config_Resolution", "解像度"}, {"Common_Close", "閉じる"}};
    // Connected before any presenter is opened, so a notice raised during the opening would be
    // counted too; the first test relies on that to show there is none.
    auto& hub = *vm->subscription;
    hub.onChangeSystemConfig.Add([this](const Vantor::SubscriptionManager::NotifySystemConfig& n) {
      systemNotices.push_back(n.isInstant);
    });
    hub.onChangeSoundConfig.Add([this](const Vantor::SubscriptionManager::SoundConfig& c) {
      ++soundNotices;
      // Passes the volumes on only while the sound node still exists.
      if (RecordingSound* s = sound.get()) s->UpdateVolume(c);
    });
    hub.onChangeNotificationSetting.Add([this](const Vantor::SubscriptionManager::NotificationSetting&) {
      ++notificationNotices;
    });
    // The time scale is global to the engine and the combat speed toggle changes it, so it is set
    // back both here and in the destructor.
    eng::Time::SetTimeScale(1.0f);
  }
  ~ConfigWorld() { eng::Time::SetTimeScale(1.0f); }

  static plat::prefs::KeyValueStore& store() { return plat::prefs::KeyValueStore::Default(); }

  // Setup does not finish at once, so frames are run until the select state exists. Until then the
  // view and the config are not ready for a test to use.
  ConfigPresenter& OpenConfig(From from = From::Menu) {
    config = Vantor::MakeNode<ConfigPresenter>(*ui, nullptr, Vantor::UISetting{});
    config->Setup(local, from);
    EXPECT_TRUE(host.RunUntil([&] { return config && config->selectState() != nullptr; }));
    return *config;
  }
  ConfigView& View() const { return *config->view(); }
  // Reads the presenter's config, which is the same object the data manager gives out. It
  // therefore shows an edit before anything is saved.
  Vantor::PlayerLocalData::SystemConfig& System() const { return *config->config->systemConfig(); }
  int Toasts() const { return ui->Count(UIType::Toast); }
  // True only when all three parts are in the store; a partial save counts as not stored.
  bool Stored() const {
    for (const char* key : kStoredKeys)
      if (!store().HasKey(key)) return false;
    return true;
  }
  // The frames after the press let the close run its course before the caller looks at the store
  // and the notices.
  void Close() {
    View().OnPressClose();
    host.Frames(2);
  }

  std::shared_ptr<Vantor::PlayerLocalDataManager> local;
  Vantor::NodeRef<RecordingSound> sound;
  Vantor::NodeRef<ConfigPresenter> config;
  // One entry for each system notice, in order: false for an edit, true for the instant notice of
  // the close.
  std::vector<bool> systemNotices;
  int soundNotices = 0;
  int notificationNotices = 0;
};

TEST(ConfigPresenter, OpensTheViewOfItsOpenerAndRefusesAnyOther) {
  for (From from : {From::Menu, From::Battle, From::Tutorial}) {
    ConfigWorld w;
    ConfigPresenter& p = w.OpenConfig(from);
    ASSERT_NE(p.view(), nullptr) << static_cast<int>(from);
    // The controls show the defaults of an empty store without raising a change.
    EXPECT_TRUE(w.View().m_RenderQualityMiddleToggle->isOn());
    EXPECT_FALSE(w.View().m_RenderQualityHighToggle->isOn());
    EXPECT_TRUE(w.View().m_HighFrameRateToggle->isOn());
    EXPECT_EQ(w.View().m_TargetDPISlider->value(), 60);
    EXPECT_EQ(w.View().m_VoiceVolumeSlider->value(), 70);
    EXPECT_EQ(w.View().m_TargetDPILabel->text(), "解像度");
    // The custom group is locked and dimmed because the default preset is Middle, not Custom.
    EXPECT_FALSE(w.View().m_CustomGroup->interactable);
    EXPECT_FLOAT_EQ(w.View().m_CustomGroup->alpha, 0.3f);
    EXPECT_TRUE(w.systemNotices.empty());
    // Compares identity and not content: the presenter edits the manager's own config, which is
    // why other readers see an edit without a save.
    EXPECT_EQ(p.config, w.local->GetConfig());
  }
  ConfigWorld w;
  // Made by hand and not with OpenConfig, which would go on to wait for a select state after
  // Setup.
  auto p = Vantor::MakeNode<ConfigPresenter>(*w.ui, nullptr, Vantor::UISetting{});
  try {
    // The number of the unknown opener ends the message, so 7 here gives the 7 expected below.
    p->Setup(w.local, static_cast<From>(7));
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "設定されていないタイプ7");
  }
}

TEST(ConfigPresenter, PresetsSetTheirValuesAndRedrawOnlyWhenTheyChangeThePreset) {
  struct Case {
    Render preset;
    int power, dpi;
    bool hd, premium, preload;
    int toasts;
  };
  // Every case starts from the default, Middle with HD off. Only High switches HD on, so only High
  // brings up the texture toast.
  const Case cases[] = {{Render::Low, 0, 20, false, false, false, 0},
                        {Render::Middle, 1, 60, false, false, true, 0},
                        {Render::High, 1, 100, true, true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset));
    ConfigWorld w;
    ConfigPresenter& p = w.OpenConfig();
    // A stale display shows whether the preset redrew the controls.
    w.View().m_TargetDPISlider->SetValueWithoutNotify(33);
    p.OnSelectRenderSetting(c.preset);
    w.host.Frames(2);
    EXPECT_EQ(w.System().renderSetting, static_cast<int>(c.preset));
    EXPECT_EQ(w.System().power, c.power);
    EXPECT_EQ(w.System().targetDPI, c.dpi);
    EXPECT_EQ(w.System().useHD, c.hd);
    EXPECT_EQ(w.System().premiumCardEffect, c.premium);
    EXPECT_EQ(w.System().preloadBattleMemory, c.preload);
    // Middle is already in force, so choosing it leaves the stale 33 on the slider. Low and High
    // change the preset and redraw it, to 20 and 100.
    const bool same = c.preset == Render::Middle;
    EXPECT_EQ(w.View().m_TargetDPISlider->value(), same ? 33 : c.dpi);
    EXPECT_EQ(w.Toasts(), c.toasts);
  }

  // Custom sets its number alone and unlocks its group.
  ConfigWorld w;
  ConfigPresenter& p = w.OpenConfig();
  p.OnSelectRenderSetting(Render::High);
  w.View().m_RenderQualityCustomToggle->SetIsOn(true);
  EXPECT_EQ(w.System().renderSetting, 3);
  // The values of High stay in place, so Custom starts from the preset chosen before it.
  EXPECT_EQ(w.System().targetDPI, 100);
  EXPECT_TRUE(w.System().useHD);
  EXPECT_TRUE(w.View().m_CustomGroup->interactable);
  EXPECT_FLOAT_EQ(w.View().m_CustomGroup->alpha, 1.0f);
  w.View().m_RenderQualityLowToggle->SetIsOn(true);
  EXPECT_FALSE(w.View().m_CustomGroup->interactable);
}

TEST(ConfigPresenter, MiddleToHighToastsOnceAndAppliesTheAssetsOnlyOnClose) {
  ConfigWorld w;
  w.OpenConfig();
  w.View().m_RenderQualityHighToggle->SetIsOn(true);
  w.host.Frames(2);
  EXPECT_EQ(w.Toasts(), 1);
  EXPECT_EQ(w.ToastTitle(), "画質設定");
  // The preset changes several values but raises a single notice.
  EXPECT_EQ(w.systemNotices, (std::vector<bool>{false}));
  // Other texture changes in the same opening stay quiet.
  w.View().m_HighTextureQualityToggle->SetIsOn(false);
  w.View().m_PremiumCardEffectToggle->SetIsOn(false);
  w.View().m_HighTextureQualityToggle->SetIsOn(true);
  w.host.Frames(2);
  EXPECT_EQ(w.Toasts(), 1);
  // One notice from the preset and one from each of the three toggles; being quiet concerns the
  // toast, not the notices.
  EXPECT_EQ(w.systemNotices, (std::vector<bool>{false, false, false, false}));
  w.Close();
  // The config ends with HD on, unlike at the opening, so the close adds the one instant notice:
  // four edits and one make five.
  EXPECT_EQ(w.systemNotices.back(), true);
  EXPECT_EQ(w.systemNotices.size(), 5u);
  EXPECT_TRUE(w.Stored());
  EXPECT_TRUE(w.local->m_Config->systemConfig()->useHD);
}

TEST(ConfigPresenter, HdOnThenOffToastsOnceAndTheCloseStoresNothing) {
  ConfigWorld w;
  w.OpenConfig();
  w.View().m_HighTextureQualityToggle->SetIsOn(true);
  w.View().m_HighTextureQualityToggle->SetIsOn(false);
  w.host.Frames(2);
  // Switching HD on raises the toast, and switching it off again raises no second one.
  EXPECT_EQ(w.Toasts(), 1);
  w.Close();
  // The close compares the config with its state at the opening and doesn't count edits, so on and
  // off again cancel out. The log then says that there is no update.
  EXPECT_TRUE(w.host.log().Contains("更新なし"));
  EXPECT_FALSE(w.host.log().Contains("更新があるので保存"));
  for (const char* key : kStoredKeys) EXPECT_FALSE(w.store().HasKey(key)) << key;
  // Nothing differs from the opening: no instant notice either.
  EXPECT_EQ(w.systemNotices, (std::vector<bool>{false, false}));
}

TEST(ConfigPresenter, FromTutorialTheTextureToastNeverShows) {
  ConfigWorld w;
  ConfigPresenter& p = w.OpenConfig(From::Tutorial);
  p.OnSelectRenderSetting(Render::High);
  // HD goes on with the preset, then off and on once more: each of these is a texture change that
  // could raise the toast from another opener.
  p.OnChangedConfigToggle(Toggle::UseHD, false);
  p.OnChangedConfigToggle(Toggle::UseHD, true);
  w.host.Frames(2);
  EXPECT_EQ(w.Toasts(), 0);
  EXPECT_TRUE(w.System().useHD);
}

TEST(ConfigPresenter, EachToggleSetsItsOwnSettingInItsOwnScope) {
  using Config = Vantor::PlayerLocalData::Config;
  // The predicate picks out the one setting that belongs to the toggle and tells whether it holds
  // the new value.
  struct Case {
    Toggle type;
    bool on;
    std::function<bool(const Config&)> changed;
  };
  const Case cases[] = {
      {Toggle::AutoAttack, true, [](const Config& c) { return c.systemConfig()->autoAttack; }},
      {Toggle::DispGuide, false, [](const Config& c) { return !c.systemConfig()->dispGuide; }},
      {Toggle::HighFrameRate, false, [](const Config& c) { return c.systemConfig()->power == 0; }},
      {Toggle::UseHD, true, [](const Config& c) { return c.systemConfig()->useHD; }},
      {Toggle::PremiumCardEffect, true, [](const Config& c) { return c.systemConfig()->premiumCardEffect; }},
      {Toggle::InviteLobby, false, [](const Config& c) { return !c.notificationSetting()->lobbyInvite; }},
      {Toggle::EventNotification, false, [](const Config& c) { return !c.notificationSetting()->eventInformation; }},
      {Toggle::PreloadBattleMemory, false, [](const Config& c) { return !c.systemConfig()->preloadBattleMemory; }},
      {Toggle::OtherNotification, false, [](const Config& c) { return !c.notificationSetting()->otherInformation; }},
      {Toggle::Sound, false, [](const Config& c) { return !c.soundConfig()->enable; }},
      {Toggle::GachaShortcut, true, [](const Config& c) { return c.systemConfig()->shortcutGacha; }},
      {Toggle::CombatSpeed, true, [](const Config& c) { return c.systemConfig()->combatSpeed; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ConfigWorld w;
    ConfigPresenter& p = w.OpenConfig();
    p.OnChangedConfigToggle(c.type, c.on);
    EXPECT_TRUE(c.changed(*p.config));
    // Every reader sees it at once; the store only on close.
    EXPECT_TRUE(c.changed(*w.local->GetConfig()));
    EXPECT_FALSE(w.store().HasKey("SYSTEM_CONFIG"));
    // The config has three scopes with a notice each. Three toggles belong to the notifications
    // and one to the sound; the other eight are system settings. An edit must raise the notice of
    // its own scope once and leave the other two silent.
    const bool notification =
        c.type == Toggle::InviteLobby || c.type == Toggle::EventNotification || c.type == Toggle::OtherNotification;
    const bool sound = c.type == Toggle::Sound;
    EXPECT_EQ(w.systemNotices.size(), notification || sound ? 0u : 1u);
    EXPECT_EQ(w.notificationNotices, notification ? 1 : 0);
    EXPECT_EQ(w.soundNotices, sound ? 1 : 0);
  }
}

TEST(ConfigPresenter, SoundOffMutesTheThreePlayersWhateverTheSlidersSay) {
  ConfigWorld w;
  w.OpenConfig();
  w.View().m_MasterVolumeSlider->SetValue(50);
  // A player's volume is the product of the master and its own slider, both taken as fractions: 50
  // and the BGM default of 65 give 0.5 * 0.65 = 0.325.
  EXPECT_FLOAT_EQ(w.sound->GetVolume(PlayerType::BGM), 0.5f * 0.65f);
  EXPECT_FLOAT_EQ(w.sound->GetVolume(PlayerType::VOICE), 0.5f * 0.70f);
  w.View().m_SoundToggle->SetIsOn(false);
  // Moving a slider while the sound is off must not bring a player back. The new value is still
  // kept in the config, as the last check shows.
  w.View().m_SEVolumeSlider->SetValue(90);
  for (PlayerType type : {PlayerType::BGM, PlayerType::SE, PlayerType::VOICE})
    EXPECT_EQ(w.sound->GetVolume(type), 0.0f) << static_cast<int>(type);
  EXPECT_EQ(w.config->config->soundConfig()->seVolume, 90);
}

TEST(ConfigPresenter, SliderValuesAreTruncatedTowardZero) {
  ConfigWorld w;
  w.OpenConfig();
  // Calls the view's handler directly with a fraction: 59.9 becomes 59, where rounding would give
  // 60. Likewise 0.99 becomes 0 below, not 1.
  w.View().OnChangedTargetDPIValue(59.9f);
  EXPECT_EQ(w.System().targetDPI, 59);
  w.View().OnChangedBGMVolume(0.99f);
  EXPECT_EQ(w.config->config->soundConfig()->bgmVolume, 0);
}

TEST(ConfigPresenter, CombatSpeedSetsTheTimeScaleAtOnceOnlyFromTheBattle) {
  for (From from : {From::Battle, From::Menu}) {
    SCOPED_TRACE(static_cast<int>(from));
    ConfigWorld w;
    w.OpenConfig(from);
    w.View().m_CombatSpeedToggle->SetIsOn(true);
    EXPECT_TRUE(w.System().combatSpeed);
    // The setting changes from both openers, but only the battle runs at 1.5 straight away; from
    // the menu the time scale stays at 1.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), from == From::Battle ? 1.5f : 1.0f);
    w.View().m_CombatSpeedToggle->SetIsOn(false);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  }
}

TEST(ConfigPresenter, SampleButtonsPlayTheSampleCues) {
  ConfigWorld w;
  ConfigPresenter& p = w.OpenConfig();
  ASSERT_TRUE(p.m_SampleVoice);
  EXPECT_EQ(p.m_SampleVoice->cueSheet(), "VoiceVarerid");
  EXPECT_EQ(p.m_SampleVoice->acbFile(), "VoiceVarerid.acb");
  w.View().OnPressSETest();
  // Comparing the whole list also shows that the press plays one cue and no other.
  EXPECT_EQ(w.sound->played, (std::vector<std::string>{"Sample"}));
}

TEST(ConfigPresenter, TheCloseAndAKillWithoutItBothStoreAndPublishOnce) {
  // The presenter may go away without its close button, and the edits must survive that as well.
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "close button" : "killed");
    ConfigWorld w;
    ConfigPresenter& p = w.OpenConfig();
    // One edit in each of the three scopes, so every part has something to save and to publish.
    w.View().m_AutoAttackToggle->SetIsOn(true);
    w.View().m_InviteLobbyToggle->SetIsOn(false);
    w.View().m_BGMVolumeSlider->SetValue(10);
    if (byButton)
      w.Close();
    else
      p.Kill();
    w.host.Frames(2);
    EXPECT_TRUE(w.host.log().Contains("更新があるので保存"));
    EXPECT_TRUE(w.Stored());
    // The edits, the instant system notice, then the other two parts again.
    EXPECT_EQ(w.systemNotices, (std::vector<bool>{false, true}));
    // One notice from the edit and one from the close, and the same for the sound.
    EXPECT_EQ(w.notificationNotices, 2);
    EXPECT_EQ(w.soundNotices, 2);
    // A second manager starts from the store alone, so it proves that the values were written and
    // not just held in the shared config.
    Vantor::PlayerLocalDataManager reloaded;
    EXPECT_TRUE(reloaded.m_Config->systemConfig()->autoAttack);
    EXPECT_EQ(reloaded.m_Config->soundConfig()->bgmVolume, 10);
  }
}

}  // namespace
