#include "data/player/PlayerLocalDataManager.h"

#include "core/korvet/Debug.h"

namespace Vantor {

PlayerLocalDataManager::PlayerLocalDataManager()
    : m_SystemConfig(std::make_shared<PlayerLocalData::SystemConfig>()),
      m_SoundConfig(std::make_shared<PlayerLocalData::SoundConfig>()),
      m_NotificationSetting(std::make_shared<PlayerLocalData::NotificationSetting>()) {}

void PlayerLocalDataManager::NotifyAll(SubscriptionManager& subscription) {
  Debug::Log("システム設定更新");
  subscription.Notify(m_SystemConfig, true);
  Debug::Log("プッシュ通知設定更新");
  subscription.Notify(m_NotificationSetting);
  Debug::Log("サウンド設定更新");
  subscription.Notify(m_SoundConfig);
}

}  // namespace Vantor
