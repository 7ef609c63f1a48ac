#pragma once
// The device-side settings of the player and the local gacha progress. The current values are never
// handed out: readers share one deep copy, replaced by the next apply that changes something.

#include <memory>

#include "core/app/SubscriptionManager.h"
#include "data/player/GachaProgressData.h"
#include "data/player/NotificationSetting.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"

namespace Vantor {

class PlayerLocalDataManager {
 public:
  // Loads the configuration and the gacha progress from the store and makes the readers' copies.
  PlayerLocalDataManager();
  virtual ~PlayerLocalDataManager() = default;

  std::shared_ptr<PlayerLocalData::Config> GetConfig() const { return copy; }
  std::shared_ptr<PlayerLocalData::GachaProgressData> GetGachaProgressData() const { return copy_GachaProgress; }

  // Adopts an edited configuration when its CRC-32 differs from the current one: it becomes the current
  // configuration itself, is saved, and readers get a fresh copy. Unchanged: nothing happens.
  void ApplyConfig(const std::shared_ptr<PlayerLocalData::Config>& config);
  void ApplyGachaProgressData(const std::shared_ptr<PlayerLocalData::GachaProgressData>& data);

  // Raises the system settings (instant), the notification settings and the sound settings, in this
  // order, with the current records, changed or not.
  virtual void NotifyAll(SubscriptionManager& subscription);

  std::shared_ptr<PlayerLocalData::Config> m_Config;
  std::shared_ptr<PlayerLocalData::Config> copy;
  std::shared_ptr<PlayerLocalData::GachaProgressData> m_GachaProgress;
  std::shared_ptr<PlayerLocalData::GachaProgressData> copy_GachaProgress;

  // The current records of m_Config, kept in step with it for readers that name them directly.
  std::shared_ptr<PlayerLocalData::SystemConfig> m_SystemConfig;
  std::shared_ptr<PlayerLocalData::SoundConfig> m_SoundConfig;
  std::shared_ptr<PlayerLocalData::NotificationSetting> m_NotificationSetting;

 private:
  void TrackCurrent();
};

}  // namespace Vantor
