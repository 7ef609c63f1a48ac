/*
 * Shows the local settings on one of three layouts and writes each control's change straight into
 * the shared config object. A control's callback passes through the view's events to a presenter
 * handler, which makes its edit inside InChangeScope. A short-lived scope covers just that edit,
 * while the longer-lived notify covers everything since Setup. ConfigView::Setup draws without
 * raising events, so it can run again after a quality change without looping back. The close
 * button and the kill both end in Finish, which hands the config to the manager once and then
 * disposes notify.
 */
#include "features/home/menu/ConfigPresenter.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

using PlayerLocalData::Config;
using PlayerLocalData::RenderSetting;
using PlayerLocalData::SystemConfigUtility;
using ToggleType = UIEvent::ConfigToggleType;
using ValueType = UIEvent::ConfigValueType;

namespace {

// Setting without notifying keeps a redraw from coming back through the view's events as if the
// player had made an edit. An empty reference is skipped, as the layouts need not carry the same
// controls.
void ShowToggle(const eng::Ref<eng::ui::Toggle>& toggle, bool on) {
  if (eng::ui::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(on);
}
void ShowSlider(const eng::Ref<eng::ui::Slider>& slider, int32_t value) {
  if (eng::ui::Slider* s = slider.get()) {
    // The settings are integers, so the slider is limited to whole steps before it gets its value.
    s->SetWholeNumbers(true);
    s->SetValueWithoutNotify(static_cast<float>(value));
  }
}
void ShowLabel(const eng::Ref<eng::ui::Text>& label, const char* key) {
  if (eng::ui::Text* text = label.get()) text->SetText(UI::T::_(key));
}

}  // namespace

// ---- view

void ConfigView::Setup(const Config& config) {
  // Each section of the config may be absent. Its controls then keep what they showed before,
  // while the labels and buttons further down are filled in regardless.
  if (const auto& system = config.systemConfig()) {
    ShowToggle(m_AutoAttackToggle, system->autoAttack);
    ShowToggle(m_ShortcutToggle, system->shortcutGacha);
    ShowToggle(m_DispGuideToggle, system->dispGuide);
    ShowToggle(m_CombatSpeedToggle, system->combatSpeed);
    const eng::Ref<eng::ui::Toggle>* quality[] = {&m_RenderQualityLowToggle, &m_RenderQualityMiddleToggle,
                                                  &m_RenderQualityHighToggle, &m_RenderQualityCustomToggle};
    // The index doubles as the stored value, so the order of the array must match the numbering of
    // renderSetting: a stored 2 turns the High toggle on and the other three off. A value outside
    // 0 to 3 leaves all four off.
    for (int32_t i = 0; i < 4; ++i) ShowToggle(*quality[i], system->renderSetting == i);
    // power is a number, not a flag: 1 shows as on and anything else as off.
    ShowToggle(m_HighFrameRateToggle, system->power == 1);
    ShowSlider(m_TargetDPISlider, system->targetDPI);
    ShowToggle(m_HighTextureQualityToggle, system->useHD);
    ShowToggle(m_PremiumCardEffectToggle, system->premiumCardEffect);
    ShowToggle(m_PreloadBattleMemoryToggle, system->preloadBattleMemory);
    SetEnableCustomCanvasGroup(system->renderSetting == static_cast<int32_t>(RenderSetting::Custom));
  }
  if (const auto& notification = config.notificationSetting()) {
    ShowToggle(m_InviteLobbyToggle, notification->lobbyInvite);
    ShowToggle(m_EventInformationToggle, notification->eventInformation);
    ShowToggle(m_OtherInformationToggle, notification->otherInformation);
  }
  if (const auto& sound = config.soundConfig()) {
    ShowToggle(m_SoundToggle, sound->enable);
    ShowSlider(m_MasterVolumeSlider, sound->masterVolume);
    ShowSlider(m_BGMVolumeSlider, sound->bgmVolume);
    ShowSlider(m_SEVolumeSlider, sound->seVolume);
    ShowSlider(m_VoiceVolumeSlider, sound->voiceVolume);
  }
  ShowLabel(m_AutoAttackLabel, "Config_AutoAttack");
  ShowLabel(m_ShortcutLabel, "CardShop_EffectSkip");
  ShowLabel(m_DispGuideLabel, "Config_DispGuide");
  ShowLabel(m_TargetDPILabel, "Config_Resolution");
  ShowLabel(m_InviteLobbyLabel, "Config_InviteLobbyNotification");
  ShowLabel(m_EventInformationLabel, "Config_EventInformationNotification");
  ShowLabel(m_OtherInformationLabel, "Config_OtherInformationNotification");
  ShowLabel(m_MasterVolumeLabel, "Config_SoundAllVolume");
  ShowLabel(m_BGMVolumeLabel, "Config_SoundBgm");
  ShowLabel(m_SEVolumeLabel, "Config_SoundSe");
  ShowLabel(m_VoiceVolumeLabel, "Config_SoundVoice");
  if (CommonButtonViewItem* close = m_CloseButton.get()) close->Setup(UI::T::_("Common_Close"));
  if (CommonButtonViewItem* se = m_SETestButton.get()) se->Setup(UI::T::_("Config_SoundTest"));
  if (CommonButtonViewItem* voice = m_VoiceTestButton.get()) voice->Setup(UI::T::_("Config_SoundTest"));
}

void ConfigView::SetEnableCustomCanvasGroup(bool enable) {
  if (eng::ui::CanvasGroup* group = m_CustomGroup.get()) {
    group->interactable = enable;
    group->alpha = enable ? 1.0f : 0.3f;
  }
}

void ConfigView::OnChangedRenderSetting(UIEvent::RenderSetting type, bool on) {
  // Moving the choice from Low to High can report both Low going off and High going on. Only the
  // second is forwarded, so one choice makes one edit.
  if (!on) return;
  m_OnSelectRenderSetting.Invoke(type);
  // Set here as well, because the presenter skips its redraw when the quality is the one already
  // stored.
  SetEnableCustomCanvasGroup(type == UIEvent::RenderSetting::Custom);
}

void ConfigView::Value(ValueType type, float v) {
  // Slider floats are truncated toward zero (59.9 is 59).
  m_OnChangedConfigValue.Invoke(type, static_cast<int32_t>(std::trunc(v)));
}

// ---- presenter

ConfigPresenter::~ConfigPresenter() {
  // Gone without a kill (the whole tree torn down): the hub's listeners may be gone too.
  if (notify) notify->subscription = nullptr;
}

std::string ConfigPresenter::ViewPath(ActivateFrom from) {
  switch (from) {
    case ActivateFrom::Menu: return PathUtility::GetLocalUIPrefabPath(kMenuViewAsset);
    case ActivateFrom::Battle: return PathUtility::GetUIPrefabPath(kBattleViewAsset);
    case ActivateFrom::Tutorial: return PathUtility::GetLocalUIPrefabTutorialPath(kTutorialViewAsset);
  }
  // Each case returns, so only a value outside the enum, such as one cast from an integer, gets
  // here.
  throw std::invalid_argument(Korvet::Format("設定されていないタイプ{0}", static_cast<int32_t>(from)));
}

void ConfigPresenter::Setup(std::shared_ptr<PlayerLocalDataManager> dataManager, ActivateFrom activateFrom) {
  // Resolved first, so that an unknown opener throws before any member has changed.
  const std::string path = ViewPath(activateFrom);
  localDataManager = std::move(dataManager);
  config = localDataManager ? localDataManager->GetConfig() : nullptr;
  VM* owner = vm();
  subscription = owner ? owner->subscription : nullptr;
  // Without a config or a hub there is no long-lived scope, so later uses of notify have to test
  // it first.
  if (config && subscription) notify = std::make_unique<Config::Notify>(*subscription, config, true);
  m_SampleVoice = std::make_unique<ManagedVoice>(owner ? owner->soundManager.get() : nullptr);
  m_SampleVoice->LoadAsync(*this, kSampleVoiceCueSheet, kSampleVoiceAcbFile, nullptr);
  from = activateFrom;
  LoadViewAsync(path);
  Open(false);
}

// The settings are drawn before any listener is attached. The lambdas hold a NodeRef and look the
// presenter up at each event, so an event that arrives after it has gone does nothing.
void ConfigPresenter::OnLoaded(ConfigView& v) {
  if (config) v.Setup(*config);
  NodeRef<ConfigPresenter> self(this);
  v.m_OnSelectRenderSetting.AddListener(eng::WeakForward(self, &ConfigPresenter::OnSelectRenderSetting));
  v.m_OnSelectPowerSetting.AddListener(eng::WeakForward(self, &ConfigPresenter::OnSelectPowerSetting));
  v.m_OnChangedConfigToggle.AddListener(eng::WeakForward(self, &ConfigPresenter::OnChangedConfigToggle));
  v.m_OnChangedConfigValue.AddListener([self](ValueType type, int32_t value) {
    if (ConfigPresenter* p = self.get()) p->OnChangedConfigValue(type, value);
  });
  v.m_SeSample.AddListener([self] {
    ConfigPresenter* p = self.get();
    // The sound manager is looked up at each press rather than captured; if it or the VM is
    // missing, the press plays nothing.
    VM* owner = p ? p->vm() : nullptr;
    if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe(kSampleCue);
  });
  v.m_VoiceSample.AddListener([self] {
    if (ConfigPresenter* p = self.get(); p && p->m_SampleVoice) p->m_SampleVoice->Play(kSampleCue);
  });
  v.m_OnPressClose.AddListener(eng::WeakListener(self, &ConfigPresenter::OnPressClose));
}

template <class F>
void ConfigPresenter::InChangeScope(F&& change) {
  // All three sections are required for any edit, so the callbacks may dereference them without
  // checks of their own. If one is absent, the edit is dropped.
  if (!subscription || !config || !config->systemConfig() || !config->soundConfig() || !config->notificationSetting())
    return;
  // The order matters: the scope opens on the old values, the edit is made, and Dispose ends the
  // scope before the handler goes on.
  Config::Notify scope(*subscription, config, false);
  change(scope);
  scope.Dispose();
}

// The argument sets the span that is judged: a toggle passes the scope of its one edit, a quality
// choice passes notify, which reaches back to the opening. The flag is added only after the toast
// has started, so an edit that leaves textures alone does not use up the one note.
void ConfigPresenter::TestTextureNote(const Config::Notify& since) {
  if (flag.HasFlag(Flag::DispTextureSettingsNote) || from == ActivateFrom::Tutorial || !since.IsModifiedTexture())
    return;
  StartSubState(ToastData::Build(ToastType::None, UI::T::_("Config_TextureSettingAlertTitle"),
                                 UI::T::_("Config_TextureSettingAlert"))
                    ->SubState(*this));
  flag.AddFlag(Flag::DispTextureSettingsNote);
}

void ConfigPresenter::OnSelectRenderSetting(UIEvent::RenderSetting type) {
  if (!config || !config->systemConfig()) return;
  // Read before the edit, because config is changed in place and the old value is gone afterwards.
  const int32_t old = config->systemConfig()->renderSetting;
  InChangeScope([&](Config::Notify&) {
    PlayerLocalData::SystemConfig& system = *config->systemConfig();
    switch (type) {
      case UIEvent::RenderSetting::Low:
      case UIEvent::RenderSetting::Middle:
      case UIEvent::RenderSetting::High:
        // The cast carries the number from one enum to the other, so Low, Middle and High must
        // have the same values in both.
        SystemConfigUtility::SetupByRenderSetting(system, static_cast<RenderSetting>(type));
        break;
      case UIEvent::RenderSetting::Custom:
        system.renderSetting = static_cast<int32_t>(RenderSetting::Custom);
        break;
    }
  });
  // Choosing the current quality again still runs the edit above, but needs no redraw and no note.
  if (static_cast<int32_t>(type) == old) return;
  // A preset may alter more than renderSetting, so the whole view is drawn again from config.
  if (ConfigView* v = view()) v->Setup(*config);
  if (notify) TestTextureNote(*notify);
}

// Writes the same field as the HighFrameRate toggle, so the later of the two edits wins.
void ConfigPresenter::OnSelectPowerSetting(UIEvent::PowerSetting value) {
  InChangeScope([&](Config::Notify&) { config->systemConfig()->power = static_cast<int32_t>(value); });
}

void ConfigPresenter::OnChangedConfigToggle(ToggleType type, bool on) {
  InChangeScope([&](Config::Notify& scope) {
    PlayerLocalData::SystemConfig& system = *config->systemConfig();
    PlayerLocalData::NotificationSetting& notification = *config->notificationSetting();
    // A toggle type without a case here would change nothing when pressed.
    switch (type) {
      case ToggleType::AutoAttack: system.autoAttack = on; break;
      case ToggleType::DispGuide: system.dispGuide = on; break;
      case ToggleType::HighFrameRate: system.power = on ? 1 : 0; break;
      case ToggleType::UseHD: system.useHD = on; break;
      case ToggleType::PremiumCardEffect: system.premiumCardEffect = on; break;
      case ToggleType::InviteLobby: notification.lobbyInvite = on; break;
      case ToggleType::EventNotification: notification.eventInformation = on; break;
      case ToggleType::PreloadBattleMemory: system.preloadBattleMemory = on; break;
      case ToggleType::OtherNotification: notification.otherInformation = on; break;
      case ToggleType::Sound: config->soundConfig()->enable = on; break;
      case ToggleType::GachaShortcut: system.shortcutGacha = on; break;
      case ToggleType::CombatSpeed:
        system.combatSpeed = on;
        // In battle the new speed takes effect at once: time runs at 1.5 when on and 1.0 when off.
        // From the other openers only the setting is stored and the time scale is left alone.
        if (from == ActivateFrom::Battle) eng::Time::SetTimeScale(on ? 1.5f : 1.0f);
        break;
    }
    // Asked after every toggle while the scope is still open; the scope itself tells whether this
    // edit touched textures.
    TestTextureNote(scope);
  });
}

// The values arrive as integers, already truncated by ConfigView::Value, and are stored as they
// come. No texture note follows these edits, unlike the toggles.
void ConfigPresenter::OnChangedConfigValue(ValueType type, int32_t value) {
  InChangeScope([&](Config::Notify&) {
    PlayerLocalData::SoundConfig& sound = *config->soundConfig();
    switch (type) {
      case ValueType::MasterVolume: sound.masterVolume = value; break;
      case ValueType::BGMVolume: sound.bgmVolume = value; break;
      case ValueType::SEVolume: sound.seVolume = value; break;
      case ValueType::VoiceVolume: sound.voiceVolume = value; break;
      case ValueType::TargetDPI: config->systemConfig()->targetDPI = value; break;
    }
  });
}

void ConfigPresenter::Finish() {
  // The close button finishes first and the kill may follow, so the second call must not apply the
  // config again.
  if (m_Finished) return;
  m_Finished = true;
  // Applied before notify is disposed, so the long-lived scope ends on settings that the manager
  // already has.
  if (localDataManager && config) localDataManager->ApplyConfig(config);
  if (notify) notify->Dispose();
}

void ConfigPresenter::OnPressClose() {
  // Repeated presses are ignored once the screen is closing.
  if (IsClosing()) return;
  Finish();
  Close(nullptr, false);
}

void ConfigPresenter::OnKill() {
  // Closed by a sequence change or a battle's end: the edits are stored and applied all the same.
  Finish();
  UIPresenter::OnKill();
}

}  // namespace Vantor
