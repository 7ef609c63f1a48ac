#pragma once
// The board's hex arithmetic in doubled coordinates (x + y even): distances, directions, neighbours and
// the tiles a skill range covers. The searches run over any tile list through a position accessor, so
// the scene's tile grid and the plain board model share them.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/flow/BattleRecord.h"
#include "data/master/MRange.h"

namespace Vantor {

struct HexPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const HexPoint&) const = default;
};

struct HexGeometry {
  // The six steps to the adjacent tiles, in the order the neighbour lookups use.
  static constexpr HexPoint kNeighborDirections[6] = {{1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 2}};

  static int32_t GetDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t dx = std::abs(x1 - x2);
    const int32_t dy = std::abs(y1 - y2);
    const int32_t extra = (dy - dx) / 2;
    return dx + (extra > 0 ? extra : 0);
  }
  // The step from (x2, y2) towards (x1, y1); stepping by it again continues the line.
  static std::pair<int32_t, int32_t> GetDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return {x1 - x2, y1 - y2};
  }

  // Built once on first use.
  static const std::vector<HexPoint>& OuterTiles();
  static const std::vector<HexPoint>& Center4Tiles();

  // Whether the range shape covers (tx, ty) for a range anchored at (x, y); none for a shape the board
  // does not know.
  static std::optional<bool> Covers(int32_t tx, int32_t ty, int32_t x, int32_t y, const MasterData::MRange& range,
                                    bool isOpponent);

  // Every tile with 1 <= distance <= d from (x, y), in list order; `keep` filters further (occupied tiles).
  template <class T, class Pos, class Keep>
  static std::vector<T> GetNeighbors(std::span<const T> grid, Pos pos, int32_t x, int32_t y, int32_t d, Keep keep) {
    std::vector<T> found;
    for (const T& t : grid) {
      const HexPoint p = pos(t);
      const int32_t distance = GetDistance(p.x, p.y, x, y);
      if (distance >= 1 && distance <= d && keep(t)) found.push_back(t);
    }
    return found;
  }

  // The covered tiles in list order, or none for a shape the board does not know.
  template <class T, class Pos>
  static std::optional<std::vector<T>> GetRangeTargets(std::span<const T> grid, Pos pos, int32_t x, int32_t y,
                                                       const MasterData::MRange& range, bool isOpponent) {
    if (!Covers(x, y, x, y, range, isOpponent)) return std::nullopt;
    std::vector<T> found;
    for (const T& t : grid) {
      const HexPoint p = pos(t);
      if (*Covers(p.x, p.y, x, y, range, isOpponent)) found.push_back(t);
    }
    return found;
  }

  // Entry `index` of a server list of [x, y] pairs; a missing list, entry or number is logged with `what`
  // and gives none.
  static std::optional<HexPoint> ReadPosition(const BattleIntArrays& positions, std::size_t index, const char* what);
};

}  // namespace Vantor
