#pragma once
// The asset paths of the story map and its two map screens.

#include <cstdint>
#include <string>

namespace Vantor {

struct MapSettings {
  static inline const std::string mapPrefabPath = "map/view/prefabs/map";
  static inline const std::string worldSelectPrefabPath = "map/ui/prefabs/uiworldselector";
  static inline const std::string areaSelectPrefabPath = "map/ui/prefabs/uiareaselector{0}";

  // The area select screen of a world, by the world's asset name.
  static std::string GetAreaSelectPrefabPath(const std::string& name);
  // The main map path followed by "_event" and the event id.
  static std::string GetEventMapPrefabPath(int32_t eventId);
};

}  // namespace Vantor
