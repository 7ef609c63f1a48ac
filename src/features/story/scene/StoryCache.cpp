/*
 * Turns a picked map stage into the request a story scene runs from, and reads the script name and
 * map place back out of it. BuildBattle fills its request through BuildScenario and adds the
 * battle fields, so both kinds carry the same place and scenario. FindEventFirstStage hands out a
 * callback around BuildScenario, so that request is made when the callback runs, not when the
 * stage is looked up.
 */
#include "features/story/scene/StoryCache.h"

#include "data/master/EventStoryRecords.h"
#include "data/master/StoryRecords.h"
#include "data/player/PlayerPrefsController.h"
#include "features/story/map/MapViewModel.h"

namespace Vantor {

std::string StoryCache::GetScenarioAssetpath() const {
  if (eventScenario) return eventScenario->asset_path.value_or("");
  if (scenario) return scenario->asset_path.value_or("");
  return "";
}

WorldCache StoryCache::ToWorldCache() const {
  WorldCache place;
  place.worldId = worldId;
  place.areaId = areaId;
  place.stageIndex = stageIndex;
  place.areaIndex = areaIndex;
  place.stageId = stageId;
  return place;
}

std::shared_ptr<StoryCache> StoryCache::BuildScenario(const UI::AreaViewModel& area, const UI::StageViewModel& stage) {
  auto cache = std::make_shared<StoryCache>();
  cache->isReaded = stage.isScenarioReaded;
  cache->playerStandId = stage.navi ? stage.navi->playerStandId : 0;
  // The area's link to its world is weak; once the world is gone, worldId stays 0.
  if (const std::shared_ptr<UI::WorldViewModel> world = area.parent.lock()) cache->worldId = world->worldId;
  cache->areaId = area.id;
  cache->areaIndex = area.areaIndex;
  cache->stageId = stage.id;
  cache->stageIndex = stage.stageIndex;
  cache->eventId = stage.eventId;
  // One of the two pointers is filled, the event scenario first, which is the order
  // GetScenarioAssetpath reads them in.
  if (stage.eventScenario) {
    cache->eventScenario = stage.eventScenario;
  } else {
    cache->scenario = stage.scenario;
  }
  return cache;
}

std::shared_ptr<StoryCache> StoryCache::BuildBattle(const UI::AreaViewModel& area, const UI::StageViewModel& stage) {
  std::shared_ptr<StoryCache> cache = BuildScenario(area, stage);
  cache->isBattle = true;
  cache->stageBattleId = stage.stageBattleId;
  // The deck id is read here, so a deck picked later does not change this request.
  cache->useDeckId = PlayerPrefsController::GetStoryUseDeckId();
  return cache;
}

std::optional<EventFirstStage> StoryCache::FindEventFirstStage(int32_t eventId) {
  const std::shared_ptr<UI::MapViewModel> map = UI::MapViewModel::CreateEvent(eventId);
  if (!map) return std::nullopt;
  auto [world, area, stage] = map->FindFirstStage();
  if (!area || !stage) return std::nullopt;
  EventFirstStage first;
  first.stageType = stage->stageType;
  first.stamina = stage->stamina;
  // The world is held too: the area names it only weakly.
  first.BuildScenario = [world, area, stage]() -> Korvet::CacheValue { return BuildScenario(*area, *stage); };
  return first;
}

}  // namespace Vantor
