/*
 * Reads and writes the client's persistent values, giving each a typed accessor over one of two
 * key-value stores. Credentials go to the protected store and everything else to the plain one.
 * Small values are stored directly as integers or strings, 64-bit ids as decimal text, and whole
 * records as packed bytes through SavePacked and LoadPacked. Many setters only set the value and
 * leave flushing to a later Save, while packed records and the download flag are flushed at once.
 */
#include "data/player/PlayerPrefsController.h"

#include <charconv>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/player/PackedValue.h"
#include "data/player/PlayerPrefsKey.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"

namespace Vantor {

namespace {

using K = PlayerPrefsKey::KeyType;

// Builds the stored key name from the key type. Savers, loaders and deleters must all go through
// the same mapping, or a value written by one is not found by the others.
std::string Key(K type) { return PlayerPrefsKey::ModifyedKey(PlayerPrefsKey::GetText(type)); }

// The stored decimal text of a 64-bit id; anything else reads as 0.
int64_t ReadDecimal(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be a number: "123" gives 123, while "12x" stops early at the x and gives
  // 0. Empty text and values beyond 64 bits report an error and also give 0.
  if (ec != std::errc() || ptr != end) return 0;
  return value;
}

// Flushes the store after setting the bytes and returns the result of that flush. The flush covers
// the store, not just this key, so values set earlier without a Save go out with it.
template <class T>
bool SavePacked(plat::prefs::Store& store, K type, const T& record) {
  store.SetBytes(Key(type), PackedValue::Pack(record));
  return store.Save();
}

// An absent key gives nullopt rather than a default record, which leaves the choice of fallback to
// the caller.
template <class T>
std::optional<T> LoadPacked(const plat::prefs::Store& store, K type) {
  const auto bytes = store.GetBytes(Key(type));
  if (!bytes) return std::nullopt;
  return PackedValue::Unpack<T>(*bytes);
}

// Unix seconds of the server clock as the signed 32-bit value the marks store.
int32_t ServerSeconds() { return static_cast<int32_t>(static_cast<uint32_t>(TimeData::NowTimestamp())); }

// Switching a mark off writes 0 instead of deleting the key. IsMarked reads an absent key as 0
// too, so both cases look the same to it.
void SaveMark(plat::prefs::Store& store, const std::string& key, bool on) {
  store.SetInt(key, on ? ServerSeconds() : 0);
}

// A mark holds for 86400 seconds, counted from the moment it was set and not from midnight. Stored
// at 1700000000, it still holds at 1700086399 (elapsed 86399) and has lapsed at 1700086400. The
// subtraction is done unsigned because a signed one could overflow: from 2147483647 to the wrapped
// -2147483648 it gives 1 second.
bool IsMarked(const plat::prefs::Store& store, const std::string& key) {
  const int32_t stored = store.GetInt(key, 0);
  // Wrapping 32-bit difference, as the stored value is.
  const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(ServerSeconds()) - static_cast<uint32_t>(stored));
  return elapsed < 86400;
}

// The id is appended in decimal to the common key, so each promo image has a mark of its own; id
// 12 adds "12" to the end.
std::string PromoKey(int32_t id) { return Key(K::NotShowPromoImageToday) + std::to_string(id); }

}  // namespace

plat::prefs::Store& PlayerPrefsController::PlainStore() { return plat::prefs::KeyValueStore::Default(); }
plat::prefs::Store& PlayerPrefsController::ProtectedStore() { return plat::prefs::ProtectedStore::Default(); }

// ---- credentials

bool PlayerPrefsController::SaveAuthData(const AuthData& data) { return SavePacked(ProtectedStore(), K::AuthData, data); }
// Returns nullopt when nothing is stored, with no default record, so a caller can tell missing
// credentials from loaded ones.
std::optional<AuthData> PlayerPrefsController::LoadAuthData() {
  return LoadPacked<AuthData>(ProtectedStore(), K::AuthData);
}
// Deletes without calling Save, unlike SaveAuthData, which flushes.
void PlayerPrefsController::DeleteAuthData() { ProtectedStore().DeleteKey(Key(K::AuthData)); }

void PlayerPrefsController::SaveAuthVersion(const std::string& version) {
  PlainStore().SetString(Key(K::AuthVersion), version);
}
std::string PlayerPrefsController::LoadAuthVersion() { return PlainStore().GetString(Key(K::AuthVersion), ""); }
void PlayerPrefsController::DeleteAuthVersion() { PlainStore().DeleteKey(Key(K::AuthVersion)); }

// ---- per-account keys

void PlayerPrefsController::SaveCardFilter(const std::string& filter) {
  PlainStore().SetString(Key(K::CardFilter), filter);
}
std::string PlayerPrefsController::LoadCardFilter() { return PlainStore().GetString(Key(K::CardFilter), ""); }
void PlayerPrefsController::SaveCardListType(int32_t type) { PlainStore().SetInt(Key(K::CardListType), type); }
// A list type that was never saved reads as 1, not 0.
int32_t PlayerPrefsController::LoadCardListType() { return PlainStore().GetInt(Key(K::CardListType), 1); }
void PlayerPrefsController::SaveNotificateToken(const std::string& token) {
  PlainStore().SetString(Key(K::FCMToken), token);
}
std::string PlayerPrefsController::LoadNotificateToken() { return PlainStore().GetString(Key(K::FCMToken), ""); }

// The id is 64 bits wide and the integer accessors here work with 32-bit values, so it is kept as
// decimal text and parsed back by ReadDecimal.
void PlayerPrefsController::SaveStoryUseDeckId(int64_t deckId) {
  PlainStore().SetString(Key(K::StoryUseDeckId), std::to_string(deckId));
}
// 0 stands for never saved as well as for unreadable text, so callers cannot tell these from a
// stored 0.
int64_t PlayerPrefsController::GetStoryUseDeckId() {
  return ReadDecimal(PlainStore().GetString(Key(K::StoryUseDeckId), "0"));
}

void PlayerPrefsController::SaveNotificationSetting(const PlayerLocalData::NotificationSetting& setting) {
  SavePacked(PlainStore(), K::NotificationSetting, setting);
}
// Falls back to the built defaults when no record comes back. The argument of value_or is
// evaluated on every call, so Build runs even when a stored record is returned.
PlayerLocalData::NotificationSetting PlayerPrefsController::LoadNotificationSetting() {
  return LoadPacked<PlayerLocalData::NotificationSetting>(PlainStore(), K::NotificationSetting)
      .value_or(PlayerLocalData::NotificationSetting::Build());
}

void PlayerPrefsController::SavePlayerDisplayId(int64_t displayId) {
  PlainStore().SetString(Key(K::PlayerDisplayId), std::to_string(displayId));
}
int64_t PlayerPrefsController::GetPlayerDisplayId() {
  return ReadDecimal(PlainStore().GetString(Key(K::PlayerDisplayId), "0"));
}
void PlayerPrefsController::DeletePlayerDisplayId() { PlainStore().DeleteKey(Key(K::PlayerDisplayId)); }

void PlayerPrefsController::SaveCrystalFirstPurchase(int32_t value) {
  PlainStore().SetInt(Key(K::CrystalFirstPurchase), value);
}
// True until a nonzero value is saved, since an absent key reads as 0. Saving 0 makes it true
// again.
bool PlayerPrefsController::IsCrystalFirstPurchase() {
  return PlainStore().GetInt(Key(K::CrystalFirstPurchase), 0) == 0;
}

// ---- device keys

void PlayerPrefsController::SaveTermsAgreementStatus(int32_t status) {
  PlainStore().SetInt(Key(K::TermsAgreementStatus), status);
}
// Only a stored 1 counts as agreement; an absent key or any other status, such as 2, answers
// false.
bool PlayerPrefsController::LoadTermsAgreementStatus() {
  return PlainStore().GetInt(Key(K::TermsAgreementStatus), 0) == 1;
}
void PlayerPrefsController::SaveAdvertisingId(const std::string& id) {
  PlainStore().SetString(Key(K::AdvertisingId), id);
}
std::string PlayerPrefsController::LoadAdvertisingId() { return PlainStore().GetString(Key(K::AdvertisingId), ""); }
void PlayerPrefsController::SaveFoxUuid(const std::string& uuid) { PlainStore().SetString(Key(K::FoxUUID), uuid); }
std::string PlayerPrefsController::LoadFoxUuid() { return PlainStore().GetString(Key(K::FoxUUID), ""); }

void PlayerPrefsController::SaveSystemConfig(const PlayerLocalData::SystemConfig& config) {
  SavePacked(PlainStore(), K::SystemConfig, config);
}
PlayerLocalData::SystemConfig PlayerPrefsController::LoadSystemConfig() {
  return LoadPacked<PlayerLocalData::SystemConfig>(PlainStore(), K::SystemConfig)
      .value_or(PlayerLocalData::SystemConfigUtility::Build());
}

void PlayerPrefsController::SaveSoundConfig(const PlayerLocalData::SoundConfig& config) {
  SavePacked(PlainStore(), K::SoundConfig, config);
}
PlayerLocalData::SoundConfig PlayerPrefsController::LoadSoundConfig() {
  return LoadPacked<PlayerLocalData::SoundConfig>(PlainStore(), K::SoundConfig)
      .value_or(PlayerLocalData::SoundConfig::Build());
}

void PlayerPrefsController::SaveGachaProgressData(const PlayerLocalData::GachaProgressData& data) {
  SavePacked(PlainStore(), K::GachaProgressData, data);
}
// PlayerLocalDataManager's constructor calls this and needs a value even when nothing has been
// saved, hence the built default.
PlayerLocalData::GachaProgressData PlayerPrefsController::LoadGachaProgressData() {
  return LoadPacked<PlayerLocalData::GachaProgressData>(PlainStore(), K::GachaProgressData)
      .value_or(PlayerLocalData::GachaProgressData::Build());
}

void PlayerPrefsController::SaveCurrentLanguage(int32_t language) {
  PlainStore().SetInt(Key(K::CurrentLanguage), language);
}
int32_t PlayerPrefsController::GetCurrentLanguage() { return PlainStore().GetInt(Key(K::CurrentLanguage), 1); }

void PlayerPrefsController::IncBattleCount() {
  const int32_t count = GetBattleCount();
  // Adds in unsigned arithmetic, because signed overflow is undefined: a count of 2147483647
  // becomes -2147483648.
  PlainStore().SetInt(Key(K::BattleCount), static_cast<int32_t>(static_cast<uint32_t>(count) + 1u));
}
int32_t PlayerPrefsController::GetBattleCount() { return PlainStore().GetInt(Key(K::BattleCount), 0); }

void PlayerPrefsController::SaveWorldLastStageClear(const std::string& stage) {
  PlainStore().SetString(Key(K::WorldLastStageClear), stage);
}
std::string PlayerPrefsController::LoadWorldLastStageClaer() {
  return PlainStore().GetString(Key(K::WorldLastStageClear), "");
}
void PlayerPrefsController::SaveFirstHomeToSequence(int32_t value) {
  PlainStore().SetInt(Key(K::FirstHomeToPuzzle), value);
}
// Saver and reader share the key type FirstHomeToPuzzle despite the method names; changing it in
// one place alone would separate them. An absent key answers true.
bool PlayerPrefsController::IsFirstHomeToSequence() { return PlainStore().GetInt(Key(K::FirstHomeToPuzzle), 0) == 0; }
void PlayerPrefsController::SaveFirstLanguage(int32_t value) { PlainStore().SetInt(Key(K::FirstLanguage), value); }
bool PlayerPrefsController::IsFirstLanguage() { return PlainStore().GetInt(Key(K::FirstLanguage), 0) == 0; }
void PlayerPrefsController::SaveSendRuziGUID(int32_t value) { PlainStore().SetInt(Key(K::SendRuziGUID), value); }
// Opposite sense to the two checks above: an absent key answers false, and only a saved 1 turns it
// true.
bool PlayerPrefsController::IsSendRuziGUID() { return PlainStore().GetInt(Key(K::SendRuziGUID), 0) == 1; }

// ---- asset download state

void PlayerPrefsController::SaveAssetBundleHash(const std::string& hash) {
  PlainStore().SetString(Key(K::AssetBundleHash), hash);
}
std::string PlayerPrefsController::LoadAssetBundleHash() { return PlainStore().GetString(Key(K::AssetBundleHash), ""); }
void PlayerPrefsController::ClearAssetBundleHash() { PlainStore().DeleteKey(Key(K::AssetBundleHash)); }
void PlayerPrefsController::SaveAssetBundleVersion(const std::string& version) {
  PlainStore().SetString(Key(K::AssetBundleVersion), version);
}
std::string PlayerPrefsController::LoadAssetBundleVersion() {
  return PlainStore().GetString(Key(K::AssetBundleVersion), "");
}
void PlayerPrefsController::ClearAssetBundleVersion() { PlainStore().DeleteKey(Key(K::AssetBundleVersion)); }

void PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(bool abnormal) {
  PlainStore().SetInt(Key(K::AssetBundleDownloadAbnormalTermFlag), abnormal ? 1 : 0);
  // Flushed at once, so the flag does not depend on a later Save being reached if the download is
  // cut short.
  PlainStore().Save();
}
void PlayerPrefsController::ClearAssetBundleDownloadAbnormalTermFlag() {
  PlainStore().DeleteKey(Key(K::AssetBundleDownloadAbnormalTermFlag));
  PlainStore().Save();
}
PlayerPrefsController::AbnormalTerm PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag() {
  const std::string key = Key(K::AssetBundleDownloadAbnormalTermFlag);
  // The key test has to come first: GetInt alone would return 0 both for a missing flag and for
  // one saved as false. After a clear the answer is Missing, after saving false it is No.
  if (!PlainStore().HasKey(key)) return AbnormalTerm::Missing;
  return PlainStore().GetInt(key, 0) != 0 ? AbnormalTerm::Abnormal : AbnormalTerm::No;
}

// Each call packs the whole collection and flushes the plain store, so its cost grows with the
// size of the collection. The flush result is dropped.
void PlayerPrefsController::SaveAssetBundleDownloadProgress(const nsAssetFileDataCollection& progress) {
  SavePacked(PlainStore(), K::AssetBundleDownloadProgress, progress);
}
void PlayerPrefsController::ClearAssetBundleDownloadProgress() {
  PlainStore().DeleteKey(Key(K::AssetBundleDownloadProgress));
  PlainStore().Save();
}
// Gives nullopt when no progress is stored, for example after ClearAssetBundleDownloadProgress.
std::optional<nsAssetFileDataCollection> PlayerPrefsController::LoadAssetBundleDownloadProgress() {
  return LoadPacked<nsAssetFileDataCollection>(PlainStore(), K::AssetBundleDownloadProgress);
}

// ---- 24-hour marks

void PlayerPrefsController::SaveNotShowPromoImageToday(int32_t id, bool notShow) {
  SaveMark(PlainStore(), PromoKey(id), notShow);
}
bool PlayerPrefsController::IsNotShowPromoImageToday(int32_t id) { return IsMarked(PlainStore(), PromoKey(id)); }
void PlayerPrefsController::SaveWatchedLoginBonus(bool watched) {
  SaveMark(PlainStore(), Key(K::WatchedLoginBonus), watched);
}
bool PlayerPrefsController::IsWatchedLoginBonus() { return IsMarked(PlainStore(), Key(K::WatchedLoginBonus)); }

// ---- whole-store operations

void PlayerPrefsController::Clear() {
  plat::prefs::Store& store = PlainStore();
  // Deletes in the plain store only, so the credentials in the protected store survive. The single
  // Save after the loop flushes all deletions together.
  for (const std::string& key : PlayerPrefsKey::GetClearKey()) store.DeleteKey(key);
  store.Save();
}

// Works like Clear but with a different key list; which values it removes is decided in
// PlayerPrefsKey.
void PlayerPrefsController::AssumptionClear() {
  plat::prefs::Store& store = PlainStore();
  for (const std::string& key : PlayerPrefsKey::GetAssumptionDeleteKeys()) store.DeleteKey(key);
  store.Save();
}

// Flushes both stores, which is what persists values from setters that do not save themselves,
// such as SaveAuthVersion or SaveCurrentLanguage.
void PlayerPrefsController::Save() {
  PlainStore().Save();
  ProtectedStore().Save();
}

}  // namespace Vantor
