/*
 * Answers tile lookups by passing them to the owner's FieldTileGrid, and itself keeps only
 * positions read from the map data. The grid is asked for anew on each call and no tile pointer is
 * stored, so the avatars' tiles are found again from their coordinates. Without an owner or a
 * grid, the pointer lookups answer null and the list lookups an empty list. Setup marks the avatar
 * tiles through the same lookup, so the grid must exist by then for the marks to be made.
 */
#include "battle/rules/BattleMapManager.h"

#include "battle/rules/FieldTileGrid.h"
#include "core/korvet/Debug.h"

namespace Vantor {

BattleMapManager::BattleMapManager(IBehaviour* parent, IBattleMapOwner* owner)
    : NUIBehaviour(parent, nullptr), m_Owner(owner) {}

// An unreadable position gives none. A readable one is returned even when no tile is found there,
// so GetPlayerTile or GetOpponentTile can still find the tile once the grid has it.
std::optional<BattleTileData> BattleMapManager::SeatAvatar(const MapData& mapData, std::size_t index,
                                                           bool isOpponent) {
  const auto at = HexGeometry::ReadPosition(mapData.PlayerPositions, index, "PlayerPositions");
  if (!at) return std::nullopt;
  const BattleTileData data(at->x, at->y, BattleTileType::Player);
  BattleTile* tile = GetTile(at->x, at->y);
  if (!tile) {
    Debug::LogErrorFormat("BattleMapManager no tile at x={0} y={1}", at->x, at->y);
    return data;
  }
  tile->SetTileData(data);
  tile->SetFieldObject(m_Owner ? m_Owner->GetFieldAvatar(isOpponent) : nullptr);
  return data;
}

void BattleMapManager::Setup(const MapData& mapData) {
  // Both results are assigned on each call, so a position missing from the new map clears the one
  // of the map before.
  m_PlayerTileData = SeatAvatar(mapData, 1, false);
  m_OpponentTileData = SeatAvatar(mapData, 0, true);
  m_RelicPositions.clear();
  // RelicPositions may be unset, which counts as no relics. Unreadable entries are skipped without
  // a gap: if the second of three fails, the third lands at index 1.
  const std::size_t relics = mapData.RelicPositions ? mapData.RelicPositions->size() : 0;
  for (std::size_t i = 0; i < relics; ++i)
    if (const auto at = HexGeometry::ReadPosition(mapData.RelicPositions, i, "RelicPositions"))
      m_RelicPositions.push_back({at->x, at->y});
}

BattleTile* BattleMapManager::GetTile(int32_t x, int32_t y) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->Find(x, y) : nullptr;
}

BattleTile* BattleMapManager::GetTile(const IFieldObject* unit) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->FindTileByFieldObject(unit) : nullptr;
}

BattleTile* BattleMapManager::TileOf(const std::optional<BattleTileData>& data) const {
  // Null means either that no position was read or that the grid has no tile there.
  return data ? GetTile(data->x, data->y) : nullptr;
}

BattleTile* BattleMapManager::GetPlayerTile() const { return TileOf(m_PlayerTileData); }
BattleTile* BattleMapManager::GetOpponentTile() const { return TileOf(m_OpponentTileData); }

std::vector<BattleTile*> BattleMapManager::GetTileAll() const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->LiveTiles() : std::vector<BattleTile*>{};
}

std::vector<BattleTile*> BattleMapManager::GetNeighbors(const BattleTile& tile, bool onlyOccupied,
                                                        int32_t distance) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->GetNeighbors(tile, onlyOccupied, distance) : std::vector<BattleTile*>{};
}

std::optional<std::vector<BattleTile*>> BattleMapManager::GetRangeTargets(int32_t x, int32_t y,
                                                                          const MasterData::MRange& range,
                                                                          bool isOpponent) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  // With a grid its answer is passed on as it is, none included.
  if (grid) return grid->GetRangeTargets(x, y, range, isOpponent);
  // No tiles yet: an empty list for a known shape.
  if (!HexGeometry::Covers(x, y, x, y, range, isOpponent)) return std::nullopt;
  // Callers must keep the two apart: an empty list means that no tile is hit, none that the shape
  // is unknown.
  return std::vector<BattleTile*>{};
}

RericTile* BattleMapManager::FindRericTile(bool isOpponent) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->FindOpenedRericTile(isOpponent) : nullptr;
}

RericTile* BattleMapManager::GetRericTile(bool isOpponent, int32_t index) const {
  const FieldTileGrid* grid = m_Owner ? m_Owner->GetTileGrid() : nullptr;
  return grid ? grid->FindRericTile(isOpponent, index) : nullptr;
}

}  // namespace Vantor
