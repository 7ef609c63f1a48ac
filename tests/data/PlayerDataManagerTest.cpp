/*
 * Checks how the player data manager folds a set of changes into the set it holds, and how it
 * takes deleted rows out again. Most tests install a set through the fixture, pass a second set to
 * UpdatePlayerData or DeletePlayerData, and compare what GetPlayerDataSet then returns. The held
 * set is reached through static calls, so it is state shared by the whole process, and the fixture
 * clears it after each test. Small id and number pairs stand for item rows, which keeps the case
 * tables readable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/player/PlayerDataManager.h"
#include "platform/testing/Host.h"

namespace {

using PlayerData::PlayerDataSet;
using PlayerData::TDeck;
using PlayerData::TDeckCard;
using PlayerData::TItem;
using Vantor::PlayerDataManager;
using Rows = std::vector<std::pair<int32_t, int32_t>>;  // item id, num; {0, 0} for a null row

// The result always holds a list: empty input gives a present, empty table and never an absent
// one. Id 0 is reserved for a null row, so {0, 0} followed by {1, 2} becomes a null pointer and
// then item 1 with num 2.
std::optional<std::vector<std::shared_ptr<TItem>>> ItemList(const Rows& rows) {
  std::vector<std::shared_ptr<TItem>> out;
  for (auto [id, num] : rows) {
    if (id == 0) {
      out.push_back(nullptr);
      continue;
    }
    auto item = std::make_shared<TItem>();
    item->m_item_id = id;
    item->num = num;
    out.push_back(item);
  }
  return out;
}

// A missing set and a missing list both come back as no rows, so tests that care about the
// difference check it themselves. Each held row is dereferenced, so the held list must contain no
// null.
Rows RowsOf(const std::shared_ptr<PlayerDataSet>& set) {
  Rows out;
  if (set && set->t_item_list)
    for (const auto& item : *set->t_item_list) out.emplace_back(item->m_item_id, item->num);
  return out;
}

std::shared_ptr<TDeck> Deck(int64_t id) {
  auto deck = std::make_shared<TDeck>();
  deck->id = id;
  return deck;
}

class PlayerDataManagerTest : public ::testing::Test {
 protected:
  PlayerDataManagerTest() { PlayerDataManager::Create(); }
  // The body runs before the host member is destroyed, so the set is released while the host still
  // exists.
  ~PlayerDataManagerTest() override { PlayerDataManager::SetPlayerDataSet(nullptr); }
  PlayerDataManager& manager() { return *PlayerDataManager::Instance(); }

  // Returns the very set the manager now holds, so a test can go on filling or inspecting it after
  // the call.
  std::shared_ptr<PlayerDataSet> Held(const Rows& rows) {
    auto set = std::make_shared<PlayerDataSet>();
    set->t_item_list = ItemList(rows);
    PlayerDataManager::SetPlayerDataSet(set);
    return set;
  }

  // Being a member, it is constructed before the constructor body calls Create.
  eng::testing::Host host;
};

// A matching id keeps its position and takes the new values; an unmatched one goes to the end.
// With 3 and 4 held and 7, 8, 3 arriving, the first slot becomes {3, 9} and 7 and 8 follow 4.
TEST_F(PlayerDataManagerTest, ListsMergeByRowIdInPlaceAndAppendNewRowsInArrivalOrder) {
  struct Case {
    const char* name;
    Rows held;
    Rows changes;
    Rows merged;
  } cases[] = {
      {"replaced in place", {{1, 1}, {100, 1}, {2, 1}}, {{100, 3}}, {{1, 1}, {100, 3}, {2, 1}}},
      {"new appended", {{1, 1}}, {{200, 1}}, {{1, 1}, {200, 1}}},
      {"new ones after the held, in order",
       {{3, 1}, {4, 1}},
       {{7, 1}, {8, 1}, {3, 9}},
       {{3, 9}, {4, 1}, {7, 1}, {8, 1}}},
      {"empty list changes nothing", {{1, 1}}, {}, {{1, 1}}},
      {"a nil row is passed over", {{1, 1}}, {{0, 0}, {1, 2}}, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new set for each case, so rows merged by an earlier case cannot leak in.
    Held(c.held);
    PlayerDataSet changes;
    changes.t_item_list = ItemList(c.changes);
    manager().UpdatePlayerData(changes);
    EXPECT_EQ(RowsOf(PlayerDataManager::GetPlayerDataSet()), c.merged);
  }
}

TEST_F(PlayerDataManagerTest, SingleRecordsAreReplacedOnlyWhenPresent) {
  auto set = Held({});
  set->t_player = std::make_shared<PlayerData::TPlayer>();
  const auto player = set->t_player;
  manager().UpdatePlayerData(PlayerDataSet{});
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->t_player, player);

  PlayerDataSet changes;
  changes.t_player = std::make_shared<PlayerData::TPlayer>();
  manager().UpdatePlayerData(changes);
  // Compares pointers: the manager takes over the record from the changes and does not copy it.
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet()->t_player, changes.t_player);
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), set);  // merged into the held set, not replaced
}

TEST_F(PlayerDataManagerTest, WithoutASetAnUpdateMakesOneHoldingOnlyTheChanges) {
  PlayerDataManager::SetPlayerDataSet(nullptr);
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), nullptr);
  PlayerDataSet changes;
  changes.t_item_list = ItemList({{5, 1}});
  manager().UpdatePlayerData(changes);
  ASSERT_NE(PlayerDataManager::GetPlayerDataSet(), nullptr);
  EXPECT_EQ(RowsOf(PlayerDataManager::GetPlayerDataSet()), (Rows{{5, 1}}));
  // The other tables as in a newly made set: present and empty.
  ASSERT_TRUE(PlayerDataManager::GetPlayerDataSet()->t_deck_list.has_value());
  EXPECT_TRUE(PlayerDataManager::GetPlayerDataSet()->t_deck_list->empty());
}

// Each listed id removes the first held row that matches, whatever its num. Listing 7 twice
// against nums 1, 2 and 3 therefore leaves the row with num 3.
TEST_F(PlayerDataManagerTest, DeletionRemovesOneHeldRowPerListedId) {
  struct Case {
    const char* name;
    Rows held;
    Rows deleted;
    Rows left;
  } cases[] = {
      {"only the id counts", {{1, 1}, {42, 5}, {2, 1}}, {{42, 0}}, {{1, 1}, {2, 1}}},
      {"unknown id removes nothing", {{1, 1}}, {{9, 1}}, {{1, 1}}},
      {"an id listed twice removes two", {{7, 1}, {7, 2}, {7, 3}}, {{7, 0}, {7, 0}}, {{7, 3}}},
      {"a nil row is passed over", {{1, 1}}, {{0, 0}}, {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Held(c.held);
    PlayerDataSet deleted;
    deleted.t_item_list = ItemList(c.deleted);
    manager().DeletePlayerData(deleted);
    EXPECT_EQ(RowsOf(PlayerDataManager::GetPlayerDataSet()), c.left);
  }
}

TEST_F(PlayerDataManagerTest, DeletingADeckLeavesItsCardLinesAndAnAbsentTableIsFine) {
  auto set = Held({});
  set->t_deck_list = std::vector<std::shared_ptr<TDeck>>{Deck(41), Deck(42), Deck(43)};
  auto line = std::make_shared<TDeckCard>();
  line->t_deck_id = 42;
  set->t_deck_card_list = std::vector<std::shared_ptr<TDeckCard>>{line};
  PlayerDataSet deleted;
  deleted.t_deck_list = std::vector<std::shared_ptr<TDeck>>{Deck(42)};
  manager().DeletePlayerData(deleted);
  ASSERT_EQ(set->t_deck_list->size(), 2u);
  EXPECT_EQ(set->t_deck_list->at(0)->id, 41);
  EXPECT_EQ(set->t_deck_list->at(1)->id, 43);
  EXPECT_EQ(set->t_deck_card_list->size(), 1u);

  // An absent table differs from an empty one, and deleting from it must not create it. The deck
  // 42 still listed in the deletion set no longer matches anything.
  set->t_item_list.reset();
  deleted.t_item_list = ItemList({{1, 1}});
  manager().DeletePlayerData(deleted);
  EXPECT_FALSE(set->t_item_list.has_value());
}

TEST_F(PlayerDataManagerTest, TheMissionQueueKeepsTheFirstEleven) {
  for (int i = 1; i <= 12; ++i) {
    auto mission = std::make_shared<PlayerData::UpdatedMission>();
    mission->m_dailly_mission_id = i;
    manager().AddUpdatedMissonQueue(mission);
  }
  ASSERT_EQ(manager().UpdatedMissionsQueue().size(), 11u);
  // The last entry is 11, so the twelfth mission was turned away and did not push out the oldest.
  EXPECT_EQ(manager().UpdatedMissionsQueue().back()->m_dailly_mission_id, 11);
}

}  // namespace
