/*
 * Checks PlayerDataSet by itself: its MessagePack form, the indexes Setup builds, and what the
 * lookups answer when a row is there and when it is not. Encoding cases pass JSON documents
 * through Decode and Encode, while the others fill the tables by hand. The dict members are built
 * by Setup and not by the decoder, so a case that changes an indexed table calls Setup before
 * asking again. The fixture installs a few master cards first, because Setup reads them to count
 * owned cards per picture. Setup also writes the player's display id to the local store, which
 * some cases read back.
 */
#include <gtest/gtest.h>

// Rows are built with designated initialisers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordFixture.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataFormatterRows.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsKey.h"
#include "net/Serializer.h"
#include "net/msgpack/Writer.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/Host.h"

namespace {

using namespace PlayerData;
using Json = nlohmann::ordered_json;
using Vantor::MasterDataManager;
using Vantor::Serializer;

// Finds the fixture relative to this source file: two parents up from
// tests/data/player/PlayerDataSetTest.cpp is tests/data, then fixtures/player_data_set.json. The
// source tree therefore has to be at its compile-time path when the tests run.
Json LoadLoginSet() {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "player_data_set.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty document lets the caller go on.
    ADD_FAILURE() << "no fixture " << path;
    return Json::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// Returns what the decoder gives and does not call Setup, so no index exists yet. A nil at the top
// level comes back as a null pointer.
std::shared_ptr<PlayerDataSet> Decode(const std::vector<uint8_t>& bytes) {
  (void)Vantor::Tests::kRecordSerializerReady;
  return Serializer::Deserialize<std::shared_ptr<PlayerDataSet>>(bytes);
}
// Turning the document into bytes first sends hand-written cases down the same path as any other
// input.
std::shared_ptr<PlayerDataSet> Decode(const Json& doc) { return Decode(Json::to_msgpack(doc)); }

// Reads the written bytes with the JSON library's own MessagePack reader, so a mistake shared by
// the serializer's two directions cannot hide.
Json Encode(const PlayerDataSet& set) { return Json::from_msgpack(Serializer::Serialize(set)); }

template <class T>
std::shared_ptr<T> RowOf(T value) {
  return std::make_shared<T>(std::move(value));
}

// The master cards the image count reads: card id -> image id.
std::shared_ptr<MasterData::MasterDataSet> MasterCards(std::vector<std::pair<int32_t, int32_t>> cards) {
  auto master = std::make_shared<MasterData::MasterDataSet>();
  // The master table is an optional too, so it is made present before rows are pushed through it.
  master->m_card_list.emplace();
  for (auto [id, image] : cards) {
    auto card = std::make_shared<MasterData::MCard>();
    card->id = id;
    card->image_id = image;
    master->m_card_list->push_back(card);
  }
  return master;
}

// Sets up the master cards for Setup's picture count and takes them away again, since they are
// held by a manager reached through static calls. The host is a member and so exists before the
// constructor body runs and until the destructor body has finished.
class PlayerDataSetTest : public ::testing::Test {
 protected:
  PlayerDataSetTest() {
    MasterDataManager::Create();
    // Cards 101 and 102 share one picture.
    MasterDataManager::SetMasterDataSet(MasterCards({{100, 7000}, {101, 7001}, {102, 7001}}));
  }
  ~PlayerDataSetTest() override { MasterDataManager::SetMasterDataSet(nullptr); }

  // The decimal text under the local store's display id key.
  std::string StoredDisplayId() {
    // The default text tells a key that was never written from one holding a value.
    return plat::prefs::KeyValueStore::Default().GetString(
        Vantor::PlayerPrefsKey::GetText(Vantor::PlayerPrefsKey::KeyType::PlayerDisplayId), "<none>");
  }

  eng::testing::Host host;
};

// ---- encoding

TEST_F(PlayerDataSetTest, WritesThirtySevenKeysPractiseFlagFirstThenTheMembersInOrder) {
  PlayerDataSet set;
  set.SetIsPractiseMode(true);
  set.sel_t_deck_id = 5;
  const std::vector<uint8_t> bytes = Serializer::Serialize(set);
  // Fatal, because the next lines index the first three bytes.
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes[0], 0xde);  // map 16 of 37 entries
  // The count follows the marker as two bytes, high byte first: 0 * 256 + 37. The one-byte map
  // header ends at 15 entries, so 37 needs this form.
  EXPECT_EQ(bytes[1], 0x00);
  EXPECT_EQ(bytes[2], 37);

  const Json written = Json::from_msgpack(bytes);
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  std::vector<std::string> expected = {"IsPractiseMode"};
  // The order of keys matters here, and the ordered JSON type keeps the fixture's keys as they
  // stand in the document. A plain JSON object would sort them.
  const Json login = LoadLoginSet();
  // The fixture's own entry for this key is skipped wherever it stands, because the flag is
  // already expected first.
  for (const auto& [key, value] : login.items())
    if (key != "IsPractiseMode") expected.push_back(key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(written["IsPractiseMode"], true);
  // One flag is written under two keys, though reading takes it from this one alone.
  EXPECT_EQ(written["is_practise_mode"], true);
  EXPECT_EQ(written["sel_t_deck_id"], 5);
  // The deck id in its shortest form: a positive fixint right after its key.
  const std::vector<uint8_t> key = Json::to_msgpack(Json("sel_t_deck_id"));
  // The key is searched for in its encoded form, length byte included: the name has 13 characters,
  // so the match starts with 0xad and ends just before the value.
  auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
  ASSERT_NE(at, bytes.end());
  // A longer integer form would have a type byte here instead of the value.
  EXPECT_EQ(*(at + static_cast<std::ptrdiff_t>(key.size())), 0x05);

  // A null pointer is written as a single nil byte, not as an empty map.
  EXPECT_EQ(Serializer::Serialize(std::shared_ptr<PlayerDataSet>()), std::vector<uint8_t>{0xc0});
}

TEST_F(PlayerDataSetTest, ANewSetHasEveryListEmptyThePuzzleZeroedAndTheOtherRecordsAbsent) {
  const Json written = Encode(PlayerDataSet{});
  for (const auto& [key, value] : written.items()) {
    SCOPED_TRACE(key);
    // The suffix picks out every list table, so a list added later is checked without a change
    // here.
    if (key.ends_with("_list")) {
      EXPECT_EQ(value, Json::array());
    } else if (key == "t_puzzle_progress") {
      EXPECT_EQ(value, (Json{{"i", 0}, {"p", 0}}));
    } else if (key == "sel_t_deck_id") {
      EXPECT_EQ(value, 0);
    } else if (key == "is_practise_mode" || key == "IsPractiseMode") {
      EXPECT_EQ(value, false);
    } else {
      // What remains are the single records, and those start as null, unlike the puzzle progress
      // above.
      EXPECT_TRUE(value.is_null());
    }
  }
  PlayerDataSet set;
  // The tables are present from the start, but their indexes stay absent until Setup runs.
  EXPECT_FALSE(set.t_card_dict.has_value());
  EXPECT_FALSE(set.t_image_num_dict.has_value());
}

TEST_F(PlayerDataSetTest, OnlyTheSnakeCaseKeyCarriesThePractiseFlag) {
  struct Case {
    const char* name;
    // In the disagreeing case the camel case key comes last with false. A decoder that let the
    // later of the two keys win would return false, while true is expected.
    Json doc;
    bool expected;
  } cases[] = {
      {"camel case only", {{"IsPractiseMode", true}}, false},
      {"snake case only", {{"is_practise_mode", true}}, true},
      {"both, disagreeing", {{"is_practise_mode", true}, {"IsPractiseMode", false}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = Decode(c.doc);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->IsPractiseMode(), c.expected);
  }

  // A key given twice takes its last value.
  Vantor::MessagePack::Writer w;
  // A JSON object cannot hold the same key twice, so this map is written by hand. The header
  // counts both entries.
  w.WriteMapHeader(2);
  w.WriteString("is_practise_mode");
  w.WriteBool(false);
  w.WriteString("is_practise_mode");
  w.WriteBool(true);
  EXPECT_TRUE(Decode(w.Take())->IsPractiseMode());
}

TEST_F(PlayerDataSetTest, AMapWithoutAListKeyGivesAnAbsentTableAndLookupsFallBack) {
  Json doc = LoadLoginSet();
  doc.erase("t_card_list");
  doc["unknown_key"] = {1, 2, 3};  // skipped
  auto set = Decode(doc);
  ASSERT_NE(set, nullptr);
  EXPECT_FALSE(set->t_card_list.has_value());
  set->Setup();
  EXPECT_FALSE(set->t_card_dict.has_value());
  // The picture count is made from the card table, so it is absent along with it, while the deck
  // index below is still built.
  EXPECT_FALSE(set->t_image_num_dict.has_value());
  EXPECT_TRUE(set->t_deck_dict.has_value());
  EXPECT_EQ(set->GetCard(100), nullptr);
  EXPECT_FALSE(set->HasCard(100));
  EXPECT_EQ(set->HasCardNumByImageId(7001), 0);
  // Deck lines still list the card; it is simply not owned.
  EXPECT_EQ(set->GetCardListFromDeck(501), (std::vector<std::shared_ptr<TCard>>{nullptr, nullptr}));

  // An empty map: every member absent or zero, and no lookup fails on the absent tables.
  auto bare = Decode(Json::object());
  // Fatal, because the lines below go through the pointer.
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->t_puzzle_progress, nullptr);
  EXPECT_FALSE(bare->t_item_list.has_value());
  bare->Setup();
  EXPECT_EQ(bare->GetItem(1001)->num, 0);
  // An id of -1 marks a row made for the answer rather than one read from a table.
  EXPECT_EQ(bare->GetGacha(3)->id, -1);
  EXPECT_EQ(bare->GetStoryProgress(2)->m_world_id, 2);
  // With neither a status nor a deck table, the current deck id is 0.
  EXPECT_EQ(bare->GetCurrentDeckID(), 0);
  EXPECT_TRUE(bare->GetDeckList().empty());
  EXPECT_TRUE(bare->GetGachaConsumptionList(1).empty());
  EXPECT_FALSE(bare->IsReadSubTutorial(3));
  EXPECT_FALSE(bare->HasItem(Vantor::RewardType::ICON, 11));
  EXPECT_EQ(bare->GetTWecStatus(1), nullptr);
  EXPECT_EQ(bare->GetLimitedItem(1, 5)->id, -1);

  // A lone nil is no set at all, unlike the empty map above, which gives a set with its members
  // absent.
  EXPECT_EQ(Decode(std::vector<uint8_t>{0xc0}), nullptr);
}

// ---- the login set

TEST_F(PlayerDataSetTest, TheLoginSetDecodesIndexesAndAnswersLookups) {
  auto set = Decode(LoadLoginSet());
  ASSERT_NE(set, nullptr);
  // The decoder builds no index.
  EXPECT_FALSE(set->t_item_dict.has_value());
  set->Setup();

  // The flags are read when this list is built and paired with names, so a failure prints which
  // index is missing.
  const std::vector<std::pair<const char*, bool>> indexes = {
      {"t_card_dict", set->t_card_dict.has_value()},
      {"t_image_num_dict", set->t_image_num_dict.has_value()},
      {"t_deck_dict", set->t_deck_dict.has_value()},
      {"t_item_dict", set->t_item_dict.has_value()},
      {"t_gacha_dict", set->t_gacha_dict.has_value()},
      {"t_gacha_consumption_dict", set->t_gacha_consumption_dict.has_value()},
      {"t_supply_dict", set->t_supply_dict.has_value()},
      {"t_deck_build_dict", set->t_deck_build_dict.has_value()},
      {"t_one_time_shop_dict", set->t_one_time_shop_dict.has_value()},
      {"t_passport_dict", set->t_passport_dict.has_value()},
      {"t_sub_tutorial_dict", set->t_sub_tutorial_dict.has_value()},
      {"t_avatar_dict", set->t_avatar_dict.has_value()},
      {"t_icon_dict", set->t_icon_dict.has_value()},
      {"t_sleeve_dict", set->t_sleeve_dict.has_value()},
  };
  for (const auto& [name, present] : indexes) EXPECT_TRUE(present) << name;

  // Everything is widened to int64_t so that counts, ids and flags fit one table: booleans arrive
  // as 0 or 1, and the supply lookup only as whether a row was found. All the lookups run while
  // the array is being built, before the first comparison.
  struct Check {
    const char* what;
    int64_t got;
    int64_t expected;
  } checks[] = {
      {"GetCard(100).num", set->GetCard(100)->num, 3},
      {"HasCardNum(101)", set->HasCardNum(101), 2},
      {"HasCardNum(999)", set->HasCardNum(999), 0},
      {"HasCardNumByImageId(7000)", set->HasCardNumByImageId(7000), 3},
      {"HasCardNumByImageId(7001)", set->HasCardNumByImageId(7001), 3},  // 2 + 1
      {"GetDeck(502).org2", set->GetDeck(502)->org2, 3},
      {"GetDeckList size", static_cast<int64_t>(set->GetDeckList().size()), 2},
      {"GetDeckCardList(501) size", static_cast<int64_t>(set->GetDeckCardList(501).size()), 2},
      {"IsUsedDeckCard(102)", set->IsUsedDeckCard(102), 1},
      {"IsUsedDeckCard(103)", set->IsUsedDeckCard(103), 0},
      {"GetCurrentDeckID", set->GetCurrentDeckID(), 501},
      {"GetItem(2001).num", set->GetItem(2001)->num, 12000},
      {"GetItemList size", static_cast<int64_t>(set->GetItemList().size()), 3},
      {"GetSpecialList size", static_cast<int64_t>(set->GetSpecialList().size()), 1},
      {"GetGacha(9001).stock_count", set->GetGacha(9001)->stock_count, 5},
      {"GetGachaConsumption(9102).amount", set->GetGachaConsumption(9102)->amount, 1},
      {"GetGachaConsumptionList(9001) size", static_cast<int64_t>(set->GetGachaConsumptionList(9001).size()), 1},
      {"GetStoryProgress(1).stage_progress", set->GetStoryProgress(1)->stage_progress, 3},
      {"GetEventStoryProgress(300, 1).id", set->GetEventStoryProgress(300, 1)->id, 181},
      {"IsAgeVerification", set->IsAgeVerification(), 0},
      {"GetSupply(1)", set->GetSupply(1) != nullptr, 0},
      {"GetDeckBuild(51).id", set->GetDeckBuild(51)->id, 131},
      {"GetLimitedItem(1, 5001).amount", set->GetLimitedItem(1, 5001)->amount, 1},
      {"GetPassport(61).period", set->GetPassport(61)->period, 30},
      {"IsReadSubTutorial(3)", set->IsReadSubTutorial(3), 1},
      {"IsReadSubTutorial(4)", set->IsReadSubTutorial(4), 0},
      {"HasItem(CARD, 102)", set->HasItem(Vantor::RewardType::CARD, 102), 1},
      {"HasItem(ICON, 11)", set->HasItem(Vantor::RewardType::ICON, 11), 1},
      {"HasItem(SLEEVE, 31)", set->HasItem(Vantor::RewardType::SLEEVE, 31), 1},
      {"HasItem(AVATAR, 41)", set->HasItem(Vantor::RewardType::AVATAR, 41), 1},
      {"HasItem(AVATAR, 42)", set->HasItem(Vantor::RewardType::AVATAR, 42), 0},
      {"IsTutorial", set->IsTutorial(), 0},
      {"t_puzzle_progress.progress", set->t_puzzle_progress->progress, 4},
      {"GetPlayerStatus.last_updated_deck_id", set->GetPlayerStatus()->last_updated_deck_id, 502},
      {"GetDailyMissionStatus.rotation_no", set->GetDailyMissionStatus()->rotation_no, 2},
  };
  for (const Check& c : checks) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_EQ(set->GetPlayer()->name, "ヴァント");
  // The decoder does not store this value; it comes from the Setup call above.
  EXPECT_EQ(StoredDisplayId(), "123456789");

  // Read back and written again, the set gives the same document.
  EXPECT_EQ(Encode(*set), Encode(*Decode(Serializer::Serialize(*set))));
}

// ---- Setup

TEST_F(PlayerDataSetTest, SetupKeepsTheFirstOfRowsSharingAKeyAndSkipsCardsWithoutMaster) {
  PlayerDataSet set;
  // The two rows share the key 9 under different ids, and the null at the end is a row that Setup
  // has to step over.
  set.t_gacha_list = {{RowOf(TGacha{.id = 1, .m_gacha_id = 9}), RowOf(TGacha{.id = 2, .m_gacha_id = 9}), nullptr}};
  set.t_item_list = {{RowOf(TItem{1001, 5}), RowOf(TItem{1001, 8})}};
  set.t_card_list = {{RowOf(TCard{101, 2}), RowOf(TCard{555, 4}), RowOf(TCard{102, 1})}};
  set.Setup();
  EXPECT_EQ(set.GetGacha(9)->id, 1);
  // The later row with num 8 neither replaces the first nor is added to it.
  EXPECT_EQ(set.GetItem(1001)->num, 5);
  // Card 555 has no master record: logged, left out of the picture count, still owned.
  EXPECT_TRUE(host.log().Contains("mCard is null555"));
  EXPECT_EQ(set.HasCardNumByImageId(7001), 3);
  // Cards 101 and 102 both show picture 7001, with 2 and 1 copies, so the count is 3 under a
  // single entry. Card 555 adds none.
  EXPECT_EQ(set.t_image_num_dict->size(), 1u);
  // Ownership is answered from the card rows, so it does not depend on master data.
  EXPECT_EQ(set.HasCardNum(555), 4);

  // Without master data every card is left out of the count, and Setup still succeeds.
  MasterDataManager::SetMasterDataSet(nullptr);
  set.Setup();
  // Present but empty: the card table is there, it just gave nothing to count. The index would be
  // absent only if the table were. The earlier entry for 7001 is gone, so the count is rebuilt and
  // not added to.
  ASSERT_TRUE(set.t_image_num_dict.has_value());
  EXPECT_TRUE(set.t_image_num_dict->empty());

  // An index follows its table at the next Setup: an absent table drops it.
  set.t_gacha_list.reset();
  set.Setup();
  EXPECT_FALSE(set.t_gacha_dict.has_value());
  // With the index dropped, the lookup gives its fallback row and not the row it found before.
  EXPECT_EQ(set.GetGacha(9)->id, -1);
}

TEST_F(PlayerDataSetTest, SetupStoresTheDisplayIdWhenThePlayerIsPresent) {
  PlayerDataSet set;
  set.Setup();
  // Without a player record Setup leaves the key alone instead of writing a zero.
  EXPECT_EQ(StoredDisplayId(), "<none>");
  set.t_player = RowOf(TPlayer{.display_id = 123});
  set.Setup();
  EXPECT_EQ(StoredDisplayId(), "123");
}

TEST_F(PlayerDataSetTest, ClearEmptiesTheTenTablesAndLeavesIndexesAndOtherTables) {
  auto set = Decode(LoadLoginSet());
  set->Setup();
  set->Clear();
  // Sizes are read straight through the optionals, so the cleared tables have to stay present:
  // Clear leaves empty lists, not absent ones.
  const std::vector<std::pair<const char*, size_t>> cleared = {
      {"t_card_list", set->t_card_list->size()},
      {"t_deck_list", set->t_deck_list->size()},
      {"t_item_list", set->t_item_list->size()},
      {"t_gacha_list", set->t_gacha_list->size()},
      {"t_gacha_consumption_list", set->t_gacha_consumption_list->size()},
      {"t_supply_list", set->t_supply_list->size()},
      {"t_deck_build_list", set->t_deck_build_list->size()},
      {"t_one_time_shop_list", set->t_one_time_shop_list->size()},
      {"t_passport_list", set->t_passport_list->size()},
      {"t_sub_tutorial_list", set->t_sub_tutorial_list->size()},
  };
  for (const auto& [name, size] : cleared) EXPECT_EQ(size, 0u) << name;
  // The deck lines and the icons are not among the cleared tables and keep their rows, although
  // the decks themselves are gone.
  EXPECT_EQ(set->t_deck_card_list->size(), 3u);
  EXPECT_EQ(set->t_icon_list->size(), 1u);
  // The indexes still hold what was there at the last Setup.
  EXPECT_EQ(set->GetCard(100)->num, 3);
  // The row is still readable because the index shares ownership of it, so it outlives its place
  // in the list. Until the next Setup, lookups and tables can therefore disagree.
  EXPECT_EQ(set->GetItem(1001)->num, 500);
}

// ---- lookups and their fallbacks

TEST_F(PlayerDataSetTest, FallbackRowsAreFreshEachCallAndNeverAdded) {
  PlayerDataSet set;
  set.Setup();
  auto item = set.GetItem(1001);
  EXPECT_EQ(item->m_item_id, 1001);
  EXPECT_EQ(item->num, 0);
  // Writes to the fallback row on purpose. It belongs to no table, so the next call must answer 0
  // again.
  item->num = 50;
  auto again = set.GetItem(1001);
  // Compares addresses: each miss makes a new row.
  EXPECT_NE(again, item);
  EXPECT_EQ(again->num, 0);
  EXPECT_TRUE(set.t_item_list->empty());

  // Compared by value: the requested key is filled in and the id is -1.
  EXPECT_EQ(*set.GetGacha(7), (TGacha{.id = -1, .m_gacha_id = 7}));
  EXPECT_EQ(*set.GetGachaConsumption(8), (TGachaConsumption{.id = -1, .m_gacha_consumption_id = 8}));
  EXPECT_EQ(*set.GetPassport(9), (TPassport{.id = -1, .m_passport_shop_id = 9, .period = 0}));
  EXPECT_EQ(*set.GetLimitedItem(1, 5), (TLimitedItem{.id = -1, .stock_type = 1, .stock_id = 5, .amount = 0}));
  // Progress fallbacks carry id 0 where the ones above carry -1, so a caller cannot use one test
  // for a missing row across all lookups.
  EXPECT_EQ(*set.GetStoryProgress(4), (TStoryProgress{.id = 0, .m_world_id = 4}));
  EXPECT_EQ(*set.GetEventStoryProgress(300, 2), (TEventStoryProgress{.id = 0, .m_event_id = 300, .m_world_id = 2}));
  EXPECT_NE(set.GetStoryProgress(4), set.GetStoryProgress(4));
  EXPECT_TRUE(set.t_gacha_list->empty());
  EXPECT_TRUE(set.t_story_progress_list->empty());

  set.t_gacha_list = {{RowOf(TGacha{.id = 3, .m_gacha_id = 20})}};
  set.Setup();
  // The list form gives one row per requested id, in request order and with repeats kept: 21, 20,
  // 21 gives a fallback, the stored row and another fallback.
  const auto rows = set.GetGacha(std::vector<int32_t>{21, 20, 21});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->id, -1);
  EXPECT_EQ(rows[1], set.t_gacha_list->at(0));  // the stored row itself
  EXPECT_EQ(rows[2]->m_gacha_id, 21);

  // Lookups by a second key take the first row in table order.
  set.t_limited_item_list = {{RowOf(TLimitedItem{.id = 1, .stock_type = 2, .stock_id = 5}),
                              RowOf(TLimitedItem{.id = 2, .stock_type = 1, .stock_id = 5}),
                              RowOf(TLimitedItem{.id = 3, .stock_type = 1, .stock_id = 5})}};
  // No Setup follows the assignment, so this lookup reads the list itself and not an index. Row 1
  // has stock id 5 but type 2, which makes row 2 the first full match; row 3 matches too but comes
  // later.
  EXPECT_EQ(set.GetLimitedItem(1, 5)->id, 2);
}

TEST_F(PlayerDataSetTest, CurrentDeckFallsBackFromLastUsedToLastUpdatedToTheFirstDeck) {
  struct Case {
    const char* name;
    std::shared_ptr<TPlayerStatus> status;
    std::vector<int64_t> decks;
    int64_t current;
    // Whether the last used deck id names a deck still held, which is what TryGetLastUsedDeckId
    // reports. The current deck can be found even when this is false.
    bool lastUsedFound;
  } cases[] = {
      {"no status", nullptr, {3, 4}, 3, false},
      {"no status, no decks", nullptr, {}, 0, false},
      {"last used present", RowOf(TPlayerStatus{.last_used_deck_id = 4, .last_updated_deck_id = 3}), {3, 4}, 4, true},
      {"last used deleted", RowOf(TPlayerStatus{.last_used_deck_id = 9, .last_updated_deck_id = 4}), {3, 4}, 4, false},
      {"both deleted", RowOf(TPlayerStatus{.last_used_deck_id = 9, .last_updated_deck_id = 8}), {3, 4}, 3, false},
      {"status, no decks", RowOf(TPlayerStatus{.last_used_deck_id = 9}), {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataSet set;
    set.t_player_status = c.status;
    for (int64_t id : c.decks) set.t_deck_list->push_back(RowOf(TDeck{.id = id}));
    set.Setup();
    // With decks 3 and 4 held, a last used id of 9 is passed over and the last updated id 4 is
    // taken. If that is 8 and also gone, the first deck in the table, 3, is the answer. Without
    // decks the answer is 0, whatever the status says.
    EXPECT_EQ(set.GetCurrentDeckID(), c.current);
    // Starting at -1 shows that the out value is written on failure too: it comes back as 0.
    int64_t lastUsed = -1;
    EXPECT_EQ(set.TryGetLastUsedDeckId(lastUsed), c.lastUsedFound);
    // The status is read only when the deck was found, since some cases have none.
    EXPECT_EQ(lastUsed, c.lastUsedFound ? c.status->last_used_deck_id : 0);
  }
}

TEST_F(PlayerDataSetTest, CardsOfADeckKeepTheLineOrderWithNullForCardsNoLongerOwned) {
  PlayerDataSet set;
  set.t_card_list = {{RowOf(TCard{100, 3}), RowOf(TCard{102, 1})}};
  // A line of deck 8 stands between those of deck 7, so the lookup has to filter by deck and still
  // keep the order.
  set.t_deck_card_list = {{RowOf(TDeckCard{.id = 1, .t_deck_id = 7, .m_card_id = 102}),
                           RowOf(TDeckCard{.id = 2, .t_deck_id = 8, .m_card_id = 100}),
                           RowOf(TDeckCard{.id = 3, .t_deck_id = 7, .m_card_id = 101}),
                           RowOf(TDeckCard{.id = 4, .t_deck_id = 7, .m_card_id = 100})}};
  set.Setup();
  const auto cards = set.GetCardListFromDeck(7);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->m_card_id, 102);
  EXPECT_EQ(cards[1], nullptr);
  EXPECT_EQ(cards[2]->m_card_id, 100);
  // A deck without lines gives an empty list, not a failure.
  EXPECT_TRUE(set.GetCardListFromDeck(9).empty());
  // A row held with num 0 is not owned.
  set.t_card_list->push_back(RowOf(TCard{103, 0}));
  set.Setup();
  // HasCard looks at the count and not just at whether a row exists.
  EXPECT_FALSE(set.HasCard(103));
}

TEST_F(PlayerDataSetTest, TutorialStateAndPlayerInfoFollowThePlayerRecord) {
  // A present player record settles the answer as false, whatever the tutorial step. Without one,
  // a step of 3 reads as running and 99 as finished, and a missing tutorial record counts as not
  // running.
  struct Case {
    const char* name;
    bool player;
    std::shared_ptr<TTutorial> tutorial;
    bool isTutorial;
  } cases[] = {
      {"neither", false, nullptr, false},
      {"tutorial running", false, RowOf(TTutorial{.step = 3}), true},
      {"tutorial finished", false, RowOf(TTutorial{.step = 99}), false},
      {"player present, tutorial running", true, RowOf(TTutorial{.step = 3}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerDataSet set;
    if (c.player) set.t_player = RowOf(TPlayer{});
    // No Setup is needed here: the answer comes straight from the two records.
    set.t_tutorial = c.tutorial;
    EXPECT_EQ(set.IsTutorial(), c.isTutorial);
  }

  PlayerDataSet set;
  // There is no fallback record here, unlike the row lookups: without a player the call throws.
  EXPECT_THROW(set.GetPlayerInfo(), std::logic_error);
  set.t_player = RowOf(TPlayer{.id = 77, .display_id = 5, .name = "P", .rating_point = 1200, .player_point = 40,
                             .m_rank_id = 2, .m_icon_id = 3, .m_title_id = 4});
  Vantor::TimeData::SetTimestamp(1700001234);
  const auto info = set.GetPlayerInfo();
  // The display id of 5 and the rating of 1200 are not carried over and read 0 in the result. The
  // login time is copied from the result itself, which takes it out of this comparison; the next
  // check covers it.
  EXPECT_EQ(*info, (PlayerInfo{.player_id = 77, .display_id = 0, .name = "P", .m_icon_id = 3, .m_title_id = 4,
                               .m_rank_id = 2, .rating_point = 0, .player_point = 40,
                               .logined_at_unix = info->logined_at_unix}));
  // The clock may move on between setting it and reading it, so two seconds either way are
  // allowed.
  EXPECT_NEAR(info->logined_at_unix, 1700001234, 2);
  // The clock is set through static calls, so without this the time set above would carry over
  // into later tests.
  Vantor::TimeData::ResetClock();
}

TEST_F(PlayerDataSetTest, AnUnsupportedRewardTypeIsReportedAndAnswersFalse) {
  PlayerDataSet set;
  set.Setup();
  for (auto type : {Vantor::RewardType::ITEM, Vantor::RewardType::SPECIAL, Vantor::RewardType::TITLE,
                    Vantor::RewardType::ITEM_SET}) {
    EXPECT_FALSE(set.HasItem(type, 1001));
  }
  // The set is empty, so false alone would not tell an unsupported type from something not owned.
  // The log entry does.
  EXPECT_TRUE(host.log().Contains("未実装"));
}

}  // namespace
