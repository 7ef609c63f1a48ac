/*
 * Checks how the map view model turns master and player rows into worlds, areas and stages,
 * without opening a screen. Tests write rows through small table builders, then build the main or
 * an event model, which runs Setup on the master data first. Results are read down the tables from
 * world to area to stage. Progress decides which areas exist in the model and which stages are
 * open or clear; unlock keys decide whether a world is open. All rows must be written before the
 * model is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/map/MapViewModel.h"
#include "platform/testing/Host.h"

namespace {

using namespace MasterData;
using Vantor::UI::MapViewModel;
using Vantor::UI::StageState;
using Vantor::UI::StageType;
using Vantor::UI::StoryProgressModel;

// Creates the list on the first row, so a table no test writes to stays unset. That also covers
// models built from missing tables.
template <class R>
void PushRow(MasterTable<R>& table, R row) {
  if (!table) table.emplace();
  table->push_back(std::make_shared<R>(std::move(row)));
}

// Master and player tables written row by row; Main() and Event() build the models from them.
struct MapTables {
  // The card table exists even without cards, since Card() appends to it directly and does not go
  // through PushRow.
  MapTables() { master.m_card_list.emplace(); }

  void World(int32_t id, const std::string& name = "") {
    PushRow(master.m_world_list, MWorld{.id = id, .name = name, .asset_name = "w" + std::to_string(id),
                                     .locked = "locked" + std::to_string(id), .bgm_asset_name = " bgm "});
  }
  // One condition for opening worldId: the area and stage progress needed in keyWorld. Key world 0
  // asks for nothing. Several calls for one world add several conditions.
  void Key(int32_t worldId, int32_t keyWorld, int32_t keyArea, int32_t keyStage) {
    PushRow(master.m_world_unlock_key_list, MWorldUnlockKey{.id = ++serial, .m_world_id = worldId,
                                                         .key_m_world_id = keyWorld, .key_m_area_id = keyArea,
                                                         .key_m_stage_id = keyStage});
  }
  // An area id of worldId * 100 + index, with `stages` battle stages of ids area * 100 + stage index.
  int32_t Area(int32_t worldId, int32_t index, int32_t stages) {
    // World 1, area 2 gives id 102, and its stage 3 gives 10203. Tests write such ids by hand, so
    // changing the scheme breaks their expectations. Pass 0 stages to add them one by one with
    // Stage().
    const int32_t id = worldId * 100 + index;
    PushRow(master.m_area_list, MArea{.id = id, .m_world_id = worldId, .area_index = index, .name = "A" + std::to_string(id)});
    for (int32_t s = 1; s <= stages; ++s) Stage(id, s, StageType::Battle);
    return id;
  }
  // Takes the area's id, not its index: Stage(201, 3, ...) adds stage 20103 to area 1 of world 2.
  int32_t Stage(int32_t areaId, int32_t index, StageType type, int32_t scenarioId = 0) {
    const int32_t id = areaId * 100 + index;
    PushRow(master.m_stage_list, MStage{.id = id, .m_area_id = areaId, .stage_index = index, .name = "S" + std::to_string(id),
                                     .stage_type = static_cast<int32_t>(type), .m_scenario_id = scenarioId});
    return id;
  }
  // Counts finished things: area is the number of areas done, stage the number of stages done in
  // the area after them. Without this call the world has no progress row.
  void Progress(int32_t worldId, int32_t area, int32_t stage) {
    player.t_story_progress_list->push_back(std::make_shared<PlayerData::TStoryProgress>(
        PlayerData::TStoryProgress{.id = ++serial, .m_world_id = worldId, .area_progress = area, .stage_progress = stage}));
  }
  void Card(int32_t id) {
    auto card = std::make_shared<MCard>();
    card->id = id;
    card->image_id = id + 5000;
    master.m_card_list->push_back(card);
  }

  // Setup runs on each call, so rows added since the last model are taken in, and several models
  // can be built from the same tables.
  std::shared_ptr<MapViewModel> Main() {
    master.Setup();
    return MapViewModel::Create(&master, &player);
  }
  std::shared_ptr<MapViewModel> Event(int32_t eventId) {
    master.Setup();
    return MapViewModel::CreateEvent(eventId, &master, &player);
  }

  // Declared first, so it is built before the tables and destroyed after them.
  eng::testing::Host host;  // the not-found lines go to its log
  MasterDataSet master;
  PlayerData::PlayerDataSet player;
  // Shared by the tables whose ids do not matter to a test, and raised before use, so the first id
  // is 1 and none repeats among them.
  int32_t serial = 0;
};

// The two values progress decides for a stage, cut out of the view model so that a whole area can
// be compared against a short list.
struct StageView {
  bool opened;
  StageState state;
};

// Keeps the order of the area's stage table, so the position in the result stands for the stage's
// place.
std::vector<StageView> StagesOf(const Vantor::UI::AreaViewModel& area) {
  std::vector<StageView> out;
  for (const auto& [index, stage] : area.stageViewModels) out.push_back({stage->opened, stage->stageState});
  return out;
}

// Shows which areas the model holds and in which order. Areas not yet reached are missing from the
// table, not marked as closed.
std::vector<int32_t> AreaKeys(const Vantor::UI::WorldViewModel& world) {
  std::vector<int32_t> out;
  for (const auto& [index, area] : world.areaViewModels) out.push_back(index);
  return out;
}

// The size is asserted first, so the loop cannot read past the shorter list. A failed assert
// returns from this helper only, and the calling test goes on.
void ExpectStages(const Vantor::UI::AreaViewModel& area, const std::vector<StageView>& expected) {
  const std::vector<StageView> got = StagesOf(area);
  ASSERT_EQ(got.size(), expected.size()) << "area " << area.areaIndex;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].opened, expected[i].opened) << "area " << area.areaIndex << " stage " << i + 1;
    EXPECT_EQ(got[i].state, expected[i].state) << "area " << area.areaIndex << " stage " << i + 1;
  }
}

// The three combinations that progress produces here: done, next to play, and not yet reached.
constexpr StageView kOpenClear{true, StageState::Clear};
constexpr StageView kOpenNew{true, StageState::New};
constexpr StageView kClosedNew{false, StageState::New};

// No Progress call is made, so the world counts as (0, 0): area 1 is the frontier, its first stage
// is open and area 2 is not in the model.
TEST(MapViewModel, WithoutProgressOnlyTheFirstAreaShowsWithItsFirstStageOpen) {
  MapTables t;
  t.World(1);
  t.Key(1, 0, 0, 0);
  t.Area(1, 1, 3);
  t.Area(1, 2, 3);
  auto model = t.Main();
  auto world = model->worldViewModels().Find(1);
  ASSERT_TRUE(world);
  EXPECT_EQ(AreaKeys(*world), (std::vector<int32_t>{1}));
  ExpectStages(*world->areaViewModels.Find(1), {kOpenNew, kClosedNew, kClosedNew});
  EXPECT_EQ(model->mapPrefabPath(), "map/view/prefabs/map");
  EXPECT_EQ(world->eventId, 0);
  EXPECT_EQ(world->bgmAssetName, " bgm ");  // trimmed only when played
}

TEST(MapViewModel, ProgressTwoThreeShowsThreeAreasWithTheFrontierPartlyCleared) {
  MapTables t;
  t.World(1);
  t.Key(1, 0, 0, 0);
  t.Area(1, 1, 2);
  t.Area(1, 2, 2);
  t.Area(1, 3, 6);
  t.Area(1, 4, 2);
  // Two areas are done and three stages of the next. Area 3 therefore has stages 1 to 3 clear,
  // stage 4 open and new, and 5 and 6 closed. Area 4 lies behind the frontier and is missing.
  t.Progress(1, 2, 3);
  auto world = t.Main()->worldViewModels().Find(1);
  EXPECT_EQ(AreaKeys(*world), (std::vector<int32_t>{1, 2, 3}));
  ExpectStages(*world->areaViewModels.Find(1), {kOpenClear, kOpenClear});
  ExpectStages(*world->areaViewModels.Find(2), {kOpenClear, kOpenClear});
  ExpectStages(*world->areaViewModels.Find(3), {kOpenClear, kOpenClear, kOpenClear, kOpenNew, kClosedNew, kClosedNew});
}

TEST(MapViewModel, AFullyClearedWorldShowsEveryAreaClearAndItsLastStageClear) {
  MapTables t;
  t.World(1);
  t.Key(1, 0, 0, 0);
  t.Area(1, 1, 2);
  t.Area(1, 2, 3);
  // The frontier would be area 3, which the master data lacks. The model ends at area 2 and adds
  // no empty area.
  t.Progress(1, 2, 0);
  auto world = t.Main()->worldViewModels().Find(1);
  EXPECT_EQ(AreaKeys(*world), (std::vector<int32_t>{1, 2}));
  ExpectStages(*world->areaViewModels.Find(1), {kOpenClear, kOpenClear});
  ExpectStages(*world->areaViewModels.Find(2), {kOpenClear, kOpenClear, kOpenClear});

  // IsLastStageClear takes the progress as an argument, so one world serves each case. True needs
  // a progress of this very world, with all its areas counted and stage progress 0. Missing
  // progress gives false.
  struct Case {
    const char* name;
    std::optional<StoryProgressModel> progress;
    bool clear;
  };
  const Case cases[] = {
      {"every area, no stage after", StoryProgressModel{1, 2, 0}, true},
      {"no progress given", std::nullopt, false},
      {"another world's progress", StoryProgressModel{2, 2, 0}, false},
      {"a stage after the areas", StoryProgressModel{1, 2, 1}, false},
      {"one area short", StoryProgressModel{1, 1, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(world->IsLastStageClear(c.progress), c.clear) << c.name;
}

// Each key row is met when area progress reaches the key area and stage progress reaches the key
// stage, as two separate comparisons. So (3, 0) misses (2, 1): area 3 is enough, but stage 0 is
// below 1. Every row has to be met, and a world without rows stays closed.
TEST(MapViewModel, UnlockKeysCompareAreaAndStageProgressEachOnItsOwn) {
  struct Case {
    const char* name;
    std::vector<std::vector<int32_t>> keys;       // key world, key area, key stage
    std::optional<std::vector<int32_t>> progress;  // of world 1: area, stage
    bool opened;
  };
  const Case cases[] = {
      {"only key world 0", {{0, 5, 5}}, std::nullopt, true},
      {"no key rows", {}, std::vector<int32_t>{9, 9}, false},
      {"key world without progress", {{1, 1, 0}}, std::nullopt, false},
      {"(2, 1) meets (2, 1)", {{1, 2, 1}}, std::vector<int32_t>{2, 1}, true},
      {"(3, 4) meets (2, 1)", {{1, 2, 1}}, std::vector<int32_t>{3, 4}, true},
      {"(3, 0) misses (2, 1)", {{1, 2, 1}}, std::vector<int32_t>{3, 0}, false},
      {"a world-0 row before a failing row", {{0, 0, 0}, {1, 4, 0}}, std::vector<int32_t>{3, 0}, false},
  };
  for (const Case& c : cases) {
    // New tables for each case, so that keys and progress of one case cannot open the world of the
    // next.
    MapTables t;
    t.World(1);
    t.Key(1, 0, 0, 0);
    t.World(2);
    for (const auto& key : c.keys) t.Key(2, key[0], key[1], key[2]);
    t.Area(2, 1, 1);
    // With no value the row is left out entirely, which is a different input from a row of zeros.
    if (c.progress) t.Progress(1, (*c.progress)[0], (*c.progress)[1]);
    auto model = t.Main();
    // World 1 has a key that asks for nothing and must be open in each case, whatever happens to
    // world 2.
    EXPECT_TRUE(model->worldViewModels().Find(1)->isOpened) << c.name;
    EXPECT_EQ(model->worldViewModels().Find(2)->isOpened, c.opened) << c.name;
  }
}

TEST(MapViewModel, AreasWithoutStagesAreLeftOutAndAWorldWithoutAreasKeepsAnEmptyTable) {
  MapTables t;
  t.World(1);
  t.World(2, "Empty");
  t.Area(1, 1, 0);  // no stages
  t.Area(1, 2, 1);
  // Progress (1, 0) reaches areas 1 and 2. Area 1 has no stages and drops out, which leaves key 2
  // and no renumbering. World 2 stays in the model with an empty table.
  t.Progress(1, 1, 0);
  auto model = t.Main();
  EXPECT_EQ(AreaKeys(*model->worldViewModels().Find(1)), (std::vector<int32_t>{2}));
  EXPECT_TRUE(model->worldViewModels().Find(2)->areaViewModels.empty());
}

TEST(MapViewModel, ACardRewardNeedsAPositiveCount) {
  MapTables t;
  t.World(1);
  t.Area(1, 1, 0);
  t.Card(77);
  for (int32_t s = 1; s <= 3; ++s) t.Stage(101, s, StageType::Story);
  // Rows lie in the order they were added, so rows[0] is stage 1. The reference must be taken
  // after the stages exist, because the table is created by its first row.
  auto& rows = *t.master.m_stage_list;
  rows[0]->reward_type = 2, rows[0]->reward_id = 77, rows[0]->reward_num = 0;  // a card, no count
  rows[1]->reward_type = 2, rows[1]->reward_id = 77, rows[1]->reward_num = 1;
  rows[2]->reward_type = 1, rows[2]->reward_id = 77, rows[2]->reward_num = 3;  // an item of the same id
  t.Progress(1, 1, 0);
  auto area = t.Main()->worldViewModels().Find(1)->areaViewModels.Find(1);
  EXPECT_FALSE(area->stageViewModels.Find(1)->rewardCard);
  ASSERT_TRUE(area->stageViewModels.Find(2)->rewardCard);
  EXPECT_EQ(area->stageViewModels.Find(2)->rewardCard->id, 77);
  EXPECT_FALSE(area->stageViewModels.Find(3)->rewardCard);
  // The count is kept even where the reward is no card, so only the card pointer tells a card
  // reward from others.
  EXPECT_EQ(area->stageViewModels.Find(3)->rewardNum, 3);
}

// World 1, area 1: stage 1 a battle stage (battle 500) and stage 2 a story stage that battle rows also name.
struct BattleTables : MapTables {
  // Area 101 gets stage 10101 from Area() and stage 10102 from Stage(). Battle 500 names the first
  // and battle 501 the second, a story stage, so tests can check that the stage type wins over the
  // battle rows.
  BattleTables() {
    World(1);
    Area(1, 1, 1);
    Stage(101, 2, StageType::Story, 9);
    PushRow(master.m_scenario_list, MScenario{.id = 9, .title = "prologue"});
    PushRow(master.m_special_rule_list, MSpecialRule{.id = 3, .name = "rule"});
    PushRow(master.m_victory_condition_list, MVictoryCondition{.id = 4, .name = "win"});
    PushRow(master.m_defeat_condition_list, MDefeatCondition{.id = 5, .name = "lose"});
    Battle(500, 10101);
    Battle(501, 10102);
  }
  // Every battle points at the same rule 3, victory condition 4 and defeat condition 5, so a stage
  // that shows none of them did not take up its battle.
  void Battle(int32_t id, int32_t stageId) {
    PushRow(master.m_stage_battle_list, MStageBattle{.id = id, .m_stage_id = stageId, .m_victory_condition_id = 4,
                                                  .m_defeat_condition_id = 5, .m_special_rule_id = 3});
  }
  // Bans hang on the battle's id, not the stage's: 500 for stage 1 and 501 for stage 2.
  void Ban(int32_t battleId, int32_t cardId) {
    PushRow(master.m_stage_banned_card_list, MStageBannedCard{.id = ++serial, .m_stage_battle_id = battleId, .m_card_id = cardId});
  }
  // The group row ties the group to a battle, and the card rows know only the group. Use a new
  // groupId for each call, since it is also the row's id.
  void Group(int32_t battleId, int32_t groupId, const std::vector<int32_t>& cards) {
    PushRow(master.m_stage_banned_card_group_list, MStageBannedCardGroup{.id = groupId, .m_stage_battle_id = battleId});
    for (int32_t card : cards)
      PushRow(master.m_stage_banned_card_in_group_list, MStageBannedCardInGroup{.id = ++serial, .group_id = groupId, .m_card_id = card});
  }
  void Mission(int32_t battleId, int32_t id, const std::string& text) {
    PushRow(master.m_stage_battle_event_list, MStageBattleEvent{.id = id, .m_stage_battle_id = battleId, .description = text});
  }
  // Adds a progress row that marks the only area as done, then builds the model. Call it once per
  // test, after the last row, because a second call would add a second progress row.
  std::shared_ptr<Vantor::UI::StageViewModel> StageOf(int32_t index) {
    Progress(1, 1, 0);
    return Main()->worldViewModels().Find(1)->areaViewModels.Find(1)->stageViewModels.Find(index);
  }
};

TEST(MapViewModel, ABanListedAloneAndInAGroupCountsOnceAtItsFirstPlace) {
  BattleTables t;
  t.Ban(500, 10);
  t.Ban(500, 12);
  t.Group(500, 1, {11, 10});
  t.Group(500, 2, {13, 11});
  t.Ban(999, 40);          // a battle that does not exist
  t.Group(501, 3, {50});   // the story stage's battle
  auto stage = t.StageOf(1);
  ASSERT_TRUE(stage->bannedCardIds);
  // Single bans come first: 10, 12. Group 1 adds 11, as its 10 is known already, and group 2 adds
  // 13, as its 11 is known. Cards 40 and 50 belong to other battles and do not appear.
  EXPECT_EQ(*stage->bannedCardIds, (std::vector<int32_t>{10, 12, 11, 13}));
  EXPECT_EQ(stage->bannedCards.size(), 2u);
  EXPECT_EQ(stage->bannedGroups.size(), 2u);
  // The row lists keep their duplicates, so the two groups still hold four card rows. Only the id
  // list is reduced.
  EXPECT_EQ(stage->bannedCardsInGroup.size(), 4u);
  EXPECT_EQ(stage->stageBattleId, 500);
  ASSERT_TRUE(stage->specialRule && stage->victoryCondition && stage->defeatCondition);
  EXPECT_EQ(stage->specialRule->id, 3);
  EXPECT_EQ(stage->victoryCondition->id, 4);
  EXPECT_EQ(stage->defeatCondition->id, 5);
  EXPECT_FALSE(stage->missions);  // no battle-event rows
}

TEST(MapViewModel, ABattleStageWithoutBansGetsAnEmptyArray) {
  BattleTables t;
  auto stage = t.StageOf(1);
  // A battle stage has the list even when nothing is banned, while a story stage has none. Code
  // reading it must tell the empty list from the missing one.
  ASSERT_TRUE(stage->bannedCardIds);
  EXPECT_TRUE(stage->bannedCardIds->empty());
}

TEST(MapViewModel, AStoryStageGetsNoBansBattleOrMissionsEvenWhenBattleRowsNameIt) {
  BattleTables t;
  t.Ban(501, 10);
  t.Group(501, 3, {50});
  t.Mission(501, 70, "m");
  // Completion is recorded by scenario id 9, the one the story stage names, and this is what marks
  // its scenario as read.
  t.player.t_scenario_complete_list->push_back(
      std::make_shared<PlayerData::TScenarioComplete>(PlayerData::TScenarioComplete{.id = 1, .m_scenario_id = 9}));
  auto stage = t.StageOf(2);
  EXPECT_EQ(stage->stageType, StageType::Story);
  EXPECT_FALSE(stage->bannedCardIds);
  EXPECT_TRUE(stage->bannedCards.empty());
  EXPECT_TRUE(stage->bannedGroups.empty());
  // Battle 501 names this stage, yet the id stays 0 and the rule stays unset: for a story stage
  // the battle rows are passed over.
  EXPECT_EQ(stage->stageBattleId, 0);
  EXPECT_FALSE(stage->specialRule);
  EXPECT_FALSE(stage->missions);
  ASSERT_TRUE(stage->scenario);
  EXPECT_EQ(stage->scenario->id, 9);
  EXPECT_TRUE(stage->isScenarioReaded);
}

TEST(MapViewModel, MissionsFollowTheTableWithThePlayersCompletions) {
  BattleTables t;
  t.Mission(500, 71, "first");
  t.Mission(501, 72, "other stage");
  t.Mission(500, 73, "second");
  t.player.t_battle_event_complete_list->push_back(std::make_shared<PlayerData::TBattleEventComplete>(
      PlayerData::TBattleEventComplete{.id = 1, .m_battle_event_id = 73}));
  auto stage = t.StageOf(1);
  ASSERT_TRUE(stage->missions);
  using Mission = Vantor::UI::StageSelectViewModel::Mission;
  // Mission 72 belongs to battle 501 and is left out. The others keep the table's order, and only
  // 73 has a completion row.
  EXPECT_EQ(*stage->missions, (std::vector<Mission>{{71, false, "first"}, {73, true, "second"}}));
  EXPECT_FALSE(stage->scenario);  // scenario id 0 names no row
  EXPECT_FALSE(stage->isScenarioReaded);
}

TEST(MapViewModel, EveryStageHasANavigatorAndAKnownEnemyCard) {
  BattleTables t;
  t.Card(30);
  PushRow(t.master.m_stage_navi_character_list, MStageNaviCharacter{.id = 1, .m_stage_id = 10101, .player_id = 4, .enemy_id = 30});
  // No card 31 exists, so the lookup fails. The navigator is still made with its player id, only
  // the enemy card is null and a log line names the id.
  PushRow(t.master.m_stage_navi_character_list, MStageNaviCharacter{.id = 2, .m_stage_id = 10102, .player_id = 6, .enemy_id = 31});
  t.Progress(1, 1, 1);
  auto area = t.Main()->worldViewModels().Find(1)->areaViewModels.Find(1);
  auto withCard = area->stageViewModels.Find(1)->navi;
  ASSERT_TRUE(withCard && withCard->enemyCard);
  EXPECT_EQ(withCard->playerStandId, 4);
  EXPECT_EQ(withCard->enemyCard->id, 30);
  auto unknownCard = area->stageViewModels.Find(2)->navi;
  ASSERT_TRUE(unknownCard);
  EXPECT_EQ(unknownCard->playerStandId, 6);
  EXPECT_FALSE(unknownCard->enemyCard);
  EXPECT_TRUE(t.host.log().Contains("MasterData.MCard:31が見つかりません"));
}

TEST(MapViewModel, AStageWithoutANavigatorRowGetsAnEmptyNavigator) {
  BattleTables t;
  auto navi = t.StageOf(1)->navi;
  // The navigator itself is present without a row, with zero, empty and null values inside, so
  // readers can use it without a null check but must check its cards.
  ASSERT_TRUE(navi);
  EXPECT_EQ(navi->playerStandId, 0);
  EXPECT_EQ(navi->characterName, "");
  EXPECT_FALSE(navi->card);
  EXPECT_FALSE(navi->enemyCard);
}

// The argument is a number of cleared stages of any type. With battle, story, battle, battle, two
// cleared stages hold one battle, three hold two, and 9 is past the end and gives all three.
TEST(MapViewModel, BattleStageCountsSkipStoryStages) {
  MapTables t;
  t.World(1);
  t.Area(1, 1, 0);
  t.Stage(101, 1, StageType::Battle);
  t.Stage(101, 2, StageType::Story);
  t.Stage(101, 3, StageType::Battle);
  t.Stage(101, 4, StageType::Battle);
  auto area = t.Main()->worldViewModels().Find(1)->areaViewModels.Find(1);
  EXPECT_EQ(area->BattleStageCount(), 3);
  EXPECT_EQ(area->ClearBattleStageCount(0), 0);
  EXPECT_EQ(area->ClearBattleStageCount(2), 1);
  EXPECT_EQ(area->ClearBattleStageCount(3), 2);
  EXPECT_EQ(area->ClearBattleStageCount(9), 3);
}

// Worlds, areas and stages are added out of order on purpose. The first stage is the smallest
// world 2, then area 1, then stage 2, even though it is a story stage and was added after stage 3.
TEST(MapViewModel, FindFirstStageTakesTheSmallestKeysWhateverTheTableOrder) {
  MapTables t;
  t.World(3);
  t.World(2);
  t.Area(3, 1, 2);
  t.Area(2, 2, 1);
  t.Area(2, 1, 0);
  t.Stage(201, 3, StageType::Battle);
  t.Stage(201, 2, StageType::Story);
  t.Stage(201, 4, StageType::Battle);
  // Progress (1, 0) brings both areas of world 2 into the model, so area 1 has to be picked by its
  // index over area 2, which was added first.
  t.Progress(2, 1, 0);
  auto model = t.Main();
  auto [world, area, stage] = model->FindFirstStage();
  ASSERT_TRUE(world && area && stage);
  EXPECT_EQ(world->worldId, 2);
  EXPECT_EQ(area->areaIndex, 1);
  EXPECT_EQ(stage->stageIndex, 2);
  EXPECT_EQ(stage->id, 20102);
  EXPECT_EQ(model->worldViewModels().begin()->first, 3);  // the table keeps the master order
}

// No world table exists at all, so this also covers a model built from unset lists.
TEST(MapViewModel, FindFirstStageOnAnEmptyModelGivesNothing) {
  MapTables t;
  auto [world, area, stage] = t.Main()->FindFirstStage();
  EXPECT_FALSE(world);
  EXPECT_FALSE(area);
  EXPECT_FALSE(stage);
}

// Events 5 and 6 each with a world (ids 1 and 2: the set keeps row ids unique), two areas of one stage, a
// battle with a ban and a banned group, and a scenario.
struct EventTables : MapTables {
  // Event 5 gives areas 50 and 51, stages 500 and 501, and battle 5000 on stage 500 alone. Card 5
  // is banned singly and card 65 through group 5.
  void EventMap(int32_t eventId, int32_t worldId) {
    const int32_t area = eventId * 10;
    const int32_t stage = eventId * 100;
    const int32_t battle = eventId * 1000;
    PushRow(master.m_event_world_list, MEventWorld{.id = worldId, .m_event_id = eventId, .name = "E" + std::to_string(eventId)});
    PushRow(master.m_event_area_list, MEventArea{.id = area, .m_event_id = eventId, .m_world_id = worldId, .area_index = 1});
    PushRow(master.m_event_area_list, MEventArea{.id = area + 1, .m_event_id = eventId, .m_world_id = worldId, .area_index = 2});
    // Area s gets stage s, one stage per area, so an area in the model is never dropped for want
    // of stages.
    for (int32_t s = 0; s < 2; ++s)
      PushRow(master.m_event_stage_list, MEventStage{.id = stage + s, .m_event_id = eventId, .m_area_id = area + s,
                                                  .stage_index = 1, .stage_type = 1, .m_scenario_id = eventId});
    PushRow(master.m_event_scenario_list, MEventScenario{.id = eventId, .m_event_id = eventId});
    PushRow(master.m_event_stage_battle_list, MEventBattle{.id = battle, .m_event_id = eventId, .m_stage_id = stage});
    PushRow(master.m_event_stage_banned_card_list,
         MEventStageBannedCard{.id = eventId, .m_event_id = eventId, .m_stage_battle_id = battle, .m_card_id = eventId});
    PushRow(master.m_event_stage_banned_card_group_list,
         MEventStageBannedCardGroup{.id = eventId, .m_event_id = eventId, .m_stage_battle_id = battle});
    PushRow(master.m_event_stage_banned_card_in_group_list,
         MEventStageBannedCardInGroup{.id = eventId, .m_event_id = eventId, .group_id = eventId, .m_card_id = 60 + eventId});
  }
};

TEST(MapViewModel, AnEventMapHoldsOnlyItsOwnEventsRows) {
  EventTables t;
  t.World(1);
  t.Key(1, 0, 0, 0);
  t.EventMap(5, 1);
  t.EventMap(6, 2);
  // A row of event 6 that names event 5's group: narrowed away before grouping.
  PushRow(t.master.m_event_stage_banned_card_in_group_list,
       MEventStageBannedCardInGroup{.id = 99, .m_event_id = 6, .group_id = 5, .m_card_id = 99});
  // Stage progress is left out and so is 0, giving (1, 0) for event 5. Event 6 gets no row and
  // must not borrow this one.
  t.player.t_event_story_progress_list->push_back(std::make_shared<PlayerData::TEventStoryProgress>(
      PlayerData::TEventStoryProgress{.id = 1, .m_event_id = 5, .m_world_id = 1, .area_progress = 1}));

  auto model = t.Event(5);
  EXPECT_EQ(model->mapPrefabPath(), "map/view/prefabs/map_event5");
  ASSERT_EQ(model->worldViewModels().size(), 1u);
  auto world = model->worldViewModels().Find(1);
  EXPECT_EQ(world->worldName, "E5");
  EXPECT_EQ(world->eventId, 5);
  EXPECT_TRUE(world->IsEventWorld());
  // The main world of the same id has a key that opens it, but this does not carry over to the
  // event's world.
  EXPECT_FALSE(world->isOpened);
  EXPECT_EQ(AreaKeys(*world), (std::vector<int32_t>{1, 2}));  // event progress (1, 0)
  auto area = world->areaViewModels.Find(1);
  EXPECT_EQ(area->id, 50);
  EXPECT_EQ(area->eventId, 5);
  auto stage = area->stageViewModels.Find(1);
  EXPECT_EQ(stage->id, 500);
  EXPECT_EQ(stage->eventId, 5);
  EXPECT_EQ(stage->stageBattleId, 5000);
  EXPECT_FALSE(stage->scenario);
  ASSERT_TRUE(stage->eventScenario);
  EXPECT_EQ(stage->eventScenario->id, 5);
  EXPECT_TRUE(stage->bannedCards.empty());
  EXPECT_EQ(stage->eventBannedCards.size(), 1u);
  EXPECT_EQ(stage->eventBannedGroups.size(), 1u);
  // The single ban 5 comes before the group's 65. Card 99 is absent although its row names group
  // 5, because that row belongs to event 6.
  EXPECT_EQ(*stage->bannedCardIds, (std::vector<int32_t>{5, 65}));

  auto eventSix = t.Event(6);
  ASSERT_EQ(eventSix->worldViewModels().size(), 1u);
  auto other = eventSix->worldViewModels().Find(2);
  ASSERT_TRUE(other);
  EXPECT_EQ(AreaKeys(*other), (std::vector<int32_t>{1}));  // no progress in event 6
  EXPECT_EQ(other->areaViewModels.Find(1)->id, 60);

  // Built from the same tables after both event models: world 1 is now the main map's row, not the
  // one of event 5.
  auto main = t.Main();
  EXPECT_FALSE(main->worldViewModels().Find(1)->IsEventWorld());
}

// The row's id and the event id have no place in the model, so progress of the main story and of
// an event end up in the same form. The differing numbers would reveal swapped fields.
TEST(StoryProgressModel, BuildCopiesTheThreeCounts) {
  EXPECT_EQ(StoryProgressModel::Build(PlayerData::TStoryProgress{.id = 9, .m_world_id = 2, .area_progress = 3, .stage_progress = 4}),
            (StoryProgressModel{2, 3, 4}));
  EXPECT_EQ(StoryProgressModel::Build(PlayerData::TEventStoryProgress{
                .id = 9, .m_event_id = 7, .m_world_id = 1, .area_progress = 2, .stage_progress = 5}),
            (StoryProgressModel{1, 2, 5}));
}

}  // namespace
