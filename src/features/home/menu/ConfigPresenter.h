#pragma once
// The configuration screen (Menu_Config from the menu, Battle_Config from the battle menu): edits the
// local settings' reader copy in place, publishing each change at once, and stores them on close.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedVoice.h"
#include "core/korvet/nsFlag.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class PlayerLocalDataManager;
class SubscriptionManager;

class ConfigView : public eng::ComponentT<ConfigView, AnimatorView> {
 public:
  using ToggleType = UIEvent::ConfigToggleType;
  using ValueType = UIEvent::ConfigValueType;

  // Every present control shows its setting without raising its event; the labels take their texts.
  void Setup(const PlayerLocalData::Config& config);
  // Enabled: interactable at alpha 1; disabled: not interactable at alpha 0.3.
  void SetEnableCustomCanvasGroup(bool enable);

  void OnChangedRenderSettingLow(bool on) { OnChangedRenderSetting(UIEvent::RenderSetting::Low, on); }
  void OnChangedRenderSettingMiddle(bool on) { OnChangedRenderSetting(UIEvent::RenderSetting::Middle, on); }
  void OnChangedRenderSettingHigh(bool on) { OnChangedRenderSetting(UIEvent::RenderSetting::High, on); }
  void OnChangedRenderSettingCustom(bool on) { OnChangedRenderSetting(UIEvent::RenderSetting::Custom, on); }
  void OnChangedPowerSetting(int32_t value) { m_OnSelectPowerSetting.Invoke(static_cast<UIEvent::PowerSetting>(value)); }
  void OnChangedDefinitionSetting(bool on) { Toggle(ToggleType::UseHD, on); }
  void OnChangedPremiumCardEffectSetting(bool on) { Toggle(ToggleType::PremiumCardEffect, on); }
  void OnChangedAutoAttackSetting(bool on) { Toggle(ToggleType::AutoAttack, on); }
  void OnChangedDispGuideSetting(bool on) { Toggle(ToggleType::DispGuide, on); }
  void OnChangedSkipCardSetting(bool on) { Toggle(ToggleType::GachaShortcut, on); }
  void OnChangedPreloadBattleMemory(bool on) { Toggle(ToggleType::PreloadBattleMemory, on); }
  void OnChangedInviteLobbySetting(bool on) { Toggle(ToggleType::InviteLobby, on); }
  void OnChangedEventNotificationSetting(bool on) { Toggle(ToggleType::EventNotification, on); }
  void OnChangedOtherNotificationSetting(bool on) { Toggle(ToggleType::OtherNotification, on); }
  void OnChangedSoundSetting(bool on) { Toggle(ToggleType::Sound, on); }
  void OnChangedCombatSpeedSetting(bool on) { Toggle(ToggleType::CombatSpeed, on); }
  void OnChangedMasterVolume(float v) { Value(ValueType::MasterVolume, v); }
  void OnChangedBGMVolume(float v) { Value(ValueType::BGMVolume, v); }
  void OnChangedSEVolume(float v) { Value(ValueType::SEVolume, v); }
  void OnChangedVoiceVolume(float v) { Value(ValueType::VoiceVolume, v); }
  void OnChangedTargetDPIValue(float v) { Value(ValueType::TargetDPI, v); }
  void OnPressSETest() { m_SeSample.Invoke(); }
  void OnPressVoiceTest() { m_VoiceSample.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Toggle> m_AutoAttackToggle;
  eng::Ref<eng::ui::Toggle> m_ShortcutToggle;
  eng::Ref<eng::ui::Toggle> m_DispGuideToggle;
  eng::Ref<eng::ui::Toggle> m_CombatSpeedToggle;
  eng::Ref<eng::ui::Toggle> m_RenderQualityLowToggle;
  eng::Ref<eng::ui::Toggle> m_RenderQualityMiddleToggle;
  eng::Ref<eng::ui::Toggle> m_RenderQualityHighToggle;
  eng::Ref<eng::ui::Toggle> m_RenderQualityCustomToggle;
  eng::Ref<eng::ui::Toggle> m_HighFrameRateToggle;
  eng::Ref<eng::ui::Slider> m_TargetDPISlider;
  eng::Ref<eng::ui::Toggle> m_HighTextureQualityToggle;
  eng::Ref<eng::ui::Toggle> m_PremiumCardEffectToggle;
  eng::Ref<eng::ui::Toggle> m_PreloadBattleMemoryToggle;
  eng::Ref<eng::ui::Toggle> m_InviteLobbyToggle;
  eng::Ref<eng::ui::Toggle> m_EventInformationToggle;
  eng::Ref<eng::ui::Toggle> m_OtherInformationToggle;
  eng::Ref<eng::ui::Toggle> m_SoundToggle;
  eng::Ref<eng::ui::Slider> m_MasterVolumeSlider;
  eng::Ref<eng::ui::Slider> m_BGMVolumeSlider;
  eng::Ref<eng::ui::Slider> m_SEVolumeSlider;
  eng::Ref<eng::ui::Slider> m_VoiceVolumeSlider;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::ui::CanvasGroup> m_CustomGroup;
  eng::Ref<CommonButtonViewItem> m_SETestButton;
  eng::Ref<CommonButtonViewItem> m_VoiceTestButton;
  // The labels of the labelled controls, each optional.
  eng::Ref<eng::ui::Text> m_AutoAttackLabel;
  eng::Ref<eng::ui::Text> m_ShortcutLabel;
  eng::Ref<eng::ui::Text> m_DispGuideLabel;
  eng::Ref<eng::ui::Text> m_TargetDPILabel;
  eng::Ref<eng::ui::Text> m_InviteLobbyLabel;
  eng::Ref<eng::ui::Text> m_EventInformationLabel;
  eng::Ref<eng::ui::Text> m_OtherInformationLabel;
  eng::Ref<eng::ui::Text> m_MasterVolumeLabel;
  eng::Ref<eng::ui::Text> m_BGMVolumeLabel;
  eng::Ref<eng::ui::Text> m_SEVolumeLabel;
  eng::Ref<eng::ui::Text> m_VoiceVolumeLabel;

  UIEvent::OnPressClose m_OnPressClose;
  eng::ui::Event<> m_SeSample;
  eng::ui::Event<> m_VoiceSample;
  UIEvent::OnSelectRenderSetting m_OnSelectRenderSetting;
  UIEvent::OnSelectPowerSetting m_OnSelectPowerSetting;
  UIEvent::OnChangedConfigToggle m_OnChangedConfigToggle;
  UIEvent::OnChangedConfigValue m_OnChangedConfigValue;

 private:
  void OnChangedRenderSetting(UIEvent::RenderSetting type, bool on);
  void Toggle(ToggleType type, bool on) { m_OnChangedConfigToggle.Invoke(type, on); }
  void Value(ValueType type, float v);
};

class ConfigPresenter : public UIPresenter<ConfigView> {
 public:
  enum class ActivateFrom : int32_t { Menu = 0, Battle = 1, Tutorial = 2 };
  enum class Flag : int32_t { DispTextureSettingsNote = 0 };
  static constexpr const char* kMenuViewAsset = "UIMenu_Config";
  static constexpr const char* kBattleViewAsset = "battle_uiconfig";
  static constexpr const char* kTutorialViewAsset = "UITutorial_Config";
  static constexpr const char* kSampleVoiceCueSheet = "VoiceVarerid";
  static constexpr const char* kSampleVoiceAcbFile = "VoiceVarerid.acb";
  static constexpr const char* kSampleCue = "Sample";

  using UIPresenter::UIPresenter;
  ~ConfigPresenter() override;

  // The view asset of the opener; std::invalid_argument "設定されていないタイプ{0}" for any other value.
  static std::string ViewPath(ActivateFrom from);

  // Takes the manager's reader copy and an instant change scope over it, loads the sample voice, then
  // the view of `activateFrom`, and opens.
  virtual void Setup(std::shared_ptr<PlayerLocalDataManager> dataManager, ActivateFrom activateFrom);
  void OnLoaded(ConfigView& view) override;
  void OnKill() override;

  void OnSelectRenderSetting(UIEvent::RenderSetting type);
  void OnSelectPowerSetting(UIEvent::PowerSetting value);
  void OnChangedConfigToggle(UIEvent::ConfigToggleType type, bool on);
  void OnChangedConfigValue(UIEvent::ConfigValueType type, int32_t value);
  void OnPressClose();

  Korvet::nsFlag<Flag> flag;
  ActivateFrom from = ActivateFrom::Menu;
  std::shared_ptr<PlayerLocalDataManager> localDataManager;
  std::shared_ptr<PlayerLocalData::Config> config;
  // Keeps the hub alive as long as the scopes that publish to it.
  std::shared_ptr<SubscriptionManager> subscription;
  // Changes since the screen opened, published with instant set when it goes.
  std::unique_ptr<PlayerLocalData::Config::Notify> notify;
  std::unique_ptr<ManagedVoice> m_SampleVoice;

 private:
  template <class F>
  void InChangeScope(F&& change);
  // At most one texture toast per opening, never from Tutorial.
  void TestTextureNote(const PlayerLocalData::Config::Notify& since);
  // Stores the edits and publishes what changed since the opening; once, by the close button or the kill.
  void Finish();
  bool m_Finished = false;
};

}  // namespace Vantor
