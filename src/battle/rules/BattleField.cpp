/*
 * Builds a board from map rows, where the row's index is y and each number in the row is an x,
 * then seats both players on it. Units are held twice: as records in filing order and on the tile
 * at their position, and adding or removing a unit touches both. Lookups are linear searches that
 * hand out pointers into the tile vector, so those pointers last only as long as that vector is
 * not resized.
 */
#include "battle/rules/BattleField.h"

#include <algorithm>

#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

BattleField::BattleField(const BattlePlayerData& player, const BattlePlayerData& opponent, const MapData& map)
    : mapData(map) {
  if (mapData.Tiles) {
    for (std::size_t y = 0; y < mapData.Tiles->size(); ++y) {
      const auto& row = (*mapData.Tiles)[y];
      // A row without a value adds no tiles but still uses up its y, so the rows after it keep
      // their coordinates.
      if (!row) continue;
      for (int32_t x : *row) fieldTiles.emplace_back(x, static_cast<int32_t>(y));
    }
  }
  // Seating looks tiles up, so it has to follow the loop that creates them. A position that reads
  // well but names no tile is logged, and that seat stays empty.
  const auto seat = [this](std::size_t index, const BattlePlayerData& who) {
    const auto at = HexGeometry::ReadPosition(mapData.PlayerPositions, index, "PlayerPositions");
    if (!at) return;
    if (FieldTile* tile = GetTile(at->x, at->y))
      tile->SetPlayer(who);
    else
      Debug::LogErrorFormat("MapData PlayerPositions[{0}] ({1}, {2}) is not a tile", index, at->x, at->y);
  };
  seat(0, opponent);
  seat(1, player);
}

FieldTile* BattleField::GetTile(int32_t x, int32_t y) {
  const auto it = std::find_if(fieldTiles.begin(), fieldTiles.end(),
                               [x, y](const FieldTile& t) { return t.x() == x && t.y() == y; });
  return it == fieldTiles.end() ? nullptr : &*it;
}

std::vector<FieldTile*> BattleField::GetNeighborTiles(int32_t x, int32_t y) {
  std::vector<FieldTile*> found;
  for (const HexPoint& step : neighborDirections)
    if (FieldTile* tile = GetTile(x + step.x, y + step.y)) found.push_back(tile);
  return found;
}

void BattleField::AddFieldObject(const FieldObject& record) {
  // A known uid is overwritten in place and keeps its rank in the filing order.
  const auto it = std::find_if(fieldObjects.begin(), fieldObjects.end(),
                               [&record](const auto& entry) { return entry.first == record.UID; });
  if (it == fieldObjects.end())
    fieldObjects.emplace_back(record.UID, record);
  else
    it->second = record;
  // A position off the board leaves the unit in the list without a tile.
  if (FieldTile* tile = GetTile(record.XPos, record.YPos)) tile->AddFieldObj(record);
}

void BattleField::RemoveFieldObject(int32_t uid) {
  const auto it =
      std::find_if(fieldObjects.begin(), fieldObjects.end(), [uid](const auto& entry) { return entry.first == uid; });
  if (it == fieldObjects.end()) return;
  // The tile is found through the stored record, so it must be cleared before the erase destroys
  // that record.
  if (FieldTile* tile = GetTile(it->second.XPos, it->second.YPos)) tile->ClearFieldObj();
  fieldObjects.erase(it);
}

std::vector<FieldObject> BattleField::GetFieldObjectAll(int32_t cardType) const {
  std::vector<FieldObject> found;
  const auto master = MasterDataManager::MasterDataSet();
  // Without master data the result is empty, and a unit whose card id is unknown is left out. The
  // result holds copies, so changing them does not change the board.
  if (!master) return found;
  for (const auto& [uid, record] : fieldObjects) {
    const auto card = master->GetCard(record.CardId);
    if (card && card->card_type == cardType) found.push_back(record);
  }
  return found;
}

MapData BattleField::CreateMapData() {
  MapData map;
  using Row = std::optional<std::vector<int32_t>>;
  // Row 0 gives the tile (2, 0) and row 2 gives (0, 2), (2, 2) and (4, 2). The rows add up to 1 +
  // 2 + 3 + 2 + 3 + 2 + 1 = 14 tiles. Both seats, (2, 0) and (2, 6), and all eight relic positions
  // name tiles from these rows, which an edit has to preserve.
  map.Tiles.emplace(std::vector<Row>{Row{{2}}, Row{{1, 3}}, Row{{0, 2, 4}}, Row{{1, 3}}, Row{{0, 2, 4}},
                                     Row{{1, 3}}, Row{{2}}});
  map.PlayerPositions.emplace(std::vector<Row>{Row{{2, 0}}, Row{{2, 6}}});
  map.RelicPositions.emplace(std::vector<Row>{Row{{0, 2}}, Row{{0, 4}}, Row{{1, 3}}, Row{{2, 2}}, Row{{2, 4}},
                                              Row{{3, 3}}, Row{{4, 2}}, Row{{4, 4}}});
  map.MaxRow = 5;
  map.MaxCol = 8;
  return map;
}

}  // namespace Vantor
