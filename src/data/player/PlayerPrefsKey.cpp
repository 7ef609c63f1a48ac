/*
 * Keeps one table that ties each registered key type to its key text and an account-switch flag,
 * and derives the rest from it: the lookup of a single text and the two deletion lists. An entry
 * added to the table therefore joins the lists with no further change. The table is built on the
 * first call and does not change afterwards.
 */
#include "data/player/PlayerPrefsKey.h"

#include <stdexcept>

namespace Vantor {

const std::map<PlayerPrefsKey::KeyType, PlayerPrefsKey::KeyData>& PlayerPrefsKey::KeyDict() {
  using K = KeyType;
  // The map sorts by the enum's number, so both lists come out in type order whatever the order of
  // these lines. Of two entries with the same type only one would be kept, without any error.
  static const std::map<KeyType, KeyData> dict{
      {K::AuthData, {"AUTH_DATA", false}},
      {K::AuthVersion, {"AUTH_VERSION", false}},
      {K::CardFilter, {"CARD_FILTER_KEY", true}},
      {K::CardListType, {"CARD_LIST_TYPE", true}},
      {K::TermsAgreementStatus, {"TERMS_AGREEMENT_STATUS", false}},
      {K::AdvertisingId, {"ADVERTISING_ID", false}},
      {K::FoxUUID, {"FOX_UUID", false}},
      {K::FCMToken, {"FCM_TOKEN", true}},
      {K::StoryUseDeckId, {"STORY_USE_DECK_ID", true}},
      {K::AssetBundleHash, {"ASSETBUNDLE_DOWNLOAD_HASH", false}},
      {K::AssetBundleVersion, {"ASSETBUNDLE_DOWNLOAD_VERSION", false}},
      {K::AssetBundleDownloadAbnormalTermFlag, {"ASSETBUNDLE_DOWNLOAD_ABNORMALTERM", false}},
      {K::AssetBundleDownloadProgress, {"ASSETBUNDLE_DOWNLOADED_PROGRESS", false}},
      {K::SystemConfig, {"SYSTEM_CONFIG", false}},
      {K::SoundConfig, {"SOUND_CONFIG", false}},
      {K::NotificationSetting, {"NOTIFICATION_SETTING", true}},
      {K::PlayerDisplayId, {"PLAYER_DISPLAY_ID", true}},
      {K::CrystalFirstPurchase, {"CRYSTAL_FIRST_PURCHASE", true}},
      {K::CurrentLanguage, {"CURRENT_LANGUAGE", false}},
      {K::GachaProgressData, {"GACHA_PROGRESS_DATA", false}},
      {K::AdjustArchive, {"ADJUST_ARCHIVE", false}},
      {K::BattleCount, {"BATTLE_COUNT", false}},
      {K::WorldLastStageClear, {"WORLD_LASTSTAGE_CLEAR", false}},
      {K::FirstHomeToPuzzle, {"FIRST_HOME_TO_PUZZLE", false}},
      {K::FirstLanguage, {"FIRST_LANGUAGE", false}},
      {K::SendRuziGUID, {"SEND_RUZI_GUID", false}},
      {K::NotShowPromoImageToday, {"NOT_SHOW_PROMO_IMAGE_TODAY", false}},
      {K::WatchedLoginBonus, {"WATCHED_LOGIN_BONUS", false}},
  };
  return dict;
}

const std::string& PlayerPrefsKey::GetText(KeyType type) {
  const auto& dict = KeyDict();
  auto it = dict.find(type);
  // CooperateTwitterStatus, for example, ends here with a message closing in "key type 5".
  if (it == dict.end()) throw std::out_of_range("no key text registered for key type " +
                                                std::to_string(static_cast<int32_t>(type)));
  // Refers into the static table, so the reference stays valid for the rest of the run.
  return it->second.Key;
}

std::vector<std::string> PlayerPrefsKey::GetClearKey() {
  std::vector<std::string> out;
  // Of the 28 entries only AuthData is skipped, which leaves 27 texts. AuthVersion is not
  // excepted, so AUTH_VERSION comes first.
  for (const auto& [type, data] : KeyDict())
    if (type != KeyType::AuthData) out.push_back(ModifyedKey(data.Key));
  return out;
}

std::vector<std::string> PlayerPrefsKey::GetAssumptionDeleteKeys() {
  std::vector<std::string> out;
  // Seven entries carry the flag, from CARD_FILTER_KEY to CRYSTAL_FIRST_PURCHASE; AuthData does
  // not, so the credentials are not in this list.
  for (const auto& [type, data] : KeyDict())
    if (data.AssumptionDelete) out.push_back(ModifyedKey(data.Key));
  return out;
}

}  // namespace Vantor
