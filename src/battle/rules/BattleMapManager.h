#pragma once
// The map service: the rules, the hand cards and the battle screen reach the field scene's tiles through
// it. Every lookup answers none until the field scene has finished its set-up.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "battle/flow/MapData.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileData.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/IFieldObject.h"
#include "battle/screen/RericTile.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/MRange.h"

namespace Vantor {

class FieldTileGrid;

// What the map needs of the node it lives under: the board and the two avatars.
class IBattleMapOwner {
 public:
  virtual ~IBattleMapOwner() = default;
  // The field scene's tile grid, or none before the field scene's set-up.
  virtual FieldTileGrid* GetTileGrid() const = 0;
  virtual IFieldObject* GetFieldAvatar(bool isOpponent) const = 0;
};


class BattleMapManager : public NUIBehaviour {
 public:
  BattleMapManager(IBehaviour* parent, IBattleMapOwner* owner);

  // The avatar tiles from PlayerPositions ([1] own, [0] opponent), each holding its side's avatar, then
  // the relic positions in map order. A missing or short position is logged and skipped.
  void Setup(const MapData& mapData);

  BattleTile* GetTile(int32_t x, int32_t y) const;
  BattleTile* GetTile(const IFieldObject* unit) const;
  BattleTile* GetPlayerTile() const;
  BattleTile* GetOpponentTile() const;
  std::vector<BattleTile*> GetNeighbors(const BattleTile& tile, bool onlyOccupied, int32_t distance) const;
  std::vector<BattleTile*> GetTileAll() const;
  // None for a range shape the board does not know.
  std::optional<std::vector<BattleTile*>> GetRangeTargets(int32_t x, int32_t y, const MasterData::MRange& range,
                                                          bool isOpponent) const;
  RericTile* FindRericTile(bool isOpponent) const;
  RericTile* GetRericTile(bool isOpponent, int32_t index) const;

  static int32_t GetDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return HexGeometry::GetDistance(x1, y1, x2, y2);
  }
  static std::pair<int32_t, int32_t> GetDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return HexGeometry::GetDirection(x1, y1, x2, y2);
  }

  const std::optional<BattleTileData>& playerTileData() const { return m_PlayerTileData; }
  const std::optional<BattleTileData>& opponentTileData() const { return m_OpponentTileData; }
  const std::vector<HexPoint>& relicPositions() const { return m_RelicPositions; }

 private:
  std::optional<BattleTileData> SeatAvatar(const MapData& mapData, std::size_t index, bool isOpponent);
  BattleTile* TileOf(const std::optional<BattleTileData>& data) const;

  IBattleMapOwner* m_Owner = nullptr;
  std::optional<BattleTileData> m_PlayerTileData;
  std::optional<BattleTileData> m_OpponentTileData;
  std::vector<HexPoint> m_RelicPositions;
};

}  // namespace Vantor
