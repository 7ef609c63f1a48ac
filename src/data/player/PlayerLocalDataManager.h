#pragma once
// The device-side settings of the player. Until the local store is wired in, every start is a first
// start: the records hold their defaults.

#include <memory>

#include "core/app/SubscriptionManager.h"
#include "data/player/NotificationSetting.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"

namespace Vantor {

class PlayerLocalDataManager {
 public:
  PlayerLocalDataManager();
  virtual ~PlayerLocalDataManager() = default;

  // Raises the system settings (instant), the notification settings and the sound settings, in this
  // order, with the current records.
  virtual void NotifyAll(SubscriptionManager& subscription);

  std::shared_ptr<PlayerLocalData::SystemConfig> m_SystemConfig;
  std::shared_ptr<PlayerLocalData::SoundConfig> m_SoundConfig;
  std::shared_ptr<PlayerLocalData::NotificationSetting> m_NotificationSetting;
};

}  // namespace Vantor
