/*
 * Follows a master set from construction through Setup to its answers. Setup replaces absent
 * tables with empty ones, apart from a few that may stay absent, and builds the indexes by id and
 * by group that the lookups use. A miss in an index logs an error and gives null or a placeholder,
 * while lookups on a table that stayed absent answer without a log line. Tests that edit the
 * document do so before decoding, because the indexes are built from the rows present when Setup
 * runs.
 */
#include <gtest/gtest.h>

#include "data/MasterDataSetFixture.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using MasterData::MasterDataSet;

// The card table can be read on a constructed set before Setup, but not on a decoded one: there it
// is absent when the document lacks its key.
TEST(MasterDataSetTest, ConstructorHasAnEmptyCardTableAndNothingElse) {
  MasterDataSet set;
  ASSERT_TRUE(set.m_card_list.has_value());
  EXPECT_TRUE(set.m_card_list->empty());
  EXPECT_FALSE(set.m_item_list.has_value());
  EXPECT_FALSE(set.m_tutorial_message_list.has_value());
}

TEST(MasterDataSetTest, SetupFillsAbsentTablesButTheSevenThatMayStayAbsent) {
  Json doc = LoadMiniMaster();
  doc["m_puzzle_list"] = nullptr;
  auto set = ReadySet(doc);
  ASSERT_NE(set, nullptr);
  // Carried as nil and absent from the document alike become empty tables.
  ASSERT_TRUE(set->m_notification_list.has_value());
  EXPECT_TRUE(set->m_notification_list->empty());
  ASSERT_TRUE(set->m_stage_list.has_value());
  EXPECT_TRUE(set->m_stage_list->empty());
  // Code that reads one of these tables must check for a value even after Setup.
  EXPECT_FALSE(set->m_puzzle_list.has_value());
  EXPECT_FALSE(set->m_puzzle_difficulty_level_list.has_value());
  EXPECT_FALSE(set->m_wec_list.has_value());
  EXPECT_FALSE(set->m_wec_reward_list.has_value());
  EXPECT_FALSE(set->m_wec_rule_list.has_value());
  EXPECT_FALSE(set->m_wec_banned_card_list.has_value());
  EXPECT_FALSE(set->m_tutorial_message_list.has_value());

  eng::testing::LogCapture log;
  EXPECT_EQ(set->GetPuzzle(1), nullptr);
  // Absence of such a table is a normal state, so the lookup returns null without the error line
  // that a missing id causes elsewhere.
  EXPECT_TRUE(log.lines().empty());
}

TEST(MasterDataSetTest, MissingGachaTableAnswersNotFoundAndEmptyLists) {
  Json doc = LoadMiniMaster();
  // Setup turns the erased table into an empty one, so the id lookup takes the ordinary miss path,
  // with one error line, and the list getters have something to walk.
  doc.erase("m_gacha_list");
  auto set = ReadySet(doc);
  eng::testing::LogCapture log;
  EXPECT_EQ(set->GetGacha(5), nullptr);
  EXPECT_EQ(log.Count("MasterData.MGacha:5が見つかりません", eng::LogType::Error), 1u);
  EXPECT_TRUE(set->GetGachaList(At(kStart)).empty());
  EXPECT_TRUE(set->GetGachaList().empty());
}

TEST(MasterDataSetTest, ByIdLookupsHandOutTheStoredRecord) {
  auto set = ReadySet(LoadMiniMaster());
  eng::testing::LogCapture log;
  const auto card = set->GetCard(2);
  ASSERT_NE(card, nullptr);
  // The same pointer, not an equal copy: the table and the lookup share one record, so a change
  // made through either is seen through both. Id 2 sits at position 1, so the id is not used as a
  // position.
  EXPECT_EQ(card.get(), set->m_card_list->at(1).get());
  EXPECT_EQ(set->GetCard(3), nullptr);
  EXPECT_TRUE(log.Contains("MasterData.MCard:3が見つかりません", eng::LogType::Error));
}

TEST(MasterDataSetTest, WithoutWeekendChallengeTablesTheLookupsAnswerQuietly) {
  auto set = ReadySet(LoadMiniMaster());
  eng::testing::LogCapture log;
  EXPECT_EQ(set->GetOpenMWec(At(kStart)), nullptr);
  EXPECT_EQ(set->GetOpenShowMWec(At(kStart)), nullptr);
  EXPECT_EQ(set->GetBeforeMWec(At(kStart)), nullptr);
  EXPECT_EQ(set->GetMWec(1), nullptr);
  EXPECT_EQ(set->GetMWecRule(1), nullptr);
  EXPECT_TRUE(set->GetMWecBannedCard(1).empty());
  EXPECT_TRUE(set->GetMWecRewards(1).empty());
  // The row getters turn an absent table into an empty list; this one keeps the difference visible
  // as nullopt.
  EXPECT_FALSE(set->GetMWecBannedCardIds(1).has_value());
  EXPECT_TRUE(log.lines().empty());
}

TEST(MasterDataSetTest, RepeatedIdFailsSetupNamingTableAndId) {
  struct Case {
    const char* table;
    Json rows;
  };
  // The cases cover a repeat with another row in between, two neighbours, and id 0, which is not
  // exempt as an unset value. In each the first row carries the repeated id, which is what the
  // check on e.id() relies on.
  const std::vector<Case> cases = {
      {"m_card_list", Json::array({{{"i", 4}}, {{"i", 8}}, {{"i", 4}}})},
      {"m_effect_list", Json::array({{{"i", 3}}, {{"i", 3}}})},
      {"m_event_stage_battle_list", Json::array({{{"i", 0}}, {{"i", 0}}})},
  };
  for (const Case& c : cases) {
    Json doc = LoadMiniMaster();
    doc[c.table] = c.rows;
    // Decoding accepts the repeated id; the error belongs to Setup, so the two steps are kept
    // apart here.
    auto set = DecodeSet(doc);
    try {
      set->Setup();
      ADD_FAILURE() << c.table << ": Setup accepted a repeated id";
    } catch (const MasterData::DuplicateIdError& e) {
      EXPECT_EQ(e.table(), c.table);
      EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos) << e.what();
      EXPECT_EQ(e.id(), c.rows[0]["i"].get<int32_t>());
    }
  }
}

TEST(MasterDataSetTest, RepeatedIdsInTablesWithoutIdIndexAreKept) {
  Json doc = LoadMiniMaster();
  // Only an index by id needs unique ids. Promo images have none, and gacha rewards are grouped by
  // "m", so their repeated id 1 just adds a row to group 9. That Setup returns without throwing is
  // half of the test.
  doc["m_promo_image_list"] = Json::array({{{"i", 7}}, {{"i", 7}}});
  doc["m_gacha_reward_list"].push_back({{"i", 1}, {"m", 9}});  // the same id in a grouped table
  auto set = ReadySet(doc);
  EXPECT_EQ(set->GetPromoImageList().size(), 2u);
}

TEST(MasterDataSetTest, GroupedIndexesKeepEveryRowInTableOrder) {
  auto set = ReadySet(LoadMiniMaster());
  // Returns the first row of the group, not the whole group.
  const auto first = set->GetGachaReward(5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(set->GetGachaReward(6)->id, 2);
  EXPECT_EQ(set->GetRouletteByGachaId(5)->id, 20);

  eng::testing::LogCapture log;
  EXPECT_EQ(set->GetGachaReward(99), nullptr);
  // The "[]" after the record name marks a miss in a grouped index; misses by id are logged
  // without it.
  EXPECT_TRUE(log.Contains("MasterData.MGachaReward[]:99が見つかりません", eng::LogType::Error));
  EXPECT_EQ(set->GetRouletteByGachaId(98), nullptr);
  EXPECT_TRUE(log.Contains("MasterData.MRoulette[]:98が見つかりません", eng::LogType::Error));
}

TEST(MasterDataSetTest, GroupsOfOneKeyKeepTableOrder) {
  // Gacha 5 has reward rows 1 and 3: the group starts with whichever comes first in the table.
  Json doc = LoadMiniMaster();
  EXPECT_EQ(ReadySet(doc)->GetGachaReward(5)->id, 1);
  Json reversed = doc["m_gacha_reward_list"];
  // The rows now run 3, 2, 1, so group 5 holds 3 and then 1. An index that sorted by id would
  // still answer 1.
  doc["m_gacha_reward_list"] = Json::array({reversed[2], reversed[1], reversed[0]});
  EXPECT_EQ(ReadySet(doc)->GetGachaReward(5)->id, 3);
  // The roulette items of roulette 20, in table order.
  doc["m_roulette_item_list"].push_back({{"i", 0}, {"m", 20}});
  // The added item has the lowest id but the last place in the table, and it comes last here too.
  EXPECT_EQ(Ids(*ReadySet(doc)->GetRouletteItems(5)), (std::vector<int32_t>{1, 2, 0}));
}

TEST(MasterDataSetTest, PlaceholdersForMissingIconTitleAndRankAreFresh) {
  auto set = ReadySet(LoadMiniMaster());
  eng::testing::LogCapture log;
  const auto icon = set->GetIcon(77);
  ASSERT_NE(icon, nullptr);
  // The placeholder does not take over the requested id: asking for 77 gives id 0. Callers can use
  // the result without a null check but can't tell from its id what was asked for.
  EXPECT_EQ(icon->id, 0);
  EXPECT_EQ(icon->name, "Unknown");
  EXPECT_FALSE(icon->name_en.has_value());
  EXPECT_EQ(icon->icon_id, 0);
  // A new object each time, so changing one placeholder can't alter what a later caller gets.
  EXPECT_NE(set->GetIcon(77).get(), icon.get());
  EXPECT_TRUE(log.Contains("MasterData.MIcon:77が見つかりません", eng::LogType::Error));
  EXPECT_EQ(set->GetIcon(1)->name, "Crest");

  const auto title = set->GetTitle(3);
  EXPECT_EQ(title->name, "Unknown");
  EXPECT_EQ(title->requirements_text, "Unknown");
  EXPECT_FALSE(title->name_en.has_value());
  EXPECT_FALSE(title->requirements_text_en.has_value());
  EXPECT_TRUE(log.Contains("MasterData.MTitle:3が見つかりません", eng::LogType::Error));

  const auto rank = set->GetRank(4);
  EXPECT_EQ(rank->name, "Unknown");
  EXPECT_EQ(rank->grade, 0);
  EXPECT_NE(set->GetRank(4).get(), rank.get());
}

TEST(MasterDataSetTest, NilRowsAreKeptAndSkippedByIndexesAndFilters) {
  Json doc = LoadMiniMaster();
  doc["m_card_list"].push_back(nullptr);
  doc["m_banner_item_list"].push_back(nullptr);
  auto set = ReadySet(doc);
  // The two fixture cards plus the null row. The unfiltered list hands the null pointer out, so
  // code that walks it must check each entry; the banner filter drops its null row.
  EXPECT_EQ(set->GetCardList().size(), 3u);
  EXPECT_EQ(set->GetBannerList(At(kStart)).size(), 1u);
}

}  // namespace
}  // namespace Vantor::Tests
