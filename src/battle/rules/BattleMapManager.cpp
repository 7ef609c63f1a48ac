#include "battle/rules/BattleMapManager.h"

#include <span>

#include "battle/rules/FieldTileGrid.h"
#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

std::vector<BattleTile*> LiveTiles(const FieldTileGrid* grid) {
  std::vector<BattleTile*> tiles;
  if (!grid) return tiles;
  for (const auto& ref : grid->tiles())
    if (BattleTile* tile = ref.get()) tiles.push_back(tile);
  return tiles;
}

HexPoint MapTilePoint(BattleTile* const& tile) { return {tile->x(), tile->y()}; }

}  // namespace

BattleMapManager::BattleMapManager(IBehaviour* parent, IBattleMapOwner* owner)
    : NUIBehaviour(parent, nullptr), m_Owner(owner) {}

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
  m_PlayerTileData = SeatAvatar(mapData, 1, false);
  m_OpponentTileData = SeatAvatar(mapData, 0, true);
  m_RelicPositions.clear();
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
  return data ? GetTile(data->x, data->y) : nullptr;
}

BattleTile* BattleMapManager::GetPlayerTile() const { return TileOf(m_PlayerTileData); }
BattleTile* BattleMapManager::GetOpponentTile() const { return TileOf(m_OpponentTileData); }

std::vector<BattleTile*> BattleMapManager::GetTileAll() const {
  return LiveTiles(m_Owner ? m_Owner->GetTileGrid() : nullptr);
}

std::vector<BattleTile*> BattleMapManager::GetNeighbors(const BattleTile& tile, bool onlyOccupied,
                                                        int32_t distance) const {
  const auto all = GetTileAll();
  return HexGeometry::GetNeighbors(std::span<BattleTile* const>(all), MapTilePoint, tile.x(), tile.y(), distance,
                                   [onlyOccupied](BattleTile* t) { return !onlyOccupied || t->HasFieldObject(); });
}

std::optional<std::vector<BattleTile*>> BattleMapManager::GetRangeTargets(int32_t x, int32_t y,
                                                                          const MasterData::MRange& range,
                                                                          bool isOpponent) const {
  const auto all = GetTileAll();
  return HexGeometry::GetRangeTargets(std::span<BattleTile* const>(all), MapTilePoint, x, y, range, isOpponent);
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
