/*
 * Loads and saves the three device-side settings records as one unit and announces which of them
 * changed during a scope. Loaded builds a Config and fills it through Load; Notify checksums the
 * records when it opens and compares them again in Dispose, which its destructor also calls.
 * Listeners therefore hear only about records whose content differs at the end of the scope.
 */
#include "data/player/PlayerLocalDataConfig.h"

#include <exception>
#include <string>

#include "core/app/SubscriptionManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"

namespace Vantor::PlayerLocalData {

std::shared_ptr<Config> Config::Loaded() {
  auto config = std::make_shared<Config>();
  config->Load();
  return config;
}

void Config::Load() {
  m_SystemConfig = std::make_shared<SystemConfig>(SystemConfigUtility::Load());
  m_SoundConfig = std::make_shared<SoundConfig>(SoundConfig::Load());
  m_NotificationSetting = std::make_shared<NotificationSetting>(NotificationSetting::Load());
}

void Config::Save() const {
  if (m_SystemConfig) m_SystemConfig->Save();
  if (m_SoundConfig) m_SoundConfig->Save();
  if (m_NotificationSetting) m_NotificationSetting->Save();
}

// With a null source the checksums and flags keep their zero defaults, and Dispose returns before
// comparing them.
Config::Notify::Notify(SubscriptionManager& subscription_, std::shared_ptr<Config> source, bool instant_)
    : subscription(&subscription_), config(std::move(source)), instant(instant_) {
  if (!config) return;
  system = Korvet::CalcCRC(config->m_SystemConfig, 0);
  notification = Korvet::CalcCRC(config->m_NotificationSetting, 0);
  sound = Korvet::CalcCRC(config->m_SoundConfig, 0);
  if (config->m_SystemConfig) {
    useHD = config->m_SystemConfig->useHD;
    usePremiumCard = config->m_SystemConfig->premiumCardEffect;
  }
}

Config::Notify::~Notify() {
  try {
    Dispose();
  } catch (const std::exception& e) {
    // A listener's failure must not escape a destructor.
    Debug::LogError(std::string("settings notice failed: ") + e.what());
  }
}

void Config::Notify::Dispose() {
  if (disposed_) return;
  // Set before any notice goes out, so if a listener throws from an explicit Dispose, the
  // destructor's second call returns at once instead of repeating notices.
  disposed_ = true;
  if (!config || !subscription) return;
  // Only the opening and closing content count: a value changed and then changed back within the
  // scope raises no notice.
  if (Korvet::CalcCRC(config->m_SystemConfig, 0) != system) {
    Debug::Log("システム設定更新");
    subscription->Notify(config->m_SystemConfig, instant);
  }
  if (Korvet::CalcCRC(config->m_NotificationSetting, 0) != notification) {
    Debug::Log("プッシュ通知設定更新");
    subscription->Notify(config->m_NotificationSetting);
  }
  if (Korvet::CalcCRC(config->m_SoundConfig, 0) != sound) {
    Debug::Log("サウンド設定更新");
    subscription->Notify(config->m_SoundConfig);
  }
}

bool Config::Notify::IsModifiedTexture() const {
  if (!config || !config->m_SystemConfig) return false;
  return config->m_SystemConfig->useHD != useHD || config->m_SystemConfig->premiumCardEffect != usePremiumCard;
}

}  // namespace Vantor::PlayerLocalData
