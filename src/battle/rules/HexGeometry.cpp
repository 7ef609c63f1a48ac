/*
 * Decides which tiles a skill range covers and reads positions from server lists. Covers shifts
 * the anchor by the range's offsets, then tests one tile against the shape; GetRangeTargets calls
 * it once per tile. Outer and Center4 are fixed point lists that ignore the anchor, and both lists
 * stay shared after the first call.
 */
#include "battle/rules/HexGeometry.h"

#include "core/korvet/Debug.h"

namespace Vantor {

const std::vector<HexPoint>& HexGeometry::OuterTiles() {
  static const std::vector<HexPoint> tiles = [] {
    std::vector<HexPoint> ring;
    for (int32_t x = 0; x <= 4; ++x) {
      // Column 2 is the longest, so the edge moves inward by one row per column away from it: x=0
      // gives (0,2) and (0,4), x=2 gives (2,0) and (2,6).
      const int32_t edge = std::abs(2 - x);
      ring.push_back({x, edge});
      ring.push_back({x, 6 - edge});
    }
    return ring;
  }();
  return tiles;
}

const std::vector<HexPoint>& HexGeometry::Center4Tiles() {
  static const std::vector<HexPoint> tiles{{1, 3}, {2, 2}, {2, 4}, {3, 3}};
  return tiles;
}

namespace {

bool HexListHas(const std::vector<HexPoint>& list, int32_t x, int32_t y) {
  for (const HexPoint& p : list)
    if (p.x == x && p.y == y) return true;
  return false;
}

}  // namespace

std::optional<bool> HexGeometry::Covers(int32_t tx, int32_t ty, int32_t x, int32_t y,
                                        const MasterData::MRange& range, bool isOpponent) {
  using Shape = MasterData::MRangeShapeType;
  // x is never mirrored: the board's columns read the same from both sides.
  const int32_t cx = x + range.x_pos;
  const int32_t cy = isOpponent ? y - range.y_pos : y + range.y_pos;
  switch (static_cast<Shape>(range.shape_type)) {
    case Shape::Hex:
      if (range.size1 == 0) return tx == cx && ty == cy;
      // Size 1 reaches distance 1 (the centre and its six neighbours), size 2 reaches distance 3.
      return GetDistance(tx, ty, cx, cy) < 2 * range.size1;
    case Shape::Line:
      if (tx != cx) return false;
      // Rows of one column lie 2 apart, so size1 counts the tiles beyond the anchor: cy=4 and size
      // 1 cover rows 4 to 6, or 2 to 4 for the opponent.
      return isOpponent ? (ty >= cy - 2 * range.size1 && ty <= cy) : (ty >= cy && ty <= cy + 2 * range.size1);
    case Shape::Col:
      return tx == cx;
    case Shape::All:
      return true;
    case Shape::Outer:
      return HexListHas(OuterTiles(), tx, ty);
    case Shape::XLine: {
      // Through the anchor itself, whatever the offsets say.
      const int32_t dx = std::abs(tx - x);
      return dx == std::abs(ty - y) && dx <= range.size1;
    }
    case Shape::Center4:
      return HexListHas(Center4Tiles(), tx, ty);
  }
  // Reached only by a shape value outside the cases. The result is none for every tile alike,
  // which lets GetRangeTargets probe once and then dereference freely.
  return std::nullopt;
}

std::optional<HexPoint> HexGeometry::ReadPosition(const BattleIntArrays& positions, std::size_t index,
                                                  const char* what) {
  if (!positions || positions->size() <= index) {
    Debug::LogErrorFormat("MapData {0}[{1}] is missing", what, index);
    return std::nullopt;
  }
  const auto& pair = (*positions)[index];
  if (!pair || pair->size() < 2) {
    Debug::LogErrorFormat("MapData {0}[{1}] is not an [x, y] pair", what, index);
    return std::nullopt;
  }
  return HexPoint{(*pair)[0], (*pair)[1]};
}

}  // namespace Vantor
