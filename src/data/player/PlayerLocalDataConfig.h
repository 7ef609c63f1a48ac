#pragma once
// The three device-side settings together, and the change scope that announces what an edit changed.

#include <cstdint>
#include <memory>

#include "data/player/NotificationSetting.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"
#include "core/korvet/FieldTable.h"

namespace Vantor {
class SubscriptionManager;
}

namespace Vantor::PlayerLocalData {

class Config {
 public:
  // Empty; copies are made this way and then filled. Loaded() is the configuration of the store.
  Config() = default;
  static std::shared_ptr<Config> Loaded();

  std::shared_ptr<SystemConfig> m_SystemConfig;
  std::shared_ptr<SoundConfig> m_SoundConfig;
  std::shared_ptr<NotificationSetting> m_NotificationSetting;

  const std::shared_ptr<SystemConfig>& systemConfig() const { return m_SystemConfig; }
  const std::shared_ptr<SoundConfig>& soundConfig() const { return m_SoundConfig; }
  const std::shared_ptr<NotificationSetting>& notificationSetting() const { return m_NotificationSetting; }

  // Sets the three records from the store (defaults for absent or unreadable ones).
  void Load();
  // Saves each record that is present, each flushing the store.
  void Save() const;

  // Walked by the change checksum and the deep copy.
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Config>(Field("m_SystemConfig", &Config::m_SystemConfig),
                              Field("m_SoundConfig", &Config::m_SoundConfig),
                              Field("m_NotificationSetting", &Config::m_NotificationSetting));
  }

  // A change scope over one configuration: opening takes the CRC-32 of each record; Dispose (or the end of
  // the scope) sends the notices of the records that changed, in the order system, notification, sound.
  class Notify {
   public:
    Notify(SubscriptionManager& subscription, std::shared_ptr<Config> source, bool instant);
    ~Notify();
    Notify(const Notify&) = delete;
    Notify& operator=(const Notify&) = delete;

    // Once; later calls do nothing.
    void Dispose();
    // useHD or premiumCardEffect differs from its value at opening.
    bool IsModifiedTexture() const;

    SubscriptionManager* subscription;
    std::shared_ptr<Config> config;
    uint32_t system = 0;
    uint32_t notification = 0;
    uint32_t sound = 0;
    bool instant = false;
    bool useHD = false;
    bool usePremiumCard = false;

   private:
    bool disposed_ = false;
  };
};

}  // namespace Vantor::PlayerLocalData
