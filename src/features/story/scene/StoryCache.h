#pragma once
// The request of one story stage, left under CacheKey::Story by the screen that opens the story sequence.
// Reading it leaves it there: after a story battle the result screen reads it again to find its way back
// to the map.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sequence/SequenceBase.h"
#include "features/story/map/WorldCache.h"

namespace MasterData {
struct MEventScenario;
struct MScenario;
}  // namespace MasterData

namespace Vantor {

namespace UI {
struct AreaViewModel;
struct StageViewModel;
}  // namespace UI

struct StoryCache {
  std::shared_ptr<MasterData::MScenario> scenario;  // none for an event stage
  int32_t eventId = 0;                              // below 1: the main story
  std::shared_ptr<MasterData::MEventScenario> eventScenario;  // when set, used instead of `scenario`
  bool isReaded = false;
  bool isBattle = false;
  int32_t stageBattleId = 0;
  int64_t useDeckId = 0;
  int32_t playerStandId = 0;
  int32_t worldId = 0;
  int32_t areaIndex = 0;
  int32_t areaId = 0;
  int32_t stageIndex = 0;
  int32_t stageId = 0;

  // The scene script's name: the event scenario's asset path when one is set, else the scenario's; empty
  // when the row gives none.
  std::string GetScenarioAssetpath() const;
  // Whether there is a scenario to play at all.
  bool HasScenario() const { return scenario || eventScenario; }
  // The map's place of the stage, to open its area select again.
  WorldCache ToWorldCache() const;

  static std::shared_ptr<StoryCache> BuildScenario(const UI::AreaViewModel& area, const UI::StageViewModel& stage);
  // As BuildScenario, for the story battle of the stage with the stored story deck.
  static std::shared_ptr<StoryCache> BuildBattle(const UI::AreaViewModel& area, const UI::StageViewModel& stage);

  // The first stage of the event's map, as the first-event-story check asks for it; none when the map has
  // no stage.
  static std::optional<EventFirstStage> FindEventFirstStage(int32_t eventId);
};

}  // namespace Vantor
