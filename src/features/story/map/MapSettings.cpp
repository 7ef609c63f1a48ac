/*
 * Fills names and ids into the path patterns of the map's assets.
 */
#include "features/story/map/MapSettings.h"

#include "core/korvet/Format.h"

namespace Vantor {

std::string MapSettings::GetAreaSelectPrefabPath(const std::string& name) {
  return Korvet::Format(areaSelectPrefabPath, name);
}

std::string MapSettings::GetWorldImagePath(int32_t worldId) { return Korvet::Format(worldImagePath, worldId); }

std::string MapSettings::GetAreaImagePath(int32_t areaId) { return Korvet::Format(areaImagePath, areaId); }

// Appends to the main map path instead of filling a pattern: event 12 gives
// "map/view/prefabs/map_event12".
std::string MapSettings::GetEventMapPrefabPath(int32_t eventId) {
  return mapPrefabPath + "_event" + std::to_string(eventId);
}

}  // namespace Vantor
