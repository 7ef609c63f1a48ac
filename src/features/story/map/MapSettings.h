#pragma once
// The asset paths of the story map and its two map screens.

#include <cstdint>
#include <string>

namespace Vantor {

struct MapSettings {
  static inline const std::string mapPrefabPath = "map/view/prefabs/map";
  static inline const std::string worldSelectPrefabPath = "map/ui/prefabs/uiworldselector";
  static inline const std::string areaSelectPrefabPath = "map/ui/prefabs/uiareaselector{0}";
  static inline const std::string worldImagePath = "interface/textures/story_world_{0}";
  static inline const std::string areaImagePath = "interface/textures/story_area_{0}";

  // The area select screen of a world, by the world's asset name.
  static std::string GetAreaSelectPrefabPath(const std::string& name);
  // The main map path followed by "_event" and the event id.
  static std::string GetEventMapPrefabPath(int32_t eventId);
  // A story world's picture (its world select button) and an area's (its stage cards), by their master data ids.
  static std::string GetWorldImagePath(int32_t worldId);
  static std::string GetAreaImagePath(int32_t areaId);
};

}  // namespace Vantor
