/*
 * Holds the current settings and gacha progress next to deep copies that readers receive. An edit
 * comes back through an Apply method, which compares checksums and, on a difference, adopts the
 * object, saves it and replaces the readers' copy.
 */
#include "data/player/PlayerLocalDataManager.h"

#include "core/korvet/CopyHelper.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsUtilityFile.h"
#include "data/player/PlayerPrefsController.h"

namespace Vantor {

namespace {

template <class T>
std::shared_ptr<T> CopyOf(const T& source) {
  return std::make_shared<T>(Korvet::CopyHelper::DeepCopy(source));
}

}  // namespace

// Members initialise in declaration order, so m_Config and m_GachaProgress must stay declared
// before the copies that dereference them.
PlayerLocalDataManager::PlayerLocalDataManager()
    : m_Config(PlayerLocalData::Config::Loaded()),
      copy(CopyOf(*m_Config)),
      m_GachaProgress(
          std::make_shared<PlayerLocalData::GachaProgressData>(PlayerPrefsController::LoadGachaProgressData())),
      copy_GachaProgress(CopyOf(*m_GachaProgress)) {
  TrackCurrent();
}

void PlayerLocalDataManager::TrackCurrent() {
  m_SystemConfig = m_Config->m_SystemConfig;
  m_SoundConfig = m_Config->m_SoundConfig;
  m_NotificationSetting = m_Config->m_NotificationSetting;
}

void PlayerLocalDataManager::ApplyConfig(const std::shared_ptr<PlayerLocalData::Config>& config) {
  if (!config) return;
  if (Korvet::CalcCRC(*m_Config, 0) == Korvet::CalcCRC(*config, 0)) {
    Debug::Log("更新なし");
    return;
  }
  Debug::Log("更新があるので保存");
  m_Config = config;
  // Must follow every replacement of m_Config, otherwise the three direct record pointers still
  // name the previous configuration's records.
  TrackCurrent();
  m_Config->Save();
  // The pointer is replaced, not the object behind it, so a reader still holding the earlier copy
  // sees no change.
  copy = CopyOf(*m_Config);
}

void PlayerLocalDataManager::ApplyGachaProgressData(const std::shared_ptr<PlayerLocalData::GachaProgressData>& data) {
  if (!data) return;
  if (Korvet::CalcCRC(*m_GachaProgress, 0) == Korvet::CalcCRC(*data, 0)) {
    Debug::Log("更新なし");
    return;
  }
  Debug::Log("更新があるので保存");
  m_GachaProgress = data;
  PlayerPrefsController::SaveGachaProgressData(*m_GachaProgress);
  copy_GachaProgress = CopyOf(*m_GachaProgress);
}

void PlayerLocalDataManager::NotifyAll(SubscriptionManager& subscription) {
  Debug::Log("システム設定更新");
  subscription.Notify(m_Config->m_SystemConfig, true);
  Debug::Log("プッシュ通知設定更新");
  subscription.Notify(m_Config->m_NotificationSetting);
  Debug::Log("サウンド設定更新");
  subscription.Notify(m_Config->m_SoundConfig);
}

}  // namespace Vantor
