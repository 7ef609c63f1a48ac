/*
 * Turns the master tables and the player's progress into the tree of worlds, areas and stages that
 * the story map shows. Create and CreateEvent run one MapModelBuilder over either the main or the
 * event tables, chosen by a traits struct, so the same code builds both maps. The builder first
 * indexes the rows by id or parent id, then walks down from worlds to areas to stages, looking up
 * each stage's navigator, scenario and battle data. Progress decides which areas appear and which
 * stages are opened or cleared.
 */
#include "features/story/map/MapViewModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/map/MapSettings.h"

namespace Vantor::UI {

namespace {

using namespace MasterData;

// The main story's tables.
struct MainMapTables {
  // Read by if constexpr in the builder, so the branch for the other kind of map is not
  // instantiated and main rows need no m_event_id field.
  static constexpr bool kEvent = false;
  using World = MWorld;
  using Area = MArea;
  using Stage = MStage;
  using Navi = MStageNaviCharacter;
  using Battle = MStageBattle;
  using BattleEvent = MStageBattleEvent;
  using Banned = MStageBannedCard;
  using Group = MStageBannedCardGroup;
  using InGroup = MStageBannedCardInGroup;
  using Scenario = MScenario;

  static const auto& worlds(const MasterDataSet& m) { return m.m_world_list; }
  static const auto& areas(const MasterDataSet& m) { return m.m_area_list; }
  static const auto& stages(const MasterDataSet& m) { return m.m_stage_list; }
  static const auto& navis(const MasterDataSet& m) { return m.m_stage_navi_character_list; }
  static const auto& battles(const MasterDataSet& m) { return m.m_stage_battle_list; }
  static const auto& battleEvents(const MasterDataSet& m) { return m.m_stage_battle_event_list; }
  static const auto& banned(const MasterDataSet& m) { return m.m_stage_banned_card_list; }
  static const auto& groups(const MasterDataSet& m) { return m.m_stage_banned_card_group_list; }
  static const auto& inGroups(const MasterDataSet& m) { return m.m_stage_banned_card_in_group_list; }
  static const auto& scenarios(const MasterDataSet& m) { return m.m_scenario_list; }

  static void StoreScenario(StageViewModel& stage, std::shared_ptr<Scenario> row) { stage.scenario = std::move(row); }
  static void StoreBans(StageViewModel& stage, MasterRows<Banned> banned, MasterRows<Group> groups,
                        MasterRows<InGroup> inGroups) {
    stage.bannedCards = std::move(banned);
    stage.bannedGroups = std::move(groups);
    stage.bannedCardsInGroup = std::move(inGroups);
  }
};

// An event's twins of the same tables; the rule and condition tables are shared.
struct EventMapTables {
  static constexpr bool kEvent = true;
  using World = MEventWorld;
  using Area = MEventArea;
  using Stage = MEventStage;
  using Navi = MEventStageNaviCharacter;
  using Battle = MEventBattle;
  using BattleEvent = MEventStageBattleEvent;
  using Banned = MEventStageBannedCard;
  using Group = MEventStageBannedCardGroup;
  using InGroup = MEventStageBannedCardInGroup;
  using Scenario = MEventScenario;

  static const auto& worlds(const MasterDataSet& m) { return m.m_event_world_list; }
  static const auto& areas(const MasterDataSet& m) { return m.m_event_area_list; }
  static const auto& stages(const MasterDataSet& m) { return m.m_event_stage_list; }
  static const auto& navis(const MasterDataSet& m) { return m.m_event_stage_navi_character_list; }
  static const auto& battles(const MasterDataSet& m) { return m.m_event_stage_battle_list; }
  static const auto& battleEvents(const MasterDataSet& m) { return m.m_event_stage_battle_event_list; }
  static const auto& banned(const MasterDataSet& m) { return m.m_event_stage_banned_card_list; }
  static const auto& groups(const MasterDataSet& m) { return m.m_event_stage_banned_card_group_list; }
  static const auto& inGroups(const MasterDataSet& m) { return m.m_event_stage_banned_card_in_group_list; }
  static const auto& scenarios(const MasterDataSet& m) { return m.m_event_scenario_list; }

  static void StoreScenario(StageViewModel& stage, std::shared_ptr<Scenario> row) {
    stage.eventScenario = std::move(row);
  }
  static void StoreBans(StageViewModel& stage, MasterRows<Banned> banned, MasterRows<Group> groups,
                        MasterRows<InGroup> inGroups) {
    stage.eventBannedCards = std::move(banned);
    stage.eventBannedGroups = std::move(groups);
    stage.eventBannedCardsInGroup = std::move(inGroups);
  }
};

template <class R>
using GroupedRows = std::unordered_map<int32_t, MasterRows<R>>;
// Filled with emplace throughout, so when two rows carry the same key the first one in the table
// wins and the later one is ignored.
template <class R>
using UniqueRows = std::unordered_map<int32_t, std::shared_ptr<R>>;

template <class R>
std::shared_ptr<R> FindRow(const UniqueRows<R>& index, int32_t key) {
  auto it = index.find(key);
  return it == index.end() ? nullptr : it->second;
}

// A missing key and an empty group both give null. The pointer leads into the index, so it must
// not outlive the builder.
template <class R>
const MasterRows<R>* FindRows(const GroupedRows<R>& index, int32_t key) {
  auto it = index.find(key);
  return it == index.end() || it->second.empty() ? nullptr : &it->second;
}

// One pass over the tables of one map; `eventId` narrows every event table to that event.
template <class T>
class MapModelBuilder {
 public:
  MapModelBuilder(const MasterDataSet* master, const PlayerData::PlayerDataSet* player, int32_t eventId)
      : master_(master), player_(player), eventId_(eventId) {}

  void Build(MapViewModel& model) {
    // Without master data the model gets no worlds; a null player is allowed and counts as no
    // progress.
    if (!master_) return;
    Index();
    for (const auto& row : worlds_) model.worldViewModels().Add(row->id, BuildWorld(*row));
  }

 private:
  template <class R>
  bool Keep(const R& row) const {
    if constexpr (T::kEvent) {
      return row.m_event_id == eventId_;
    } else {
      return true;
    }
  }

  // The present rows of a table in table order, narrowed to the event.
  template <class R>
  MasterRows<R> Narrow(const MasterTable<R>& table) const {
    // Null tables and null rows are dropped here, which is why the later loops dereference rows
    // without testing them. Only the pointers are copied, so the rows stay shared with the master
    // set.
    MasterRows<R> out;
    if (!table) return out;
    for (const auto& row : *table)
      if (row && Keep(*row)) out.push_back(row);
    return out;
  }

  // Rows naming a stage battle of this map, grouped under that battle's stage.
  template <class R>
  GroupedRows<R> ByBattleStage(const MasterTable<R>& table) const {
    // These rows name a battle and not a stage, so battleById_ translates one to the other and
    // must be filled first. If battle 40 belongs to stage 7, a row with m_stage_battle_id 40 lands
    // under key 7; a row whose battle is not on this map is dropped.
    GroupedRows<R> out;
    for (const auto& row : Narrow(table))
      if (auto battle = FindRow(battleById_, row->m_stage_battle_id)) out[battle->m_stage_id].push_back(row);
    return out;
  }

  // Does not go through Keep, so the rule and condition tables are taken whole on an event map as
  // well.
  template <class R>
  static UniqueRows<R> ById(const MasterTable<R>& table) {
    UniqueRows<R> out;
    if (table)
      for (const auto& row : *table)
        if (row) out.emplace(row->id, row);
    return out;
  }

  void Index() {
    const MasterDataSet& m = *master_;
    worlds_ = Narrow(T::worlds(m));
    // For an event map unlockKeys_ stays empty, and BuildWorld leaves isOpened at its default
    // false instead of asking IsUnlocked.
    if constexpr (!T::kEvent) {
      for (const auto& row : Narrow(m.m_world_unlock_key_list)) unlockKeys_[row->m_world_id].push_back(row);
    }
    for (const auto& row : Narrow(T::areas(m))) areas_[row->m_world_id].push_back(row);
    for (const auto& row : Narrow(T::stages(m))) stages_[row->m_area_id].push_back(row);
    for (const auto& row : Narrow(T::navis(m))) navis_.emplace(row->m_stage_id, row);
    // Both battle indexes come from one pass. A stage with two battle rows takes its rules from
    // the first one, but battleById_ knows both, so bans and missions of either are grouped under
    // the stage.
    for (const auto& row : Narrow(T::battles(m))) {
      battleById_.emplace(row->id, row);
      battleByStage_.emplace(row->m_stage_id, row);
    }
    battleEvents_ = ByBattleStage(T::battleEvents(m));
    banned_ = ByBattleStage(T::banned(m));
    groups_ = ByBattleStage(T::groups(m));
    for (const auto& row : Narrow(T::inGroups(m))) inGroups_[row->group_id].push_back(row);
    for (const auto& row : Narrow(T::scenarios(m))) scenarios_.emplace(row->id, row);
    specialRules_ = ById(m.m_special_rule_list);
    victoryConditions_ = ById(m.m_victory_condition_list);
    defeatConditions_ = ById(m.m_defeat_condition_list);
    // The player rows are optional: without them no scenario counts as read, no mission as
    // completed, and a world with a key that names a world stays closed.
    if (!player_) return;
    if (player_->t_story_progress_list)
      for (const auto& row : *player_->t_story_progress_list)
        if (row) progressByWorld_.emplace(row->m_world_id, row);
    if (player_->t_battle_event_complete_list)
      for (const auto& row : *player_->t_battle_event_complete_list)
        if (row) completedEvents_.insert(row->m_battle_event_id);
    if (player_->t_scenario_complete_list)
      for (const auto& row : *player_->t_scenario_complete_list)
        if (row) readScenarios_.insert(row->m_scenario_id);
  }

  // Closed without key rows; open when no key naming a world fails. Area and stage progress are each
  // compared on their own.
  bool IsUnlocked(int32_t worldId) const {
    auto keys = unlockKeys_.find(worldId);
    if (keys == unlockKeys_.end() || keys->second.empty()) return false;
    for (const auto& key : keys->second) {
      // World id 0 in a key sets no condition. A world whose only key names 0 is open from the
      // start, unlike a world with no key row at all.
      if (key->key_m_world_id == 0) continue;
      auto progress = progressByWorld_.find(key->key_m_world_id);
      if (progress == progressByWorld_.end()) return false;
      if (progress->second->area_progress < key->key_m_area_id) return false;
      if (progress->second->stage_progress < key->key_m_stage_id) return false;
    }
    return true;
  }

  // Yields the areas cleared and the stages cleared in the next area. No player set or no row
  // gives {0, 0}, which BuildWorld turns into a frontier of 1, so a new player sees area 1 with
  // its stage 1 opened.
  std::pair<int32_t, int32_t> Progress(int32_t worldId) const {
    if (!player_) return {0, 0};
    if constexpr (T::kEvent) {
      auto row = player_->GetEventStoryProgress(eventId_, worldId);
      return row ? std::pair{row->area_progress, row->stage_progress} : std::pair{0, 0};
    } else {
      auto row = player_->GetStoryProgress(worldId);
      return row ? std::pair{row->area_progress, row->stage_progress} : std::pair{0, 0};
    }
  }

  std::shared_ptr<WorldViewModel> BuildWorld(const typename T::World& row) {
    auto world = std::make_shared<WorldViewModel>();
    world->worldId = row.id;
    world->worldName = row.name.value_or("");
    world->assetName = row.asset_name.value_or("");
    world->locked = row.locked.value_or("");
    world->unlocked = row.unlock.value_or("");
    world->bgmAssetName = row.bgm_asset_name.value_or("");
    if constexpr (T::kEvent) {
      world->eventId = row.m_event_id;
    } else {
      world->isOpened = IsUnlocked(row.id);
    }
    const auto [areaProgress, stageProgress] = Progress(row.id);
    // The frontier is the first area not yet cleared. With progress {2, 1}, areas 1 and 2 are
    // shown as cleared, area 3 is the frontier with one stage done, and area 4 is left out.
    const int32_t frontier = areaProgress + 1;
    const MasterRows<typename T::Area>* areas = FindRows(areas_, row.id);
    Debug::AssertFormat(areas != nullptr, "{0}のエリア情報が見つかりません", world->worldName);
    if (!areas) return world;
    for (const auto& area : *areas) {
      // Skips the area but does not stop the loop, as the rows are in table order and a lower
      // index may still follow.
      if (area->area_index > frontier) continue;
      const MasterRows<typename T::Stage>* stages = FindRows(stages_, area->id);
      // An area without stages gets no entry and so is not counted in areaViewModels.size(), which
      // IsLastStageClear compares.
      if (!stages) continue;
      auto model = std::make_shared<AreaViewModel>();
      model->id = area->id;
      // The world owns its areas through the table, so the way back is a weak pointer; a shared
      // one would form a cycle and neither would be freed.
      model->parent = world;
      model->areaIndex = area->area_index;
      model->areaName = area->name.value_or("");
      model->description = area->description.value_or("");
      if constexpr (T::kEvent) model->eventId = area->m_event_id;
      const bool frontierArea = area->area_index == frontier;
      for (const auto& stage : *stages) model->stageViewModels.Add(stage->stage_index, BuildStage(*stage, frontierArea, stageProgress));
      world->areaViewModels.Add(model->areaIndex, model);
    }
    return world;
  }

  std::shared_ptr<StageViewModel> BuildStage(const typename T::Stage& row, bool frontierArea, int32_t stageProgress) {
    auto stage = std::make_shared<StageViewModel>();
    stage->id = row.id;
    stage->stageIndex = row.stage_index;
    stage->stageName = row.name.value_or("");
    stage->description = row.description.value_or("");
    stage->rewardId = row.reward_id;
    stage->rewardNum = row.reward_num;
    stage->rewardType = row.reward_type;
    stage->stageType = row.GetStageType();
    stage->stamina = row.stamina;
    if constexpr (T::kEvent) stage->eventId = row.m_event_id;
    // In the frontier area with stageProgress 1, a battle or story stage 1 is opened and Clear,
    // stage 2 is opened and New, and stage 3 is New but not opened, so the state alone does not
    // tell whether a stage is opened. In earlier areas stageProgress is not read.
    if (frontierArea) {
      stage->opened = row.stage_index <= stageProgress + 1;
      const bool playable = stage->stageType == StageType::Battle || stage->stageType == StageType::Story;
      stage->stageState = row.stage_index <= stageProgress ? StageState::Clear
                          : playable                       ? StageState::New
                                                           : StageState::None;
    } else {
      stage->opened = true;
      stage->stageState = StageState::Clear;
    }
    if (row.GetRewardType() == RewardType::CARD && row.reward_num > 0) stage->rewardCard = master_->GetCard(row.reward_id);

    stage->navi = std::make_shared<StageNaviCharacterViewModel>();
    if (auto navi = FindRow(navis_, row.id)) {
      stage->navi->playerStandId = navi->player_id;
      stage->navi->enemyCard = master_->GetCard(navi->enemy_id);
    }
    if (auto scenario = FindRow(scenarios_, row.m_scenario_id)) {
      // Must run before the next line, which moves the row pointer away and leaves it null.
      stage->isScenarioReaded = readScenarios_.count(scenario->id) != 0;
      T::StoreScenario(*stage, std::move(scenario));
    }
    if (stage->stageType == StageType::Battle) FillBattle(*stage, row.id);
    return stage;
  }

  // bannedIds gathers ids from both sources in order: single bans first, then the members of each
  // group. Everything up to StoreBans runs even without a battle row, so bannedCardIds holds a
  // value, possibly an empty list, for each battle stage.
  void FillBattle(StageViewModel& stage, int32_t stageId) {
    std::vector<int32_t> bannedIds;
    MasterRows<typename T::Banned> banned;
    MasterRows<typename T::Group> groups;
    MasterRows<typename T::InGroup> inGroups;
    if (const auto* rows = FindRows(banned_, stageId)) {
      banned = *rows;
      for (const auto& row : banned) bannedIds.push_back(row->m_card_id);
    }
    if (const auto* rows = FindRows(groups_, stageId)) {
      groups = *rows;
      for (const auto& group : groups) {
        const auto* members = FindRows(inGroups_, group->id);
        if (!members) continue;
        for (const auto& member : *members) {
          // Compares pointers and not card ids, so a row reached twice, for example through two
          // group rows with the same id, is added once.
          if (std::find(inGroups.begin(), inGroups.end(), member) != inGroups.end()) continue;
          inGroups.push_back(member);
          bannedIds.push_back(member->m_card_id);
        }
      }
    }
    std::vector<int32_t> distinct;
    // Keeps the first occurrence, so single bans 7 and 9 with group members 9 and 12 give 7, 9,
    // 12.
    for (int32_t id : bannedIds)
      if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(id);
    stage.bannedCardIds = std::move(distinct);
    T::StoreBans(stage, std::move(banned), std::move(groups), std::move(inGroups));

    auto battle = FindRow(battleByStage_, stageId);
    if (!battle) return;
    stage.stageBattleId = battle->id;
    stage.specialRule = FindRow(specialRules_, battle->m_special_rule_id);
    stage.victoryCondition = FindRow(victoryConditions_, battle->m_victory_condition_id);
    stage.defeatCondition = FindRow(defeatConditions_, battle->m_defeat_condition_id);
    // Without event rows missions stays unset, which is not the same as an empty list.
    if (const auto* events = FindRows(battleEvents_, stageId)) {
      std::vector<StageSelectViewModel::Mission> missions;
      for (const auto& event : *events)
        missions.push_back({event->id, completedEvents_.count(event->id) != 0, event->description.value_or("")});
      stage.missions = std::move(missions);
    }
  }

  const MasterDataSet* master_;
  const PlayerData::PlayerDataSet* player_;
  int32_t eventId_;

  MasterRows<typename T::World> worlds_;
  GroupedRows<MWorldUnlockKey> unlockKeys_;
  GroupedRows<typename T::Area> areas_;
  GroupedRows<typename T::Stage> stages_;
  UniqueRows<typename T::Navi> navis_;
  UniqueRows<typename T::Battle> battleById_;
  UniqueRows<typename T::Battle> battleByStage_;
  GroupedRows<typename T::BattleEvent> battleEvents_;
  GroupedRows<typename T::Banned> banned_;
  GroupedRows<typename T::Group> groups_;
  GroupedRows<typename T::InGroup> inGroups_;
  UniqueRows<typename T::Scenario> scenarios_;
  UniqueRows<MSpecialRule> specialRules_;
  UniqueRows<MVictoryCondition> victoryConditions_;
  UniqueRows<MDefeatCondition> defeatConditions_;
  // Used for unlock checks only; the progress of the world being built comes from Progress, which
  // asks the player set.
  std::unordered_map<int32_t, std::shared_ptr<PlayerData::TStoryProgress>> progressByWorld_;
  std::unordered_set<int32_t> completedEvents_;
  std::unordered_set<int32_t> readScenarios_;
};

}  // namespace

StoryProgressModel StoryProgressModel::Build(const PlayerData::TStoryProgress& progress) {
  return {progress.m_world_id, progress.area_progress, progress.stage_progress};
}

StoryProgressModel StoryProgressModel::Build(const PlayerData::TEventStoryProgress& progress) {
  return {progress.m_world_id, progress.area_progress, progress.stage_progress};
}

int32_t AreaViewModel::BattleStageCount() const {
  int32_t count = 0;
  for (const auto& [index, stage] : stageViewModels)
    if (stage->stageType == StageType::Battle) ++count;
  return count;
}

// Goes by index and not by stageState. With battles at 1 and 3 and a story stage at 2, a
// stageIndex of 2 gives 1.
int32_t AreaViewModel::ClearBattleStageCount(int32_t stageIndex) const {
  int32_t count = 0;
  for (const auto& [index, stage] : stageViewModels)
    if (stage->stageType == StageType::Battle && stage->stageIndex <= stageIndex) ++count;
  return count;
}

// Relies on BuildWorld leaving out areas beyond the frontier, with the map built from this same
// progress. In a world of areas 1 to 5, an areaProgress of 2 gives a table of 3, so the two
// differ; an areaProgress of 5 gives 5 and 5. An unset progress or one for another world gives
// false.
bool WorldViewModel::IsLastStageClear(const std::optional<StoryProgressModel>& progress) const {
  return progress && progress->worldId == worldId &&
         static_cast<int32_t>(areaViewModels.size()) == progress->areaProgress && progress->stageProgress == 0;
}

MapViewModel::MapViewModel() : m_MapPrefabPath(MapSettings::mapPrefabPath) {}

std::shared_ptr<MapViewModel> MapViewModel::Create() {
  auto master = MasterDataManager::MasterDataSet();
  auto player = PlayerDataManager::PlayerDataSet();
  return Create(master.get(), player.get());
}

std::shared_ptr<MapViewModel> MapViewModel::CreateEvent(int32_t eventId) {
  auto master = MasterDataManager::MasterDataSet();
  auto player = PlayerDataManager::PlayerDataSet();
  return CreateEvent(eventId, master.get(), player.get());
}

std::shared_ptr<MapViewModel> MapViewModel::Create(const MasterData::MasterDataSet* master,
                                                   const PlayerData::PlayerDataSet* player) {
  auto model = std::make_shared<MapViewModel>();
  // The event id 0 is not read here, because Keep and Progress use it only in their event
  // branches.
  MapModelBuilder<MainMapTables>(master, player, 0).Build(*model);
  return model;
}

std::shared_ptr<MapViewModel> MapViewModel::CreateEvent(int32_t eventId, const MasterData::MasterDataSet* master,
                                                        const PlayerData::PlayerDataSet* player) {
  auto model = std::make_shared<MapViewModel>();
  model->SetMapPrefabPath(MapSettings::GetEventMapPrefabPath(eventId));
  MapModelBuilder<EventMapTables>(master, player, eventId).Build(*model);
  return model;
}

// Each level is looked up only if the one above was found, so an empty map gives three nulls and a
// world without areas gives that world and two nulls. The choice goes by key and does not look at
// isOpened.
MapViewModel::FirstStage MapViewModel::FindFirstStage() const {
  auto world = m_WorldViewModels.Smallest();
  auto area = world ? world->areaViewModels.Smallest() : nullptr;
  auto stage = area ? area->stageViewModels.Smallest() : nullptr;
  return {world, area, stage};
}

}  // namespace Vantor::UI
