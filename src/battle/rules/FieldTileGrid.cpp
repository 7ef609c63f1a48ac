/*
 * Answers searches over the board tiles and relic slots. Single finds go through FirstGridMatch
 * and give the first match in list order, or null. Neighbour and range queries collect the live
 * tiles first and leave the hex arithmetic to HexGeometry. The lists hold engine references, so
 * entries whose object is gone are skipped.
 */
#include "battle/rules/FieldTileGrid.h"

#include <span>

namespace Vantor {

namespace {

// The reference is resolved before the match runs, so a predicate always gets a live object.
template <class T, class Match>
T* FirstGridMatch(const std::vector<eng::Ref<T>>& list, Match match) {
  for (const auto& ref : list)
    if (T* item = ref.get(); item && match(*item)) return item;
  return nullptr;
}

HexPoint GridTilePoint(BattleTile* const& tile) { return {tile->x(), tile->y()}; }

}  // namespace

// The pointers are plain and do not keep tiles alive; fetch them anew for each query instead of
// storing them.
std::vector<BattleTile*> FieldTileGrid::LiveTiles() const {
  std::vector<BattleTile*> tiles;
  tiles.reserve(m_Tiles.size());
  for (const auto& ref : m_Tiles)
    if (BattleTile* tile = ref.get()) tiles.push_back(tile);
  return tiles;
}

std::vector<BattleTile*> FieldTileGrid::GetNeighbors(const BattleTile& tile, bool onlyOccupied,
                                                     int32_t distance) const {
  // The span only views this vector, so it must stay a named local until the call has returned.
  const auto all = LiveTiles();
  return HexGeometry::GetNeighbors(std::span<BattleTile* const>(all), GridTilePoint, tile.x(), tile.y(), distance,
                                   [onlyOccupied](BattleTile* t) { return !onlyOccupied || t->HasFieldObject(); });
}

// The result can be no value at all, which differs from an empty list, so callers must test the
// optional before reading tiles.
std::optional<std::vector<BattleTile*>> FieldTileGrid::GetRangeTargets(int32_t x, int32_t y,
                                                                       const MasterData::MRange& range,
                                                                       bool isOpponent) const {
  const auto all = LiveTiles();
  return HexGeometry::GetRangeTargets(std::span<BattleTile* const>(all), GridTilePoint, x, y, range, isOpponent);
}

BattleTile* FieldTileGrid::Find(int32_t x, int32_t y) const {
  return FirstGridMatch(m_Tiles, [x, y](const BattleTile& t) { return t.IsPosition(x, y); });
}

// Face tiles are passed over even when no unit stands on them.
BattleTile* FieldTileGrid::FindOpened() const {
  return FirstGridMatch(m_Tiles, [](const BattleTile& t) { return !t.HasFieldObject() && !t.isFace(); });
}

RericTile* FieldTileGrid::FindOpenedRericTile(bool isOpponent) const {
  return FirstGridMatch(m_RericTiles,
                        [isOpponent](const RericTile& t) { return t.m_IsOpponent == isOpponent && !t.fieldObject(); });
}

// Side and index must both match, so asking for the opponent's slot 1 passes over slot 1 of the
// other side. Unlike FindOpenedRericTile, it also returns a slot that is taken.
RericTile* FieldTileGrid::FindRericTile(bool isOpponent, int32_t index) const {
  return FirstGridMatch(m_RericTiles, [isOpponent, index](const RericTile& t) {
    return t.m_IsOpponent == isOpponent && t.m_Index == index;
  });
}

BattleTile* FieldTileGrid::FindTileByFieldObject(const IFieldObject* unit) const {
  return FirstGridMatch(m_Tiles, [unit](const BattleTile& t) { return t.HasTargetFieldObject(unit); });
}

}  // namespace Vantor
