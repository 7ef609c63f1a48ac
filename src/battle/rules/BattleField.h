#pragma once
// The board without scene objects, for battles the client runs itself: the tiles of a map, the players
// seated on them and the units by uid.

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/flow/MapData.h"
#include "battle/rules/BattlePlayerData.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldTile.h"
#include "battle/rules/HexGeometry.h"

namespace Vantor {

class BattleField {
 public:
  // The tiles of every row of the map in order; the opponent on PlayerPositions[0], the player on [1]. A
  // missing or short position is logged and that seat stays empty.
  BattleField(const BattlePlayerData& player, const BattlePlayerData& opponent, const MapData& mapData);

  // The first tile with those coordinates, or none.
  FieldTile* GetTile(int32_t x, int32_t y);
  // The existing tiles at the six steps, in step order.
  std::vector<FieldTile*> GetNeighborTiles(int32_t x, int32_t y);
  // Files the unit under its uid (a known uid is replaced) and puts it on the tile at its position.
  void AddFieldObject(const FieldObject& record);
  // Takes the unit off the map and clears its tile; an unknown uid changes nothing.
  void RemoveFieldObject(int32_t uid);
  // The units whose master card has that card type, in the order they were filed.
  std::vector<FieldObject> GetFieldObjectAll(int32_t cardType) const;

  // The standard fourteen-tile board.
  static MapData CreateMapData();

  // In the order they were filed.
  std::vector<std::pair<int32_t, FieldObject>> fieldObjects;
  std::vector<FieldTile> fieldTiles;
  MapData mapData;
  static constexpr const HexPoint (&neighborDirections)[6] = HexGeometry::kNeighborDirections;
};

}  // namespace Vantor
