#pragma once
// The request, left under CacheKey::World by the screens that return to the map, to open one world's area
// select at once; the main story map takes it out when it starts.

#include <cstdint>

namespace Vantor {

struct WorldCache {
  int32_t worldId = 0;
  int32_t areaIndex = 0;
  int32_t areaId = 0;
  int32_t stageIndex = 0;
  int32_t stageId = 0;

  bool operator==(const WorldCache&) const = default;
};

}  // namespace Vantor
