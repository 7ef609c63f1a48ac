#pragma once
// One typed operation per local store key and purpose. Writes are seen at once and become durable on the
// next flush; the operations marked (flush) flush right after writing. The account credentials live in
// the protected store only. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "assets/nsAssetFileDataCollection.h"
#include "data/player/GachaProgressData.h"
#include "data/player/NotificationSetting.h"
#include "data/player/SoundConfig.h"
#include "data/player/SystemConfig.h"
#include "net/AuthData.h"

namespace plat::prefs {
class Store;
}

namespace Vantor {

class PlayerPrefsController {
 public:
  enum class AbnormalTerm : int32_t { Missing = 0, Abnormal = 1, No = 2 };

  // ---- credentials (protected store)
  // (flush) False when the store could not be saved: the account then lasts for this run only.
  static bool SaveAuthData(const AuthData& data);
  // Null when absent or unreadable.
  static std::optional<AuthData> LoadAuthData();
  static void DeleteAuthData();
  static void SaveAuthVersion(const std::string& version);
  static std::string LoadAuthVersion();
  static void DeleteAuthVersion();

  // ---- per-account keys
  static void SaveCardFilter(const std::string& filter);
  static std::string LoadCardFilter();
  static void SaveCardListType(int32_t type);
  static int32_t LoadCardListType();  // 1 when absent
  static void SaveNotificateToken(const std::string& token);
  static std::string LoadNotificateToken();
  static void SaveStoryUseDeckId(int64_t deckId);
  static int64_t GetStoryUseDeckId();
  static void SaveNotificationSetting(const PlayerLocalData::NotificationSetting& setting);  // (flush)
  static PlayerLocalData::NotificationSetting LoadNotificationSetting();
  static void SavePlayerDisplayId(int64_t displayId);
  static int64_t GetPlayerDisplayId();
  static void DeletePlayerDisplayId();
  static void SaveCrystalFirstPurchase(int32_t value);
  static bool IsCrystalFirstPurchase();  // while the stored value is 0

  // ---- device keys
  static void SaveTermsAgreementStatus(int32_t status);
  static bool LoadTermsAgreementStatus();  // stored value 1
  static void SaveAdvertisingId(const std::string& id);
  static std::string LoadAdvertisingId();
  static void SaveFoxUuid(const std::string& uuid);
  static std::string LoadFoxUuid();
  static void SaveSystemConfig(const PlayerLocalData::SystemConfig& config);  // (flush)
  static PlayerLocalData::SystemConfig LoadSystemConfig();
  static void SaveSoundConfig(const PlayerLocalData::SoundConfig& config);  // (flush)
  static PlayerLocalData::SoundConfig LoadSoundConfig();
  static void SaveGachaProgressData(const PlayerLocalData::GachaProgressData& data);  // (flush)
  static PlayerLocalData::GachaProgressData LoadGachaProgressData();
  static void SaveCurrentLanguage(int32_t language);
  static int32_t GetCurrentLanguage();  // 1 (Japanese) when absent
  static void IncBattleCount();
  static int32_t GetBattleCount();
  static void SaveWorldLastStageClear(const std::string& stage);
  static std::string LoadWorldLastStageClaer();
  static void SaveFirstHomeToSequence(int32_t value);
  static bool IsFirstHomeToSequence();  // while the stored value is 0
  static void SaveFirstLanguage(int32_t value);
  static bool IsFirstLanguage();  // while the stored value is 0
  static void SaveSendRuziGUID(int32_t value);
  static bool IsSendRuziGUID();  // stored value 1

  // ---- asset download state
  static void SaveAssetBundleHash(const std::string& hash);
  static std::string LoadAssetBundleHash();
  static void ClearAssetBundleHash();
  static void SaveAssetBundleVersion(const std::string& version);
  static std::string LoadAssetBundleVersion();
  static void ClearAssetBundleVersion();
  static void SaveAssetBundleDownloadAbnormalTermFlag(bool abnormal);  // (flush)
  static void ClearAssetBundleDownloadAbnormalTermFlag();              // (flush)
  static AbnormalTerm LoadAssetBundleDownloadAbnormalTermFlag();
  static void SaveAssetBundleDownloadProgress(const nsAssetFileDataCollection& progress);  // (flush)
  static void ClearAssetBundleDownloadProgress();                                          // (flush)
  // Null when absent or unreadable.
  static std::optional<nsAssetFileDataCollection> LoadAssetBundleDownloadProgress();

  // ---- 24-hour marks over the server clock: hidden for the 86400 seconds after marking
  static void SaveNotShowPromoImageToday(int32_t id, bool notShow);
  static bool IsNotShowPromoImageToday(int32_t id);
  static void SaveWatchedLoginBonus(bool watched);
  static bool IsWatchedLoginBonus();

  // Deletes every catalogue key but the credentials, then flushes; per-promo keys survive.
  static void Clear();
  // Deletes the per-account keys, then flushes.
  static void AssumptionClear();
  // Flushes both stores.
  static void Save();

 private:
  static plat::prefs::Store& PlainStore();
  static plat::prefs::Store& ProtectedStore();
};

}  // namespace Vantor
