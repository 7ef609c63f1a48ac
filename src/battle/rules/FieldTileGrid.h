#pragma once
// The board of the field asset: its tiles and relic slots in asset order, and the searches over them
// (each gives the first match in that order, or none).

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileData.h"
#include "data/master/MRange.h"
#include "battle/screen/RericTile.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

// The tap events OnSelectBattleTile and OnSelectRericTile come with the relic tile.
class FieldTileGrid : public eng::ComponentT<FieldTileGrid, eng::Behaviour> {
 public:

  const std::vector<eng::Ref<BattleTile>>& tiles() const { return m_Tiles; }
  const std::vector<eng::Ref<RericTile>>& rericTiles() const { return m_RericTiles; }
  Vantor::OnSelectBattleTile& onSelectTile() { return m_OnSelectTile; }
  Vantor::OnSelectRericTile& onSelectRericTile() { return m_OnSelectRericTile; }

  BattleTile* Find(int32_t x, int32_t y) const;
  // The first tile without a unit that is not an avatar tile.
  BattleTile* FindOpened() const;
  // The first slot of that side without a relic.
  RericTile* FindOpenedRericTile(bool isOpponent) const;
  RericTile* FindRericTile(bool isOpponent, int32_t index) const;
  BattleTile* FindTileByFieldObject(const IFieldObject* unit) const;

  // The live tiles in asset order.
  std::vector<BattleTile*> LiveTiles() const;
  // The hex searches of the board over the live tiles, in asset order (see HexGeometry).
  std::vector<BattleTile*> GetNeighbors(const BattleTile& tile, bool onlyOccupied, int32_t distance) const;
  std::optional<std::vector<BattleTile*>> GetRangeTargets(int32_t x, int32_t y, const MasterData::MRange& range,
                                                          bool isOpponent) const;

  void OnSelectTile(const BattleTileData& data) { m_OnSelectTile.Invoke(data); }
  void OnSelectRericTile(bool isOpponent, int32_t index) { m_OnSelectRericTile.Invoke(isOpponent, index); }

  std::vector<eng::Ref<BattleTile>> m_Tiles;
  std::vector<eng::Ref<RericTile>> m_RericTiles;
  Vantor::OnSelectBattleTile m_OnSelectTile;
  Vantor::OnSelectRericTile m_OnSelectRericTile;
};

}  // namespace Vantor
