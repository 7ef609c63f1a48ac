#pragma once
// The catalogue of the local store's keys. No other code names a key text.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

class PlayerPrefsKey {
 public:
  enum class KeyType : int32_t {
    AuthData = 0,
    AuthVersion = 1,
    CardFilter = 2,
    CardListType = 3,
    CooperateHarwickIdStatus = 4,
    CooperateTwitterStatus = 5,
    TermsAgreementStatus = 6,
    AdvertisingId = 7,
    FoxUUID = 8,
    FCMToken = 9,
    StoryUseDeckId = 10,
    AssetBundleHash = 11,
    AssetBundleVersion = 12,
    AssetBundleDownloadAbnormalTermFlag = 13,
    AssetBundleDownloadProgress = 14,
    SystemConfig = 15,
    SoundConfig = 16,
    NotificationSetting = 17,
    PlayerDisplayId = 18,
    CrystalFirstPurchase = 19,
    CurrentLanguage = 20,
    GachaProgressData = 21,
    AdjustArchive = 22,
    BattleCount = 23,
    WorldLastStageClear = 24,
    FirstHomeToPuzzle = 25,
    FirstLanguage = 26,
    SendRuziGUID = 27,
    NotShowPromoImageToday = 28,
    WatchedLoginBonus = 29,
  };

  struct KeyData {
    std::string Key;
    bool AssumptionDelete = false;  // a per-account key that an account switch deletes
  };

  // Every registered type; the two cooperation statuses have no key.
  static const std::map<KeyType, KeyData>& KeyDict();

  // The key text of a registered type; std::out_of_range for the two unregistered ones.
  static const std::string& GetText(KeyType type);
  // Every registered key text but the credentials', in type order.
  static std::vector<std::string> GetClearKey();
  // The per-account key texts, in type order.
  static std::vector<std::string> GetAssumptionDeleteKeys();
  static std::string ModifyedKey(const std::string& key) { return key; }
};

}  // namespace Vantor
