#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleField.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/screen/RericTile.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

// Stands where the field manager will: the grid appears only once the field scene is set up.
class TestMapOwner : public eng::ComponentT<TestMapOwner, UIBaseBehaviour>, public IBattleMapOwner {
 public:
  FieldTileGrid* GetTileGrid() const override { return grid; }
  IFieldObject* GetFieldAvatar(bool isOpponent) const override { return isOpponent ? opponent : own; }

  // Null stands for a field that is not set up yet.
  FieldTileGrid* grid = nullptr;
  IFieldObject* own = nullptr;
  IFieldObject* opponent = nullptr;
};

// The standard board's tiles in map order, and two relic slots a side.
struct MapWorld {
  MapWorld() {
    owner = &eng::CreateObject("FieldManager").AddComponent<TestMapOwner>();
    map = MakeNode<BattleMapManager>(*owner, owner);
    eng::SceneObject& board = eng::CreateObject("Board");
    grid = &board.AddComponent<FieldTileGrid>();
    const MapData standard = BattleField::CreateMapData();
    for (std::size_t y = 0; y < standard.Tiles->size(); ++y) {
      // The row's index is y and the row's entries are the x values, so a row lists only the
      // columns that have a tile.
      for (int32_t x : *(*standard.Tiles)[y]) {
        auto& tile = eng::CreateObject("Tile", &board.transform()).AddComponent<BattleTile>();
        tile.SetTileData(BattleTileData(x, static_cast<int32_t>(y), BattleTileType::Field));
        grid->m_Tiles.emplace_back(&tile);
      }
    }
    // Own slots 0 and 1 are added first, then the opponent's, so the opponent's slot 0 sits at
    // index 2 of the list.
    for (bool opponent : {false, true}) {
      for (int32_t index : {0, 1}) {
        auto& slot = eng::CreateObject("Reric", &board.transform()).AddComponent<RericTile>();
        slot.m_IsOpponent = opponent;
        slot.m_Index = index;
        grid->m_RericTiles.emplace_back(&slot);
      }
    }
    ownAvatar.uid = 1;
    opponentAvatar.uid = 2;
    owner->own = &ownAvatar;
    owner->opponent = &opponentAvatar;
  }

  // Writes tiles as text in the order given, so one comparison checks both which tiles came back
  // and their order.
  std::string Coords(const std::vector<BattleTile*>& tiles) const {
    std::string out;
    for (const BattleTile* t : tiles) out += "(" + std::to_string(t->x()) + "," + std::to_string(t->y()) + ")";
    return out;
  }

  // Declared first, so it exists before the constructor body creates any scene object and is
  // destroyed after the other members.
  eng::testing::Host host;
  TestMapOwner* owner = nullptr;
  NodeRef<BattleMapManager> map;
  FieldTileGrid* grid = nullptr;
  FakeFieldObject ownAvatar{FieldType::Player, false, 10};
  FakeFieldObject opponentAvatar{FieldType::Player, true, 20};
};

TEST(BattleMapTest, LookupsAnswerNoneBeforeTheFieldIsSetUp) {
  MapWorld w;
  w.owner->grid = nullptr;
  EXPECT_EQ(w.map->GetTile(2, 2), nullptr);
  EXPECT_TRUE(w.map->GetTileAll().empty());
  EXPECT_EQ(w.map->FindRericTile(false), nullptr);
  // Setup still reads the map data without a grid: the own position and all eight relic positions
  // are known, and only the tile lookups stay empty.
  w.map->Setup(BattleField::CreateMapData());
  EXPECT_EQ(w.map->GetPlayerTile(), nullptr);
  ASSERT_TRUE(w.map->playerTileData().has_value());
  EXPECT_EQ(w.map->relicPositions().size(), 8u);
}

TEST(BattleMapTest, SetupSeatsEachSideOnItsPosition) {
  MapWorld w;
  w.owner->grid = w.grid;
  w.map->Setup(BattleField::CreateMapData());
  BattleTile* own = w.map->GetPlayerTile();
  BattleTile* opponent = w.map->GetOpponentTile();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(opponent, nullptr);
  EXPECT_TRUE(own->IsPosition(2, 6));
  EXPECT_TRUE(opponent->IsPosition(2, 0));
  EXPECT_TRUE(own->mapData().IsPlayerMap());
  EXPECT_EQ(own->fieldObject(), &w.ownAvatar);
  EXPECT_EQ(opponent->fieldObject(), &w.opponentAvatar);
  EXPECT_EQ(w.map->GetTile(&w.opponentAvatar), opponent);
  EXPECT_FALSE(w.map->GetTile(2, 2)->mapData().IsPlayerMap());

  std::string relics;
  // Each position is written as x followed by y, so "13" means (1, 3).
  for (const HexPoint& p : w.map->relicPositions()) relics += std::to_string(p.x) + std::to_string(p.y) + " ";
  EXPECT_EQ(relics, "02 04 13 22 24 33 42 44 ");

  // The grid's order and the occupied filter.
  EXPECT_EQ(w.Coords(w.map->GetNeighbors(*opponent, false, 1)), "(1,1)(3,1)(2,2)");
  // Passing true keeps only occupied tiles. One step from (2, 2) that is the opponent's (2, 0);
  // two steps also reach the own avatar at (2, 6) through (2, 4).
  EXPECT_EQ(w.Coords(w.map->GetNeighbors(*w.map->GetTile(2, 2), true, 1)), "(2,0)");
  EXPECT_EQ(w.Coords(w.map->GetNeighbors(*w.map->GetTile(2, 2), true, 2)), "(2,0)(2,6)");
  EXPECT_EQ(w.map->GetTileAll().size(), 14u);
  MasterData::MRange line;
  line.shape_type = 2;
  line.size1 = 1;
  // The result includes the starting tile and one tile towards row 0, but not (2, 6) on the other
  // side.
  EXPECT_EQ(w.Coords(*w.map->GetRangeTargets(2, 4, line, true)), "(2,2)(2,4)");
  line.shape_type = 6;
  // This shape gives no result at all, which callers can tell apart from an empty list.
  EXPECT_FALSE(w.map->GetRangeTargets(2, 4, line, true).has_value());
}

TEST(BattleMapTest, DamagedPositionsAreSkipped) {
  using Row = std::optional<std::vector<int32_t>>;
  MapWorld w;
  w.owner->grid = w.grid;
  MapData map = BattleField::CreateMapData();
  // Row 0 seats the opponent and row 1 the own side. With only {2, 0} present, the opponent is
  // seated and the own side has no tile.
  map.PlayerPositions.emplace(std::vector<Row>{Row{{2, 0}}});
  // {1} is too short and the next row is missing, so both are skipped and logged by index. {4, 4,
  // 9} is kept because an extra value does no harm, which leaves two positions.
  map.RelicPositions.emplace(std::vector<Row>{Row{{0, 2}}, Row{{1}}, std::nullopt, Row{{4, 4, 9}}});
  // The capture has to exist before Setup runs, or the messages about skipped rows would be
  // missed.
  eng::testing::LogCapture log;
  w.map->Setup(map);
  EXPECT_FALSE(w.map->playerTileData().has_value());
  EXPECT_EQ(w.map->GetPlayerTile(), nullptr);
  ASSERT_NE(w.map->GetOpponentTile(), nullptr);
  EXPECT_EQ(w.map->relicPositions().size(), 2u);
  EXPECT_TRUE(log.Contains("PlayerPositions[1]"));
  EXPECT_TRUE(log.Contains("RelicPositions[1]"));
  EXPECT_TRUE(log.Contains("RelicPositions[2]"));
}

TEST(FieldTileGridTest, SearchesInAssetOrder) {
  MapWorld w;
  w.owner->grid = w.grid;
  // The first free tile is not an avatar tile, however free.
  w.grid->tiles()[0]->SetFace(true);
  EXPECT_TRUE(w.grid->FindOpened()->IsPosition(1, 1));
  // Once (1, 1) is taken, the search moves on to the next tile in the list, (3, 1).
  w.grid->tiles()[1]->SetFieldObject(&w.ownAvatar);
  EXPECT_TRUE(w.grid->FindOpened()->IsPosition(3, 1));
  EXPECT_EQ(w.grid->FindTileByFieldObject(&w.ownAvatar), w.grid->tiles()[1].get());
  // Empty tiles hold no object, yet searching for null must not match one of them.
  EXPECT_EQ(w.grid->FindTileByFieldObject(nullptr), nullptr);

  RericTile* slot = w.map->GetRericTile(true, 1);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->m_IsOpponent);
  EXPECT_EQ(slot->m_Index, 1);
  EXPECT_EQ(w.map->GetRericTile(false, 2), nullptr);
  EXPECT_EQ(w.map->FindRericTile(true), w.grid->rericTiles()[2].get());
  // With the opponent's slot 0 filled, the search for a free slot returns slot 1, the one looked
  // up above.
  w.grid->rericTiles()[2]->SetFieldObject(&w.opponentAvatar);
  EXPECT_EQ(w.map->FindRericTile(true), slot);

  std::vector<std::string> raised;
  // Both listeners write to one list, so the final comparison also checks the order of the events.
  // Tiles appear as x and y, relic slots as "o" or "s" with their index.
  w.grid->onSelectTile().AddListener([&](BattleTileData d) { raised.push_back(std::to_string(d.x) + std::to_string(d.y)); });
  w.grid->onSelectRericTile().AddListener(
      [&](bool opp, int32_t index) { raised.push_back(std::string(opp ? "o" : "s") + std::to_string(index)); });
  w.grid->OnSelectTile(BattleTileData(3, 3, BattleTileType::Field));
  w.grid->OnSelectRericTile(true, 1);
  EXPECT_EQ(raised, (std::vector<std::string>{"33", "o1"}));
}

// Columns run from 0 to 4 and rows from 0 to 6, so mirroring gives 4 - x and 6 - y: column 3
// becomes 1 and row 1 becomes 5.
TEST(BattleTileDataTest, MirrorsAcrossTheBoard) {
  EXPECT_EQ(BattleTileData::ReverseX(0), 4);
  EXPECT_EQ(BattleTileData::ReverseX(3), 1);
  EXPECT_EQ(BattleTileData::ReverseY(6), 0);
  EXPECT_EQ(BattleTileData::ReverseY(1), 5);
}

}  // namespace
}  // namespace Vantor::Tests
