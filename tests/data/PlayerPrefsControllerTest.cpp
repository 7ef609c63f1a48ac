#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/player/PlayerPrefsController.h"
#include "data/player/PlayerPrefsKey.h"
#include "net/msgpack/Writer.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::AuthData;
using Vantor::PlayerPrefsController;
using Vantor::PlayerPrefsKey;
using Abnormal = Vantor::PlayerPrefsController::AbnormalTerm;
using K = Vantor::PlayerPrefsKey::KeyType;
namespace mp = Vantor::MessagePack;
namespace local = Vantor::PlayerLocalData;

plat::prefs::KeyValueStore& DefaultStore() { return plat::prefs::KeyValueStore::Default(); }
plat::prefs::ProtectedStore& Protected() { return plat::prefs::ProtectedStore::Default(); }

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char pattern[] = "/tmp/localstore_test_XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

eng::testing::HostOptions InDir(const TempDir& dir) {
  eng::testing::HostOptions options;
  options.dataDir = dir.path;
  return options;
}

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A packed map written entry by entry, so tests can leave out, add or mistype fields.
struct Map {
  std::unique_ptr<mp::Writer> out = std::make_unique<mp::Writer>();
  mp::Writer& w = *out;
  explicit Map(uint32_t n) { w.WriteMapHeader(n); }
  Map(Map&& other) noexcept : out(std::move(other.out)), w(*out) {}
  Map& Bool(const char* key, bool v) {
    w.WriteString(key);
    w.WriteBool(v);
    return *this;
  }
  Map& Int(const char* key, int32_t v) {
    w.WriteString(key);
    w.WriteInt32(v);
    return *this;
  }
  Map& Text(const char* key, const char* v) {
    w.WriteString(key);
    w.WriteString(v);
    return *this;
  }
  std::vector<uint8_t> Take() { return w.Take(); }
};

// SYSTEM_CONFIG with every field but combatSpeed, none at its default.
Map SystemConfigWithoutSpeed(uint32_t extra) {
  Map m(9 + extra);
  m.Bool("autoAttack", true)
      .Bool("dispGuide", false)
      .Bool("preloadBattleMemory", false)
      .Int("renderSetting", 3)
      .Int("power", 0)
      .Int("targetDPI", 45)
      .Bool("useHD", true)
      .Bool("premiumCardEffect", true)
      .Bool("shortcutGacha", true);
  return m;
}

TEST(PlayerPrefsControllerTest, FreshInstallReadsTheDefaults) {
  eng::testing::Host host;
  EXPECT_EQ(PlayerPrefsController::LoadCardListType(), 1);
  EXPECT_EQ(PlayerPrefsController::GetCurrentLanguage(), 1);
  EXPECT_EQ(PlayerPrefsController::GetStoryUseDeckId(), 0);
  EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), 0);
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), Abnormal::Missing);
  EXPECT_TRUE(PlayerPrefsController::IsCrystalFirstPurchase());
  EXPECT_TRUE(PlayerPrefsController::IsFirstLanguage());
  EXPECT_TRUE(PlayerPrefsController::IsFirstHomeToSequence());
  EXPECT_FALSE(PlayerPrefsController::IsSendRuziGUID());
  EXPECT_FALSE(PlayerPrefsController::LoadTermsAgreementStatus());
  EXPECT_EQ(PlayerPrefsController::GetBattleCount(), 0);
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "");
  EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
  EXPECT_FALSE(PlayerPrefsController::LoadAssetBundleDownloadProgress().has_value());

  const local::SoundConfig sound = PlayerPrefsController::LoadSoundConfig();
  EXPECT_TRUE(sound.enable);
  EXPECT_EQ(sound.masterVolume, 80);
  EXPECT_EQ(sound.bgmVolume, 65);
  EXPECT_EQ(sound.seVolume, 65);
  EXPECT_EQ(sound.voiceVolume, 70);
  const local::SystemConfig system = PlayerPrefsController::LoadSystemConfig();
  EXPECT_EQ(system.targetDPI, 60);
  EXPECT_EQ(system.renderSetting, 1);
  EXPECT_EQ(system, local::SystemConfigUtility::Build());
  EXPECT_EQ(PlayerPrefsController::LoadNotificationSetting(), local::NotificationSetting::Build());
  EXPECT_EQ(PlayerPrefsController::LoadGachaProgressData().showedNoticeCollaboGachaIds, std::vector<int32_t>{});
  // Reading writes nothing back.
  EXPECT_FALSE(DefaultStore().HasKey("SYSTEM_CONFIG"));
  EXPECT_FALSE(DefaultStore().HasKey("SOUND_CONFIG"));
}

TEST(PlayerPrefsControllerTest, KeyCatalogue) {
  const auto& dict = PlayerPrefsKey::KeyDict();
  EXPECT_EQ(dict.size(), 28u);
  std::set<std::string> texts;
  for (const auto& [type, data] : dict) texts.insert(data.Key);
  EXPECT_EQ(texts.size(), 28u) << "every key text is distinct";
  EXPECT_THROW(PlayerPrefsKey::GetText(K::CooperateHarwickIdStatus), std::out_of_range);
  EXPECT_THROW(PlayerPrefsKey::GetText(K::CooperateTwitterStatus), std::out_of_range);
  EXPECT_EQ(PlayerPrefsKey::GetText(K::AssetBundleVersion), "ASSETBUNDLE_DOWNLOAD_VERSION");
  EXPECT_EQ(PlayerPrefsKey::GetText(K::AssetBundleDownloadProgress), "ASSETBUNDLE_DOWNLOADED_PROGRESS");

  const auto clear = PlayerPrefsKey::GetClearKey();
  EXPECT_EQ(clear.size(), 27u);
  EXPECT_EQ(std::count(clear.begin(), clear.end(), "AUTH_DATA"), 0);

  auto perAccount = PlayerPrefsKey::GetAssumptionDeleteKeys();
  std::sort(perAccount.begin(), perAccount.end());
  std::vector<std::string> expected{"CARD_FILTER_KEY",       "CARD_LIST_TYPE", "STORY_USE_DECK_ID",
                                    "NOTIFICATION_SETTING",  "FCM_TOKEN",      "PLAYER_DISPLAY_ID",
                                    "CRYSTAL_FIRST_PURCHASE"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(perAccount, expected);
  EXPECT_EQ(PlayerPrefsKey::ModifyedKey("SYSTEM_CONFIG"), "SYSTEM_CONFIG");
}

TEST(PlayerPrefsControllerTest, PackedSystemConfigWithoutAFieldKeepsTheRest) {
  eng::testing::Host host;
  DefaultStore().SetBytes("SYSTEM_CONFIG", SystemConfigWithoutSpeed(0).Take());
  const local::SystemConfig c = PlayerPrefsController::LoadSystemConfig();
  EXPECT_FALSE(c.combatSpeed);
  EXPECT_TRUE(c.autoAttack);
  EXPECT_FALSE(c.dispGuide);
  EXPECT_FALSE(c.preloadBattleMemory);
  EXPECT_EQ(c.renderSetting, 3);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(c.targetDPI, 45);
  EXPECT_TRUE(c.useHD);
  EXPECT_TRUE(c.premiumCardEffect);
  EXPECT_TRUE(c.shortcutGacha);
}

TEST(PlayerPrefsControllerTest, MissingFieldsStayZeroNotDefault) {
  eng::testing::Host host;
  // An empty map: every field as made without initialisers, not the Build() defaults.
  DefaultStore().SetBytes("SOUND_CONFIG", Map(0).Take());
  const local::SoundConfig s = PlayerPrefsController::LoadSoundConfig();
  EXPECT_FALSE(s.enable);
  EXPECT_EQ(s.masterVolume, 0);
  EXPECT_EQ(s.voiceVolume, 0);
}

TEST(PlayerPrefsControllerTest, UnreadablePackedValuesGiveDefaultsAndWriteNothing) {
  struct Case {
    const char* name;
    const char* key;
    std::function<std::vector<uint8_t>()> bytes;
    std::function<bool()> readsDefaults;
  };
  auto systemIsDefault = [] {
    return PlayerPrefsController::LoadSystemConfig() == local::SystemConfigUtility::Build();
  };
  auto gachaIsDefault = [] {
    return PlayerPrefsController::LoadGachaProgressData() == local::GachaProgressData::Build();
  };
  auto gachaList = [](std::vector<int32_t> items, int32_t size, const char* extraKey) {
    mp::Writer w;
    w.WriteMapHeader(1);
    w.WriteString("showedNoticeCollaboGachaIds");
    w.WriteMapHeader(extraKey ? 5 : 4);
    w.WriteString("_items");
    w.WriteArrayHeader(static_cast<uint32_t>(items.size()));
    for (int32_t id : items) w.WriteInt32(id);
    w.WriteString("_size");
    w.WriteInt32(size);
    w.WriteString("_version");
    w.WriteInt32(3);
    w.WriteString("_syncRoot");
    w.WriteNil();
    if (extraKey) {
      w.WriteString(extraKey);
      w.WriteInt32(0);
    }
    return w.Take();
  };
  const std::vector<Case> cases = {
      {"extra field", "SYSTEM_CONFIG", [] { return SystemConfigWithoutSpeed(1).Bool("turbo", true).Take(); },
       systemIsDefault},
      {"string in an int field", "SYSTEM_CONFIG",
       [] { return Map(3).Bool("autoAttack", true).Text("power", "1").Int("targetDPI", 45).Take(); }, systemIsDefault},
      {"int in a bool field", "SYSTEM_CONFIG", [] { return Map(1).Int("useHD", 1).Take(); }, systemIsDefault},
      {"not a map", "SYSTEM_CONFIG",
       [] {
         return std::vector<uint8_t>{0x93, 0x01, 0x02, 0x03};
       },
       systemIsDefault},
      {"truncated", "SYSTEM_CONFIG",
       [] {
         auto b = SystemConfigWithoutSpeed(0).Take();
         b.resize(b.size() - 3);
         return b;
       },
       systemIsDefault},
      {"bytes after the map", "SYSTEM_CONFIG",
       [] {
         auto b = Map(0).Take();
         b.push_back(0xc0);
         return b;
       },
       systemIsDefault},
      {"size over the items", "GACHA_PROGRESS_DATA",
       [=] {
         return gachaList({11, 12, 13}, 9, nullptr);
       },
       gachaIsDefault},
      {"negative size", "GACHA_PROGRESS_DATA",
       [=] {
         return gachaList({11, 12, 13}, -1, nullptr);
       },
       gachaIsDefault},
      {"unknown list entry", "GACHA_PROGRESS_DATA", [=] { return gachaList({11}, 1, "_capacity"); }, gachaIsDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::testing::Host host;
    const std::vector<uint8_t> stored = c.bytes();
    DefaultStore().SetBytes(c.key, stored);
    EXPECT_TRUE(c.readsDefaults());
    ASSERT_NE(DefaultStore().GetBytes(c.key), nullptr);
    EXPECT_EQ(*DefaultStore().GetBytes(c.key), stored) << "the stored value stays as it was";
  }
}

TEST(PlayerPrefsControllerTest, GachaListReadsItsFirstSizeEntries) {
  eng::testing::Host host;
  // The stored list form: ids, then zero fill up to the array's length.
  mp::Writer w;
  w.WriteMapHeader(1);
  w.WriteString("showedNoticeCollaboGachaIds");
  w.WriteMapHeader(4);
  w.WriteString("_items");
  w.WriteArrayHeader(4);
  for (int32_t id : {501, 502, 503, 0}) w.WriteInt32(id);
  w.WriteString("_size");
  w.WriteInt32(3);
  w.WriteString("_version");
  w.WriteInt32(7);
  w.WriteString("_syncRoot");
  w.WriteNil();
  DefaultStore().SetBytes("GACHA_PROGRESS_DATA", w.Take());
  EXPECT_EQ(PlayerPrefsController::LoadGachaProgressData().showedNoticeCollaboGachaIds,
            (std::vector<int32_t>{501, 502, 503}));

  for (const std::vector<int32_t>& ids : {std::vector<int32_t>{}, {1}, {1, 2, 3, 4, 5}}) {
    local::GachaProgressData data;
    data.showedNoticeCollaboGachaIds = ids;
    data.Save();
    EXPECT_EQ(PlayerPrefsController::LoadGachaProgressData().showedNoticeCollaboGachaIds, ids);
  }
}

TEST(PlayerPrefsControllerTest, PackedFormIsAMapOfFieldNamesInDeclarationOrder) {
  eng::testing::Host host;
  local::NotificationSetting n;
  n.eventInformation = false;
  PlayerPrefsController::SaveNotificationSetting(n);
  const std::vector<uint8_t> expected =
      Map(3).Bool("lobbyInvite", true).Bool("eventInformation", false).Bool("otherInformation", true).Take();
  ASSERT_NE(DefaultStore().GetBytes("NOTIFICATION_SETTING"), nullptr);
  EXPECT_EQ(*DefaultStore().GetBytes("NOTIFICATION_SETTING"), expected);
}

TEST(PlayerPrefsControllerTest, FlushedAndSavedWritesSurviveReopeningUnflushedOnesDoNot) {
  TempDir dir;
  {
    eng::testing::Host host(InDir(dir));
    local::SoundConfig sound;
    sound.bgmVolume = 12;
    PlayerPrefsController::SaveSoundConfig(sound);                         // (flush)
    PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true);  // (flush)
    PlayerPrefsController::SaveAuthData(AuthData("u-1", "p-1"));           // (flush)
    PlayerPrefsController::SaveCardListType(3);
    PlayerPrefsController::Save();
    PlayerPrefsController::SaveAuthVersion("v9");  // never flushed
  }
  {
    eng::testing::Host host(InDir(dir));
    EXPECT_EQ(PlayerPrefsController::LoadSoundConfig().bgmVolume, 12);
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), Abnormal::Abnormal);
    ASSERT_TRUE(PlayerPrefsController::LoadAuthData().has_value());
    EXPECT_EQ(PlayerPrefsController::LoadAuthData()->uuid, "u-1");
    EXPECT_EQ(PlayerPrefsController::LoadAuthData()->pw, "p-1");
    EXPECT_EQ(PlayerPrefsController::LoadCardListType(), 3);
    EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "");
  }
}

TEST(PlayerPrefsControllerTest, CredentialsLiveOnlyInTheProtectedStore) {
  TempDir dir;
  {
    eng::testing::Host host(InDir(dir));
    PlayerPrefsController::SaveAuthData(AuthData("account-7", "pw-secret-7"));
    PlayerPrefsController::Save();
    EXPECT_FALSE(DefaultStore().HasKey("AUTH_DATA"));
    EXPECT_TRUE(Protected().HasKey("AUTH_DATA"));
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir.path))
    EXPECT_EQ(FileText(entry.path()).find("pw-secret-7"), std::string::npos) << entry.path();
  {
    eng::testing::Host host(InDir(dir));
    PlayerPrefsController::DeleteAuthData();
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
  }
}

TEST(PlayerPrefsControllerTest, TheAuthVersionIsAPlainKeyAndReadsEmptyOnceDeleted) {
  eng::testing::Host host;
  PlayerPrefsController::SaveAuthData(AuthData("u", "p"));
  PlayerPrefsController::SaveAuthVersion("v3");
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "v3");
  EXPECT_TRUE(DefaultStore().HasKey("AUTH_VERSION"));
  EXPECT_FALSE(Protected().HasKey("AUTH_VERSION"));
  // Deleting one leaves the other.
  PlayerPrefsController::DeleteAuthVersion();
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "");
  EXPECT_TRUE(PlayerPrefsController::LoadAuthData().has_value());
  PlayerPrefsController::SaveAuthVersion("v4");
  PlayerPrefsController::DeleteAuthData();
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "v4");
}

TEST(PlayerPrefsControllerTest, UnreadableCredentialsReadAsNull) {
  eng::testing::Host host;
  Protected().SetBytes("AUTH_DATA", Map(1).Text("user", "x").Take());
  EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
  Protected().SetString("AUTH_DATA", "not base64 !!");
  EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
}

TEST(PlayerPrefsControllerTest, ClearKeepsCredentialsAndPromoMarks) {
  TempDir dir;
  {
    eng::testing::Host host(InDir(dir));
    Vantor::TimeData::ResetClock();
    Vantor::TimeData::SetTimestamp(1'800'000'000);
    PlayerPrefsController::SaveAuthData(AuthData("u", "p"));
    PlayerPrefsController::SaveNotShowPromoImageToday(12, true);
    PlayerPrefsController::SaveCardListType(2);
    PlayerPrefsController::SaveSystemConfig(local::SystemConfig{.power = 0});
    PlayerPrefsController::SaveAssetBundleHash("h");
    PlayerPrefsController::SaveWatchedLoginBonus(true);
    PlayerPrefsController::Clear();
    EXPECT_TRUE(DefaultStore().HasKey("NOT_SHOW_PROMO_IMAGE_TODAY12"));
  }
  {
    eng::testing::Host host(InDir(dir));
    EXPECT_TRUE(PlayerPrefsController::LoadAuthData().has_value());
    EXPECT_TRUE(DefaultStore().HasKey("NOT_SHOW_PROMO_IMAGE_TODAY12"));
    EXPECT_EQ(PlayerPrefsController::LoadCardListType(), 1);
    EXPECT_EQ(PlayerPrefsController::LoadSystemConfig().power, 1);
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "");
    EXPECT_FALSE(DefaultStore().HasKey("WATCHED_LOGIN_BONUS"));
  }
}

TEST(PlayerPrefsControllerTest, AssumptionClearRemovesExactlyThePerAccountKeys) {
  TempDir dir;
  {
    eng::testing::Host host(InDir(dir));
    PlayerPrefsController::SaveAuthData(AuthData("u", "p"));
    PlayerPrefsController::SaveCardFilter("f");
    PlayerPrefsController::SaveCardListType(2);
    PlayerPrefsController::SaveStoryUseDeckId(77);
    PlayerPrefsController::SaveNotificationSetting(local::NotificationSetting{.lobbyInvite = false});
    PlayerPrefsController::SaveNotificateToken("tok");
    PlayerPrefsController::SavePlayerDisplayId(123456789012);
    PlayerPrefsController::SaveCrystalFirstPurchase(1);
    PlayerPrefsController::SaveSystemConfig(local::SystemConfig{.targetDPI = 10});
    PlayerPrefsController::SaveSoundConfig(local::SoundConfig{.masterVolume = 5});
    PlayerPrefsController::SaveCurrentLanguage(2);
    PlayerPrefsController::AssumptionClear();
  }
  {
    eng::testing::Host host(InDir(dir));
    for (const std::string& key : PlayerPrefsKey::GetAssumptionDeleteKeys()) EXPECT_FALSE(DefaultStore().HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefsController::LoadCardListType(), 1);
    EXPECT_EQ(PlayerPrefsController::GetStoryUseDeckId(), 0);
    EXPECT_TRUE(PlayerPrefsController::IsCrystalFirstPurchase());
    EXPECT_EQ(PlayerPrefsController::LoadSystemConfig().targetDPI, 10);
    EXPECT_EQ(PlayerPrefsController::LoadSoundConfig().masterVolume, 5);
    EXPECT_EQ(PlayerPrefsController::GetCurrentLanguage(), 2);
    EXPECT_TRUE(PlayerPrefsController::LoadAuthData().has_value());
  }
}

TEST(PlayerPrefsControllerTest, DownloadStateKeys) {
  eng::testing::Host host;
  PlayerPrefsController::SaveAssetBundleHash("hash-abc");
  PlayerPrefsController::SaveAssetBundleVersion("1.2.3");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "hash-abc");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "1.2.3");
  PlayerPrefsController::ClearAssetBundleVersion();
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleHash(), "hash-abc");
  EXPECT_EQ(PlayerPrefsController::LoadAssetBundleVersion(), "");

  const std::pair<std::function<void()>, Abnormal> steps[] = {
      {[] { PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(false); }, Abnormal::No},
      {[] { PlayerPrefsController::SaveAssetBundleDownloadAbnormalTermFlag(true); }, Abnormal::Abnormal},
      {[] { PlayerPrefsController::ClearAssetBundleDownloadAbnormalTermFlag(); }, Abnormal::Missing},
  };
  for (const auto& [step, expected] : steps) {
    step();
    EXPECT_EQ(PlayerPrefsController::LoadAssetBundleDownloadAbnormalTermFlag(), expected);
  }

  Vantor::nsAssetFileDataCollection progress;
  progress.buildId = 4294967295u;
  progress.bundles.push_back({"ui/home", "x/1a2b", 4294967295u, 4000000000u, 9'000'000'000, 9});
  progress.bundles.push_back({"ui/shop", "x/3c4d", 1, 2, 3, 4});
  PlayerPrefsController::SaveAssetBundleDownloadProgress(progress);
  ASSERT_TRUE(PlayerPrefsController::LoadAssetBundleDownloadProgress().has_value());
  EXPECT_EQ(*PlayerPrefsController::LoadAssetBundleDownloadProgress(), progress);
  DefaultStore().SetBytes("ASSETBUNDLE_DOWNLOADED_PROGRESS", Map(1).Int("buildId", -1).Take());
  EXPECT_FALSE(PlayerPrefsController::LoadAssetBundleDownloadProgress().has_value());
  PlayerPrefsController::ClearAssetBundleDownloadProgress();
  EXPECT_FALSE(DefaultStore().HasKey("ASSETBUNDLE_DOWNLOADED_PROGRESS"));
}

TEST(PlayerPrefsControllerTest, IdsAndCountersAsStored) {
  eng::testing::Host host;
  PlayerPrefsController::SaveStoryUseDeckId(9'007'199'254'740'993);
  EXPECT_EQ(PlayerPrefsController::GetStoryUseDeckId(), 9'007'199'254'740'993);
  EXPECT_EQ(DefaultStore().GetString("STORY_USE_DECK_ID"), "9007199254740993");
  PlayerPrefsController::SavePlayerDisplayId(-5);
  EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), -5);
  PlayerPrefsController::DeletePlayerDisplayId();
  EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), 0);
  // A damaged text reads as no deck rather than failing.
  DefaultStore().SetString("STORY_USE_DECK_ID", "12ab");
  EXPECT_EQ(PlayerPrefsController::GetStoryUseDeckId(), 0);

  PlayerPrefsController::IncBattleCount();
  PlayerPrefsController::IncBattleCount();
  EXPECT_EQ(PlayerPrefsController::GetBattleCount(), 2);

  const std::pair<int32_t, bool> terms[] = {{0, false}, {1, true}, {2, false}};
  for (const auto& [stored, agreed] : terms) {
    PlayerPrefsController::SaveTermsAgreementStatus(stored);
    EXPECT_EQ(PlayerPrefsController::LoadTermsAgreementStatus(), agreed) << stored;
    PlayerPrefsController::SaveSendRuziGUID(stored);
    EXPECT_EQ(PlayerPrefsController::IsSendRuziGUID(), agreed) << stored;
    PlayerPrefsController::SaveFirstLanguage(stored);
    EXPECT_EQ(PlayerPrefsController::IsFirstLanguage(), stored == 0) << stored;
  }
}

TEST(PlayerPrefsControllerTest, DayMarksLastExactly86400Seconds) {
  eng::testing::Host host;
  constexpr int64_t T = 1'750'000'000;
  auto at = [](int64_t t) {
    Vantor::TimeData::ResetClock();
    Vantor::TimeData::SetTimestamp(t);
  };
  at(T);
  PlayerPrefsController::SaveNotShowPromoImageToday(3, true);
  PlayerPrefsController::SaveWatchedLoginBonus(true);
  EXPECT_EQ(DefaultStore().GetInt("NOT_SHOW_PROMO_IMAGE_TODAY3"), static_cast<int32_t>(T));
  EXPECT_TRUE(PlayerPrefsController::IsNotShowPromoImageToday(3));
  EXPECT_FALSE(PlayerPrefsController::IsNotShowPromoImageToday(4));

  at(T + 86399);
  EXPECT_TRUE(PlayerPrefsController::IsNotShowPromoImageToday(3));
  EXPECT_TRUE(PlayerPrefsController::IsWatchedLoginBonus());
  EXPECT_FALSE(PlayerPrefsController::IsNotShowPromoImageToday(4));
  at(T + 86400);
  EXPECT_FALSE(PlayerPrefsController::IsNotShowPromoImageToday(3));
  EXPECT_FALSE(PlayerPrefsController::IsWatchedLoginBonus());

  // Unmarking stores 0; a server time past 2038 still compares over the wrapped 32-bit values.
  at(T);
  PlayerPrefsController::SaveNotShowPromoImageToday(3, false);
  EXPECT_FALSE(PlayerPrefsController::IsNotShowPromoImageToday(3));
  at(2'147'483'000LL);
  PlayerPrefsController::SaveNotShowPromoImageToday(5, true);
  at(2'147'483'000LL + 1000);
  EXPECT_TRUE(PlayerPrefsController::IsNotShowPromoImageToday(5));
  Vantor::TimeData::ResetClock();
}

}  // namespace
