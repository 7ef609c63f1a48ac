/*
 * Runs change sets and deletion sets through the one PlayerDataManager and checks what the held
 * set contains afterwards. Most cases hand a held set to SetPlayerDataSet, start the incoming set
 * from NothingCarried, fill in the tables under test, call UpdatePlayerData or DeletePlayerData
 * and read the result through the pointer they kept. Starting from NothingCarried matters because
 * a newly made PlayerDataSet already has empty lists and a zeroed puzzle progress, and both count
 * as present in a merge. The manager is reached through static calls, so the fixture creates it
 * before a test and takes its set away afterwards.
 */
#include <gtest/gtest.h>

// Rows are built with designated initialisers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsKey.h"
#include "platform/engine/core/World.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/testing/Host.h"

namespace {

using namespace PlayerData;
using Vantor::PlayerDataManager;

// Returns the row behind a shared pointer, the form the tables store. EXPECT_EQ on two such
// pointers compares addresses, so a test can tell the very same row from an equal copy.
template <class T>
std::shared_ptr<T> Row(T value) {
  return std::make_shared<T>(std::move(value));
}

// One list table, reached through its member, with rows made by default (id 0).
struct TableCase {
  // Goes to SCOPED_TRACE, so a failure inside the loops says which table it came from.
  const char* name;
  // Absent and empty are different states: makeAbsent disengages the optional, while makeEmpty
  // leaves it engaged with no rows.
  std::function<void(PlayerDataSet&)> makeAbsent;
  std::function<void(PlayerDataSet&)> makeEmpty;
  std::function<void(PlayerDataSet&)> addRow;
  // Gives nullopt for an absent table and 0 for an empty one, so one comparison tells them apart.
  std::function<std::optional<size_t>(const PlayerDataSet&)> size;
};

// Member is a template argument, so the lambdas need no captures and one body serves tables with
// different row types. The row type is worked out from the member's own vector.
template <auto Member>
TableCase Table(const char* name) {
  return {name, [](PlayerDataSet& s) { (s.*Member).reset(); }, [](PlayerDataSet& s) { (s.*Member).emplace(); },
          [](PlayerDataSet& s) {
            // push_back needs an engaged optional, so an absent table is made empty first.
            if (!(s.*Member)) (s.*Member).emplace();
            using RowT = typename std::remove_reference_t<decltype(*(s.*Member))>::value_type::element_type;
            (s.*Member)->push_back(std::make_shared<RowT>());
          },
          [](const PlayerDataSet& s) -> std::optional<size_t> {
            return (s.*Member) ? std::optional<size_t>((s.*Member)->size()) : std::nullopt;
          }};
}

// Merged only when the change list has rows.
const std::vector<TableCase>& RowsOnlyTables() {
  // A list table named in neither group would stay present and empty in what NothingCarried
  // returns, and the merge test that walks the groups would pass it by.
  static const std::vector<TableCase> tables = {
      Table<&PlayerDataSet::t_card_list>("t_card_list"),
      Table<&PlayerDataSet::t_deck_list>("t_deck_list"),
      Table<&PlayerDataSet::t_deck_card_list>("t_deck_card_list"),
      Table<&PlayerDataSet::t_item_list>("t_item_list"),
      Table<&PlayerDataSet::t_special_list>("t_special_list"),
      Table<&PlayerDataSet::t_gacha_list>("t_gacha_list"),
      Table<&PlayerDataSet::t_gacha_consumption_list>("t_gacha_consumption_list"),
      Table<&PlayerDataSet::t_icon_list>("t_icon_list"),
      Table<&PlayerDataSet::t_title_list>("t_title_list"),
      Table<&PlayerDataSet::t_story_progress_list>("t_story_progress_list"),
      Table<&PlayerDataSet::t_scenario_complete_list>("t_scenario_complete_list"),
      Table<&PlayerDataSet::t_battle_event_complete_list>("t_battle_event_complete_list"),
      Table<&PlayerDataSet::t_sleeve_list>("t_sleeve_list"),
      Table<&PlayerDataSet::t_avatar_list>("t_avatar_list"),
      Table<&PlayerDataSet::t_event_story_progress_list>("t_event_story_progress_list"),
      Table<&PlayerDataSet::t_wec_status_list>("t_wec_status_list"),
      Table<&PlayerDataSet::t_campaign_purchase_bonus_list>("t_campaign_purchase_bonus_list"),
      Table<&PlayerDataSet::t_first_purchase_status_list>("t_first_purchase_status_list"),
  };
  return tables;
}

// Merged whenever the change list is present, empty or not.
const std::vector<TableCase>& PresenceTables() {
  // The group a table is put in decides the result expected for an empty change list, so a table
  // belongs in just one of the two.
  static const std::vector<TableCase> tables = {
      Table<&PlayerDataSet::t_supply_list>("t_supply_list"),
      Table<&PlayerDataSet::t_deck_build_list>("t_deck_build_list"),
      Table<&PlayerDataSet::t_limited_item_list>("t_limited_item_list"),
      Table<&PlayerDataSet::t_one_time_shop_list>("t_one_time_shop_list"),
      Table<&PlayerDataSet::t_passport_list>("t_passport_list"),
      Table<&PlayerDataSet::t_sub_tutorial_list>("t_sub_tutorial_list"),
  };
  return tables;
}

// A change set that carries nothing at all (the decoder's form of a set without keys).
PlayerDataSet NothingCarried() {
  PlayerDataSet set;
  for (const auto* tables : {&RowsOnlyTables(), &PresenceTables()})
    for (const TableCase& t : *tables) t.makeAbsent(set);
  // This record exists in a new set without being assigned. Left in place, it would replace the
  // held progress with zeros.
  set.t_puzzle_progress.reset();
  return set;
}

// Packs id and count into one number, so a single vector comparison covers rows, counts and order:
// card 100 with 3 copies gives 100 * 100 + 3 = 10003. Counts must stay below 100 for the result to
// be unambiguous, and the table must be present, as it is dereferenced unchecked.
std::vector<int32_t> CardIds(const PlayerDataSet& set) {
  std::vector<int32_t> ids;
  for (const auto& card : *set.t_card_list) ids.push_back(card->m_card_id * 100 + card->num);
  return ids;
}

// Lists the ids in table order, so the comparison also covers the order of the remaining decks.
// The table must be present.
std::vector<int64_t> DeckIds(const PlayerDataSet& set) {
  std::vector<int64_t> ids;
  for (const auto& deck : *set.t_deck_list) ids.push_back(deck->id);
  return ids;
}

class PlayerDataChangeListTest : public ::testing::Test {
 protected:
  PlayerDataChangeListTest() { PlayerDataManager::Create(); }
  // Drops the held set so that its rows do not reach the next test through the manager.
  ~PlayerDataChangeListTest() override { PlayerDataManager::SetPlayerDataSet(nullptr); }
  // Dereferences the instance unchecked, so it needs a live manager: after DestroyInstance, Create
  // has to come first.
  PlayerDataManager& manager() { return *PlayerDataManager::Instance(); }

  // A held set with the cards given as (id, num).
  std::shared_ptr<PlayerDataSet> HeldCards(std::vector<std::pair<int32_t, int32_t>> cards) {
    auto set = std::make_shared<PlayerDataSet>();
    for (auto [id, num] : cards) set->t_card_list->push_back(Row(TCard{id, num}));
    PlayerDataManager::SetPlayerDataSet(set);
    // The manager holds this same object, so the caller sees later merges through the returned
    // pointer.
    return set;
  }

  // Being a member, the host is built before the constructor body and destroyed after the
  // destructor body, so both manager calls there run while it exists.
  eng::testing::Host host;
};

// ---- the component

TEST_F(PlayerDataChangeListTest, OneManagerOnItsOwnObjectThatSurvivesSceneLoads) {
  PlayerDataManager* first = PlayerDataManager::Instance();
  ASSERT_NE(first, nullptr);
  PlayerDataManager::Create();
  EXPECT_EQ(PlayerDataManager::Instance(), first);
  EXPECT_EQ(first->sceneObject().name(), "PlayerDataManager");
  EXPECT_EQ(&first->sceneObject().scene(), &host.engine().world().dontDestroyOnLoadScene());

  // A second component is destroyed at creation and the first stays the instance.
  auto& other = eng::CreateObject("Other").AddComponent<PlayerDataManager>();
  (void)other;
  // Runs a frame before looking again, so the check also covers what the engine does with the
  // second component after it was added.
  host.Frame();
  EXPECT_EQ(PlayerDataManager::Instance(), first);
  EXPECT_TRUE(first->UpdatedMissionsQueue().empty());
}

// Both kinds of accessor agree while a manager exists and part once it is gone: the Get forms then
// return null, the plain ones throw std::logic_error.
TEST_F(PlayerDataChangeListTest, AccessorsWithAndWithoutAnInstance) {
  auto set = std::make_shared<PlayerDataSet>();
  set->t_card_list->push_back(Row(TCard{5, 1}));
  PlayerDataManager::SetPlayerDataSet(set);
  EXPECT_EQ(PlayerDataManager::PlayerDataSet(), set);
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), set);
  // The set is indexed on the way in.
  EXPECT_EQ(set->GetCard(5), set->t_card_list->at(0));

  auto link = std::make_shared<ExternalServicePlayerDataSet>();
  PlayerDataManager::SetExternalServicePlayerDataSet(link);
  EXPECT_EQ(PlayerDataManager::ExternalServicePlayerDataSet(), link);
  EXPECT_EQ(PlayerDataManager::GetExternalServicePlayerDataSet(), link);

  PlayerDataManager::SetPlayerDataSet(nullptr);
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), nullptr);

  PlayerDataManager::DestroyInstance();
  host.Frame();
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), nullptr);
  // The link was still held when the manager was destroyed, so null here shows that it went with
  // the manager.
  EXPECT_EQ(PlayerDataManager::GetExternalServicePlayerDataSet(), nullptr);
  EXPECT_THROW(PlayerDataManager::PlayerDataSet(), std::logic_error);
  EXPECT_THROW(PlayerDataManager::ExternalServicePlayerDataSet(), std::logic_error);
  PlayerDataManager::SetPlayerDataSet(set);  // no manager: nothing
  PlayerDataManager::Create();
  // The set passed in while no manager existed was not kept for the new one.
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), nullptr);
}

// ---- UpdatePlayerData

TEST_F(PlayerDataChangeListTest, RowsReplaceHeldOnesInPlaceAndNewOnesFollowInArrivalOrder) {
  struct Case {
    const char* name;
    // Pairs are (card id, num), in table order.
    std::vector<std::pair<int32_t, int32_t>> held;
    std::vector<std::pair<int32_t, int32_t>> changes;
    std::vector<int32_t> merged;  // id * 100 + num
  } cases[] = {
      {"held at position 5", {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {100, 1}, {6, 1}}, {{100, 3}},
       {101, 201, 301, 401, 10003, 601}},
      {"not held: appended", {{1, 1}}, {{200, 1}}, {101, 20001}},
      {"7 and 8 new, 3 held", {{3, 1}, {4, 1}}, {{7, 1}, {8, 1}, {3, 9}}, {309, 401, 701, 801}},
      {"new rows are not compared with one another", {{1, 1}}, {{9, 1}, {9, 2}}, {101, 901, 902}},
      {"empty list changes nothing", {{1, 1}}, {}, {101}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own held set, so one merge does not feed the next.
    auto set = HeldCards(c.held);
    PlayerDataSet changes = NothingCarried();
    // Makes the list present even for a case without changes, since that case is about an empty
    // list and not an absent one.
    changes.t_card_list.emplace();
    for (auto [id, num] : c.changes) changes.t_card_list->push_back(Row(TCard{id, num}));
    manager().UpdatePlayerData(changes);
    // With 3 and 4 held and 7, 8, 3 arriving, card 3 is replaced at position 0 with num 9, then 7
    // and 8 are appended: 309, 401, 701, 801. When 9 arrives twice and is not held, both rows are
    // appended, because arrivals are matched against the rows held before the merge.
    EXPECT_EQ(CardIds(*set), c.merged);
    // Setup ran: the index sees the merged rows.
    for (auto [id, num] : c.changes) EXPECT_EQ(set->HasCardNum(id), set->GetCard(id)->num);
  }
}

TEST_F(PlayerDataChangeListTest, EmptyListsOnlyCreateTheSixShopTablesAndRowsMergeIntoEveryTable) {
  for (const auto* tables : {&RowsOnlyTables(), &PresenceTables()}) {
    // Comparing addresses works because both functions return a reference to a static vector.
    const bool createsOnEmpty = tables == &PresenceTables();
    for (const TableCase& t : *tables) {
      SCOPED_TRACE(t.name);
      auto held = std::make_shared<PlayerDataSet>();
      // The held table starts absent, otherwise a table created by the empty list would look the
      // same as one that was there before.
      t.makeAbsent(*held);
      PlayerDataManager::SetPlayerDataSet(held);

      PlayerDataSet changes = NothingCarried();
      t.makeEmpty(changes);
      manager().UpdatePlayerData(changes);
      EXPECT_EQ(t.size(*held), createsOnEmpty ? std::optional<size_t>(0) : std::nullopt);

      // The change set is used again, so its list, empty until now, holds exactly one row for the
      // next two updates.
      t.addRow(changes);
      manager().UpdatePlayerData(changes);
      EXPECT_EQ(t.size(*held), std::optional<size_t>(1));
      manager().UpdatePlayerData(changes);  // the same id again replaces
      EXPECT_EQ(t.size(*held), std::optional<size_t>(1));
    }
  }
}

TEST_F(PlayerDataChangeListTest, SingleRecordsAreReplacedWhenPresentAndClientValuesStay) {
  auto held = std::make_shared<PlayerDataSet>();
  held->t_player = Row(TPlayer{.id = 1, .display_id = 10});
  held->t_story_status = Row(TStoryStatus{5});
  held->sel_t_deck_id = 42;
  held->SetIsPractiseMode(true);
  // Kept as a pointer, so even a replacement with equal contents would show.
  const auto oldPuzzle = held->t_puzzle_progress;
  PlayerDataManager::SetPlayerDataSet(held);

  PlayerDataSet changes = NothingCarried();
  // A plain number has no absent state, so a change set holds some value here whether it means to
  // or not. The held 42 has to survive both updates.
  changes.sel_t_deck_id = 7;
  manager().UpdatePlayerData(changes);
  EXPECT_EQ(held->t_player->id, 1);
  EXPECT_EQ(held->t_puzzle_progress, oldPuzzle);

  changes.t_tutorial = Row(TTutorial{.step = 99});
  changes.t_player = Row(TPlayer{.id = 2, .display_id = 123});
  changes.t_player_status = Row(TPlayerStatus{.id = 3});
  changes.t_shop_status = Row(TShopStatus{});
  changes.t_daily_mission_status = Row(TDailyMissionStatus{4});
  changes.t_story_status = Row(TStoryStatus{6});
  changes.association_status = Row(AssociationStatus{true, false});
  changes.take_over_info = Row(TakeOverInfo{});
  changes.t_event_story_status = Row(TEventStoryStatus{.id = 8});
  changes.t_puzzle_progress = Row(TPuzzleProgress{.id = 9, .progress = 2});
  manager().UpdatePlayerData(changes);
  // These comparisons are by address: the held set shares the change set's records, so a later
  // write through one set is seen through the other.
  EXPECT_EQ(held->t_tutorial, changes.t_tutorial);
  EXPECT_EQ(held->t_player, changes.t_player);
  EXPECT_EQ(held->t_player_status, changes.t_player_status);
  EXPECT_EQ(held->t_shop_status, changes.t_shop_status);
  EXPECT_EQ(held->t_daily_mission_status, changes.t_daily_mission_status);
  EXPECT_EQ(held->t_story_status, changes.t_story_status);
  EXPECT_EQ(held->association_status, changes.association_status);
  EXPECT_EQ(held->take_over_info, changes.take_over_info);
  EXPECT_EQ(held->t_event_story_status, changes.t_event_story_status);
  EXPECT_EQ(held->t_puzzle_progress, changes.t_puzzle_progress);
  EXPECT_EQ(held->sel_t_deck_id, 42);
  // The change set's own flag was left at its default of false, which must not reach the held set.
  EXPECT_TRUE(held->IsPractiseMode());
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), held);  // merged into, not replaced
  // The display id of the merged player also reaches the local store, as decimal text, so the
  // stored value follows the change from 10 to 123.
  EXPECT_EQ(plat::prefs::KeyValueStore::Default().GetString(
                Vantor::PlayerPrefsKey::GetText(Vantor::PlayerPrefsKey::KeyType::PlayerDisplayId)),
            "123");
}

TEST_F(PlayerDataChangeListTest, WithoutASetAnUpdateMakesANewSetHoldingOnlyTheChanges) {
  PlayerDataManager::SetPlayerDataSet(nullptr);
  PlayerDataSet changes = NothingCarried();
  changes.t_item_list = {{Row(TItem{1001, 3})}};
  changes.t_player = Row(TPlayer{.id = 4});
  manager().UpdatePlayerData(changes);
  // Fetched through the manager, since the update made a set that the test has no pointer to.
  const auto set = PlayerDataManager::GetPlayerDataSet();
  ASSERT_NE(set, nullptr);
  // GetItem answers an unknown id with a row whose num is 0, so 3 shows that the new set was
  // indexed as well.
  EXPECT_EQ(set->GetItem(1001)->num, 3);
  EXPECT_EQ(set->t_player, changes.t_player);
  // The rest as a newly made set: lists present and empty, the puzzle progress zeroed.
  EXPECT_EQ(set->t_deck_list, std::optional<std::vector<std::shared_ptr<TDeck>>>(std::in_place));
  EXPECT_EQ(set->t_supply_list->size(), 0u);
  ASSERT_NE(set->t_puzzle_progress, nullptr);
  EXPECT_EQ(*set->t_puzzle_progress, TPuzzleProgress{});
  EXPECT_EQ(set->t_story_status, nullptr);
}

// ---- DeletePlayerData

TEST_F(PlayerDataChangeListTest, DeletionRemovesOneRowPerListedIdFromTheFourTablesOnly) {
  auto held = std::make_shared<PlayerDataSet>();
  for (int64_t id : {41, 42, 43}) held->t_deck_list->push_back(Row(TDeck{.id = id}));
  held->t_deck_card_list = {{Row(TDeckCard{.id = 1, .t_deck_id = 42}), Row(TDeckCard{.id = 2, .t_deck_id = 41})}};
  held->t_card_list = {{Row(TCard{7, 1}), Row(TCard{7, 2}), Row(TCard{7, 3}), Row(TCard{8, 1})}};
  held->t_item_list = {{Row(TItem{1001, 5})}};
  held->t_gacha_list = {{Row(TGacha{.id = 61, .m_gacha_id = 9})}};
  held->t_icon_list = {{Row(TIcon{.id = 81})}};
  PlayerDataManager::SetPlayerDataSet(held);

  PlayerDataSet deleted = NothingCarried();
  // Rows are matched by id alone; the name given here differs from the held deck's and plays no
  // part.
  deleted.t_deck_list = {{Row(TDeck{.id = 42, .name = "ignored"})}};
  // Each listing removes one held row, the first that matches. Card 7 is held three times and
  // listed twice, so the rows with num 1 and 2 go and num 3 stays, read below as 703. The listed
  // num of 99 is ignored, and card 5 is not held, so its listing has no effect.
  deleted.t_card_list = {{Row(TCard{7, 99}), Row(TCard{7, 99}), Row(TCard{5, 1})}};
  deleted.t_item_list.emplace();  // empty: nothing
  // The gacha and icon ids match held rows, so their survival shows that deletion leaves these
  // tables alone, not that it found no match.
  deleted.t_gacha_list = {{Row(TGacha{.id = 61})}};
  deleted.t_icon_list = {{Row(TIcon{.id = 81})}};
  manager().DeletePlayerData(deleted);

  EXPECT_EQ(DeckIds(*held), (std::vector<int64_t>{41, 43}));
  EXPECT_EQ(held->t_deck_card_list->size(), 2u);  // deck 42's lines stay until they are listed
  EXPECT_EQ(CardIds(*held), (std::vector<int32_t>{703, 801}));
  EXPECT_EQ(held->t_item_list->size(), 1u);
  EXPECT_EQ(held->t_gacha_list->size(), 1u);
  EXPECT_EQ(held->t_icon_list->size(), 1u);
  // Setup ran.
  EXPECT_EQ(held->GetDeck(42), nullptr);
  // A stale index could still return one of the removed rows.
  EXPECT_EQ(held->GetCard(7)->num, 3);

  // Starts again from nothing, because repeating the first lists would also remove the last row of
  // card 7.
  deleted = NothingCarried();
  // The line's own id is enough: no deck is named here, though the held line belongs to deck 42.
  deleted.t_deck_card_list = {{Row(TDeckCard{.id = 1})}};
  manager().DeletePlayerData(deleted);
  ASSERT_EQ(held->t_deck_card_list->size(), 1u);
  EXPECT_EQ(held->t_deck_card_list->at(0)->id, 2);
}

TEST_F(PlayerDataChangeListTest, DeletionFromAnAbsentTableOrWithoutASetChangesNothing) {
  auto held = std::make_shared<PlayerDataSet>();
  held->t_item_list.reset();
  PlayerDataManager::SetPlayerDataSet(held);
  PlayerDataSet deleted = NothingCarried();
  deleted.t_item_list = {{Row(TItem{1001, 1})}};
  manager().DeletePlayerData(deleted);
  // Deleting does not create the table, unlike a merge, which makes an absent one.
  EXPECT_FALSE(held->t_item_list.has_value());

  PlayerDataManager::SetPlayerDataSet(nullptr);
  manager().DeletePlayerData(deleted);
  // Also unlike an update, which makes a set when none is held, a deletion leaves the manager
  // without one and only logs.
  EXPECT_EQ(PlayerDataManager::GetPlayerDataSet(), nullptr);
  EXPECT_TRUE(host.log().Contains("DeletePlayerData: no player data set"));
}

// Calls the static table operations directly on a local table, so neither a held set nor Setup is
// involved.
TEST_F(PlayerDataChangeListTest, TheTableOperationsWorkOnAbsentTablesAndNilRows) {
  PlayerTable<TDeckCard> table;
  // std::in_place makes an engaged, empty vector; a default PlayerTable would be absent instead.
  PlayerDataManager::updatePlayerDataList(table, PlayerTable<TDeckCard>(std::in_place));
  ASSERT_TRUE(table.has_value());  // an absent table becomes an empty one
  EXPECT_TRUE(table->empty());

  PlayerDataManager::updatePlayerDataList(
      table, PlayerTable<TDeckCard>{{nullptr, Row(TDeckCard{.id = 3, .num = 1}), Row(TDeckCard{.id = 4})}});
  PlayerDataManager::updatePlayerDataList(table, PlayerTable<TDeckCard>{{Row(TDeckCard{.id = 3, .num = 2})}});
  ASSERT_EQ(table->size(), 2u);
  // Row 3 was replaced where it stood, going from num 1 to 2. The size of 2 also shows that the
  // null row was skipped and not stored.
  EXPECT_EQ(table->at(0)->num, 2);

  PlayerDataManager::deletePlayerDataList(table, PlayerTable<TDeckCard>{{nullptr, Row(TDeckCard{.id = 4})}});
  ASSERT_EQ(table->size(), 1u);
  EXPECT_EQ(table->at(0)->id, 3);

  PlayerTable<TDeckCard> absent;
  PlayerDataManager::deletePlayerDataList(absent, PlayerTable<TDeckCard>{{Row(TDeckCard{.id = 3})}});
  EXPECT_FALSE(absent.has_value());
}

// Thirteen missions are offered and eleven kept. A full queue turns new entries away instead of
// pushing out old ones, so the front is still 1 and the back is 11.
TEST_F(PlayerDataChangeListTest, TheTwelfthUpdatedMissionIsDropped) {
  for (int i = 1; i <= 13; ++i) manager().AddUpdatedMissonQueue(Row(UpdatedMission{.m_dailly_mission_id = i}));
  ASSERT_EQ(manager().UpdatedMissionsQueue().size(), 11u);
  EXPECT_EQ(manager().UpdatedMissionsQueue().front()->m_dailly_mission_id, 1);
  EXPECT_EQ(manager().UpdatedMissionsQueue().back()->m_dailly_mission_id, 11);
}

}  // namespace
