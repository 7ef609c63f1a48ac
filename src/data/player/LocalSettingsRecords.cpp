/*
 * Connects the local settings records to PlayerPrefsController, which does the loading and
 * storing, and fills a SystemConfig from a quality preset. The records' own methods only forward,
 * so storage keys and fallbacks belong to the controller.
 */
#include "data/player/GachaProgressData.h"
#include "data/player/NotificationSetting.h"
#include "data/player/PlayerPrefsController.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"

namespace Vantor::PlayerLocalData {

void SystemConfig::Save() const { PlayerPrefsController::SaveSystemConfig(*this); }

SystemConfig SystemConfigUtility::Load() { return PlayerPrefsController::LoadSystemConfig(); }

// Changes self in memory only; a caller that wants the preset kept must call Save() afterwards.
// Members of self not assigned below keep their values.
void SystemConfigUtility::SetupByRenderSetting(SystemConfig& self, RenderSetting renderSetting) {
  struct Preset {
    int32_t power;
    int32_t targetDPI;
    bool rich;  // useHD and premiumCardEffect
    bool preloadBattleMemory;
  };
  // Left unset until a case fills it, which holds because default returns before any read. An
  // unlisted setting therefore leaves self wholly unchanged, renderSetting included.
  Preset preset;
  switch (renderSetting) {
    // Values follow the member order of Preset, so reordering the struct means reordering these
    // lists.
    case RenderSetting::High: preset = {1, 100, true, true}; break;
    case RenderSetting::Middle: preset = {1, 60, false, true}; break;
    case RenderSetting::Low: preset = {0, 20, false, false}; break;
    default: return;
  }
  self.renderSetting = static_cast<int32_t>(renderSetting);
  self.power = preset.power;
  self.targetDPI = preset.targetDPI;
  self.useHD = preset.rich;
  self.premiumCardEffect = preset.rich;
  self.preloadBattleMemory = preset.preloadBattleMemory;
}

SoundConfig SoundConfig::Load() { return PlayerPrefsController::LoadSoundConfig(); }
void SoundConfig::Save() const { PlayerPrefsController::SaveSoundConfig(*this); }

NotificationSetting NotificationSetting::Load() { return PlayerPrefsController::LoadNotificationSetting(); }
void NotificationSetting::Save() const { PlayerPrefsController::SaveNotificationSetting(*this); }

void GachaProgressData::Save() const { PlayerPrefsController::SaveGachaProgressData(*this); }

}  // namespace Vantor::PlayerLocalData
