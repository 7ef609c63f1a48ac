#pragma once
// The read-only picture of the story map for the story screens: worlds, the areas the player may see and
// their stages, built in one pass from the master tables and the player's progress. A map sequence builds
// a new one when it starts; nothing changes it afterwards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/sequence/StageType.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataFwd.h"
#include "data/master/StoryRecords.h"
#include "data/player/ProgressRecords.h"
#include "features/story/map/StageSelectViewModel.h"

namespace PlayerData {
struct PlayerDataSet;
}

namespace Vantor::UI {

enum class StageState : int32_t { None = 0, New = 1, Clear = 2 };
KORVET_ENUM_NAMES(StageState, {StageState::None, "None"}, {StageState::New, "New"}, {StageState::Clear, "Clear"})

// Entries keyed by an int, kept in the order they were added (the master table's order); a key added
// again keeps its first entry.
template <class V>
class ViewModelTable {
 public:
  using Entry = std::pair<int32_t, std::shared_ptr<V>>;

  void Add(int32_t key, std::shared_ptr<V> value) {
    if (!Find(key)) entries_.emplace_back(key, std::move(value));
  }
  std::shared_ptr<V> Find(int32_t key) const {
    for (const Entry& e : entries_)
      if (e.first == key) return e.second;
    return nullptr;
  }
  bool ContainsKey(int32_t key) const { return Find(key) != nullptr; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // The entry of the smallest key, or null when empty.
  std::shared_ptr<V> Smallest() const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_)
      if (!best || e.first < best->first) best = &e;
    return best ? best->second : nullptr;
  }
  typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// The player's progress in one world: areas cleared, and stages cleared in the area after them.
struct StoryProgressModel {
  int32_t worldId = 0;
  int32_t areaProgress = 0;
  int32_t stageProgress = 0;

  static StoryProgressModel Build(const PlayerData::TStoryProgress& progress);
  static StoryProgressModel Build(const PlayerData::TEventStoryProgress& progress);
  bool operator==(const StoryProgressModel&) const = default;
};

// A stage's navigator stand picture and its opponent card.
struct StageNaviCharacterViewModel {
  int32_t playerStandId = 0;
  std::string characterName;
  std::shared_ptr<MasterData::MCard> card;
  std::shared_ptr<MasterData::MCard> enemyCard;
};

struct StageViewModel {
  int32_t id = 0;
  bool opened = false;
  int32_t stageBattleId = 0;
  int32_t stageIndex = 0;
  std::string stageName;
  std::string description;
  StageType stageType = StageType::Battle;
  // Always present; a stage without a navigator row has stand 0, no name and no cards.
  std::shared_ptr<StageNaviCharacterViewModel> navi;
  int32_t rewardType = 0;
  int32_t rewardId = 0;
  int32_t rewardNum = 0;
  std::shared_ptr<MasterData::MCard> rewardCard;
  MasterData::MasterRows<MasterData::MStageBannedCard> bannedCards;
  MasterData::MasterRows<MasterData::MEventStageBannedCard> eventBannedCards;
  MasterData::MasterRows<MasterData::MStageBannedCardGroup> bannedGroups;
  MasterData::MasterRows<MasterData::MEventStageBannedCardGroup> eventBannedGroups;
  MasterData::MasterRows<MasterData::MStageBannedCardInGroup> bannedCardsInGroup;
  MasterData::MasterRows<MasterData::MEventStageBannedCardInGroup> eventBannedCardsInGroup;
  // Battle stages: every distinct banned card id, single bans first (possibly empty). Story stages: none.
  std::optional<std::vector<int32_t>> bannedCardIds;
  std::shared_ptr<MasterData::MSpecialRule> specialRule;
  std::shared_ptr<MasterData::MVictoryCondition> victoryCondition;
  std::shared_ptr<MasterData::MDefeatCondition> defeatCondition;
  std::optional<std::vector<StageSelectViewModel::Mission>> missions;
  std::shared_ptr<MasterData::MScenario> scenario;
  std::shared_ptr<MasterData::MEventScenario> eventScenario;
  bool isScenarioReaded = false;
  int32_t stamina = 0;
  StageState stageState = StageState::None;
  int32_t eventId = 0;
};

struct WorldViewModel;

struct AreaViewModel {
  std::weak_ptr<WorldViewModel> parent;
  int32_t id = 0;
  int32_t areaIndex = 0;
  std::string areaName;
  std::string description;
  int32_t eventId = 0;
  ViewModelTable<StageViewModel> stageViewModels;

  int32_t BattleStageCount() const;
  // Battle stages whose index is at most `stageIndex`.
  int32_t ClearBattleStageCount(int32_t stageIndex) const;
};

struct WorldViewModel {
  int32_t worldId = 0;
  std::string worldName;
  std::string assetName;
  bool isOpened = false;
  std::string locked;
  std::string unlocked;
  std::string bgmAssetName;
  ViewModelTable<AreaViewModel> areaViewModels;
  int32_t eventId = 0;

  // Every area cleared: the progress of this world counts all its areas and no stage after them.
  bool IsLastStageClear(const std::optional<StoryProgressModel>& progress) const;
  bool IsEventWorld() const { return eventId != 0; }
};

class MapViewModel {
 public:
  MapViewModel();

  using FirstStage =
      std::tuple<std::shared_ptr<WorldViewModel>, std::shared_ptr<AreaViewModel>, std::shared_ptr<StageViewModel>>;

  // The main story, from the current master and player data sets.
  static std::shared_ptr<MapViewModel> Create();
  // One event's map.
  static std::shared_ptr<MapViewModel> CreateEvent(int32_t eventId);
  // The same from the given sets (either may be null: no rows).
  static std::shared_ptr<MapViewModel> Create(const MasterData::MasterDataSet* master,
                                              const PlayerData::PlayerDataSet* player);
  static std::shared_ptr<MapViewModel> CreateEvent(int32_t eventId, const MasterData::MasterDataSet* master,
                                                   const PlayerData::PlayerDataSet* player);

  // The smallest world id, its smallest area index and that area's smallest stage index; null parts
  // where a level is empty.
  FirstStage FindFirstStage() const;

  const std::string& mapPrefabPath() const { return m_MapPrefabPath; }
  void SetMapPrefabPath(std::string value) { m_MapPrefabPath = std::move(value); }
  const ViewModelTable<WorldViewModel>& worldViewModels() const { return m_WorldViewModels; }
  ViewModelTable<WorldViewModel>& worldViewModels() { return m_WorldViewModels; }

 private:
  std::string m_MapPrefabPath;
  ViewModelTable<WorldViewModel> m_WorldViewModels;
};

}  // namespace Vantor::UI
