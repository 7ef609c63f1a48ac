/*
 * Checks hex geometry on plain points first, then the battle field built from map data. The
 * geometry tests query the tiles of StandardGrid and compare the hits as one string, so their
 * order is checked along with their membership. The field tests rely on their fixture's master
 * data, build a field for players 10 and 20 and then inspect seats, units and log. Tiles of one
 * column lie two apart in y, so (2,0) and (2,2) touch.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "battle/rules/BattleField.h"
#include "battle/rules/HexGeometry.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using MasterData::MRange;

// Each map row lists the x values of its tiles and its index is y, so the points come out row by
// row. Rows are dereferenced unchecked, which needs a standard map without null rows.
std::vector<HexPoint> StandardGrid() {
  std::vector<HexPoint> grid;
  const MapData map = BattleField::CreateMapData();
  for (std::size_t y = 0; y < map.Tiles->size(); ++y)
    for (int32_t x : *(*map.Tiles)[y]) grid.push_back({x, static_cast<int32_t>(y)});
  return grid;
}

// The grid already holds points, so the position accessor returns its argument.
const auto kPos = [](const HexPoint& p) { return p; };

std::optional<std::vector<HexPoint>> Range(int32_t x, int32_t y, int32_t shape, int32_t size1, bool isOpponent,
                                           int32_t xPos = 0, int32_t yPos = 0) {
  MRange range;
  range.shape_type = shape;
  range.size1 = size1;
  range.x_pos = xPos;
  range.y_pos = yPos;
  const auto grid = StandardGrid();
  return HexGeometry::GetRangeTargets(std::span<const HexPoint>(grid), kPos, x, y, range, isOpponent);
}

std::string Points(const std::vector<HexPoint>& points) {
  std::string out;
  for (const HexPoint& p : points) out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return out;
}

TEST(HexGeometryTest, DistanceAndDirection) {
  struct Case {
    int32_t x1, y1, x2, y2, distance;
  };
  // A sideways step also moves y by one, a step within a column by two. From (0,2) to (1,5) one
  // sideways step covers 1 of the 3 rows and (3 - 1) / 2 = 1 more step the rest, so the distance
  // is 2.
  for (const Case& c : {Case{2, 6, 2, 0, 3}, Case{0, 2, 4, 2, 4}, Case{1, 1, 2, 2, 1}, Case{0, 2, 1, 5, 2},
                        Case{2, 2, 2, 2, 0}, Case{1, 5, 0, 2, 2}, Case{0, 0, 3, 1, 3}}) {
    EXPECT_EQ(HexGeometry::GetDistance(c.x1, c.y1, c.x2, c.y2), c.distance)
        << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_EQ(HexGeometry::GetDistance(c.x2, c.y2, c.x1, c.y1), c.distance);
  }
  // The step from the second tile to the first; one more step continues the line.
  const auto [dx, dy] = HexGeometry::GetDirection(2, 2, 1, 1);
  EXPECT_EQ(dx, 1);
  EXPECT_EQ(dy, 1);
  // (2,2) plus (1,1) is (3,3), two steps from (1,1).
  EXPECT_EQ(HexGeometry::GetDistance(1, 1, 2 + dx, 2 + dy), 2);
}

TEST(HexGeometryTest, FixedSetsAreTheRingAndTheCentre) {
  // Both fixed lists are ordered by x, then y, unlike the range results. Their 10 and 4 tiles add
  // up to the 14 of the board.
  EXPECT_EQ(Points(HexGeometry::OuterTiles()), "(0,2)(0,4)(1,1)(1,5)(2,0)(2,6)(3,1)(3,5)(4,2)(4,4)");
  // Equal addresses show that repeated calls hand out the same list, not a fresh copy.
  EXPECT_EQ(&HexGeometry::OuterTiles(), &HexGeometry::OuterTiles());
  EXPECT_EQ(Points(HexGeometry::Center4Tiles()), "(1,3)(2,2)(2,4)(3,3)");
}

TEST(HexGeometryTest, RangeShapesInGridOrder) {
  struct Case {
    const char* name;
    int32_t x, y, shape, size1;
    bool isOpponent;
    int32_t xPos, yPos;
    const char* covered;
  };
  // Hex size is not distance: 0 and 1 reach that far, but 2 reaches 3, so from (0,2) only (4,2)
  // and (4,4) stay out. Offsets move the anchor, with y negated for the opponent: (2,2) with
  // offset (1,1) becomes (3,1). A line runs toward larger y for the own side and smaller y for the
  // opponent.
  const Case cases[] = {
      {"hex 0 is the centre", 2, 2, 1, 0, false, 0, 0, "(2,2)"},
      {"hex 0 shifted", 2, 2, 1, 0, false, 1, 1, "(3,3)"},
      {"hex 1 adds the neighbours", 2, 4, 1, 1, false, 0, 0, "(2,2)(1,3)(3,3)(2,4)(1,5)(3,5)(2,6)"},
      {"hex 2 reaches distance 3", 0, 2, 1, 2, false, 0, 0,
       "(2,0)(1,1)(3,1)(0,2)(2,2)(1,3)(3,3)(0,4)(2,4)(1,5)(3,5)(2,6)"},
      {"line up for the own side", 2, 4, 2, 1, false, 0, 0, "(2,4)(2,6)"},
      {"line down for the opponent", 2, 4, 2, 1, true, 0, 0, "(2,2)(2,4)"},
      {"y offset subtracted for the opponent", 2, 2, 1, 0, true, 0, 2, "(2,0)"},
      {"x offset never mirrored", 2, 2, 1, 0, true, 1, 1, "(3,1)"},
      {"column", 1, 1, 3, 0, false, 0, 0, "(1,1)(1,3)(1,5)"},
      {"all", 0, 0, 4, 0, false, 0, 0, "(2,0)(1,1)(3,1)(0,2)(2,2)(4,2)(1,3)(3,3)(0,4)(2,4)(4,4)(1,5)(3,5)(2,6)"},
      {"outer", 0, 0, 5, 0, true, 0, 0, "(2,0)(1,1)(3,1)(0,2)(4,2)(0,4)(4,4)(1,5)(3,5)(2,6)"},
      {"xline through the anchor", 2, 2, 17, 1, false, 0, 0, "(1,1)(3,1)(2,2)(1,3)(3,3)"},
      {"xline ignores offsets", 2, 2, 17, 1, true, 2, 3, "(1,1)(3,1)(2,2)(1,3)(3,3)"},
      {"centre four", 4, 4, 18, 0, false, 0, 0, "(2,2)(1,3)(3,3)(2,4)"},
  };
  for (const Case& c : cases) {
    const auto covered = Range(c.x, c.y, c.shape, c.size1, c.isOpponent, c.xPos, c.yPos);
    ASSERT_TRUE(covered.has_value()) << c.name;
    EXPECT_EQ(Points(*covered), c.covered) << c.name;
  }
}

TEST(HexGeometryTest, UnknownShapesGiveNoList) {
  for (int32_t shape : {0, 6, 16, 19}) EXPECT_FALSE(Range(2, 2, shape, 1, false).has_value()) << shape;
  // A known shape covering nothing is an empty list, not none.
  const auto offBoard = Range(2, 2, 1, 0, false, 9, 9);
  ASSERT_TRUE(offBoard.has_value());
  EXPECT_TRUE(offBoard->empty());
}

TEST(HexGeometryTest, NeighborsInGridOrderNeverTheTileItself) {
  const auto grid = StandardGrid();
  const std::span<const HexPoint> all(grid);
  const auto any = [](const HexPoint&) { return true; };
  EXPECT_EQ(Points(HexGeometry::GetNeighbors(all, kPos, 2, 0, 1, any)), "(1,1)(3,1)(2,2)");
  // Here the reach is the plain distance: 2 leaves out (0,4), which is 3 steps from (2,0).
  EXPECT_EQ(Points(HexGeometry::GetNeighbors(all, kPos, 2, 0, 2, any)), "(1,1)(3,1)(0,2)(2,2)(4,2)(1,3)(3,3)(2,4)");
  EXPECT_TRUE(HexGeometry::GetNeighbors(all, kPos, 2, 0, 0, any).empty());
  const auto onlyRight = [](const HexPoint& p) { return p.x > 2; };
  EXPECT_EQ(Points(HexGeometry::GetNeighbors(all, kPos, 2, 2, 1, onlyRight)), "(3,1)(3,3)");
}

BattlePlayerData Player(int32_t id) {
  BattlePlayerData data;
  data.m_PlayerBase.Id = id;
  return data;
}

FieldObject Unit(int32_t uid, int32_t cardId, int32_t x, int32_t y) {
  FieldObject record;
  record.UID = uid;
  record.CardId = cardId;
  record.XPos = x;
  record.YPos = y;
  return record;
}

class BattleFieldTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the host is up before the manager and its data
  // set.
  BattleFieldTest() {
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(DecodeSet(LoadMiniMaster()));
  }
  // Empties the static manager so that the set does not carry over into the next test.
  ~BattleFieldTest() override { MasterDataManager::SetMasterDataSet(nullptr); }

  eng::testing::Host host;
};

TEST_F(BattleFieldTest, StandardMapSeatsBothPlayers) {
  // The capture must exist before the field, whose constructor logs the seats.
  eng::testing::LogCapture log;
  BattleField field(Player(10), Player(20), BattleField::CreateMapData());
  ASSERT_EQ(field.fieldTiles.size(), 14u);
  EXPECT_EQ(field.mapData.MaxRow, 5);
  EXPECT_EQ(field.mapData.MaxCol, 8);
  EXPECT_EQ(field.mapData.RelicPositions->size(), 8u);
  ASSERT_NE(field.GetTile(2, 0), nullptr);
  ASSERT_TRUE(field.GetTile(2, 0)->ExistsPlayer());
  // The first map position seats the second player, so 20 sits at (2,0) and 10 at (2,6).
  EXPECT_EQ(field.GetTile(2, 0)->GetPlayer()->GetId(), 20);
  EXPECT_EQ(field.GetTile(2, 6)->GetPlayer()->GetId(), 10);
  EXPECT_TRUE(log.Contains("FieldTile x=2 y=0 SetPlayer=20"));
  EXPECT_TRUE(log.Contains("FieldTile x=2 y=6 SetPlayer=10"));
  EXPECT_FALSE(field.GetTile(2, 2)->ExistAny());
  // Row 2 has tiles at x 0, 2 and 4 only, so (1,2) is not on the board.
  EXPECT_EQ(field.GetTile(1, 2), nullptr);

  std::string around;
  for (FieldTile* t : field.GetNeighborTiles(2, 0)) around += std::to_string(t->x()) + std::to_string(t->y()) + " ";
  // The field has its own neighbour order; HexGeometry gives (1,1)(3,1)(2,2) for the same tile.
  EXPECT_EQ(around, "31 11 22 ");
}

TEST_F(BattleFieldTest, UnitsFiledByUidAndClearedFromTheirTile) {
  BattleField field(Player(10), Player(20), BattleField::CreateMapData());
  field.AddFieldObject(Unit(5, 1, 1, 3));
  field.AddFieldObject(Unit(3, 2, 3, 3));
  field.AddFieldObject(Unit(7, 99, 2, 2));
  ASSERT_TRUE(field.GetTile(1, 3)->ExistsFieldObj());
  EXPECT_EQ(field.GetTile(1, 3)->GetFieldObjs()[0].UID, 5);

  std::vector<int32_t> uids;
  for (const FieldObject& f : field.GetFieldObjectAll(1)) uids.push_back(f.UID);
  // Units come back in the order they were added, not by uid. Unit 7 is left out here although it
  // is still stored, as the count of 3 below shows.
  EXPECT_EQ(uids, (std::vector<int32_t>{5, 3}));
  EXPECT_TRUE(field.GetFieldObjectAll(2).empty());

  field.RemoveFieldObject(42);
  EXPECT_EQ(field.fieldObjects.size(), 3u);
  EXPECT_TRUE(field.GetTile(1, 3)->ExistsFieldObj());

  field.RemoveFieldObject(5);
  EXPECT_EQ(field.fieldObjects.size(), 2u);
  // Removal must clear the tile as well as the list, or (1,3) would still report a unit.
  EXPECT_FALSE(field.GetTile(1, 3)->ExistsFieldObj());
  EXPECT_TRUE(field.GetTile(3, 3)->ExistsFieldObj());
}

TEST_F(BattleFieldTest, DamagedMapsAreLoggedNotIndexed) {
  using Row = std::optional<std::vector<int32_t>>;
  struct Case {
    const char* name;
    BattleIntArrays positions;
    bool opponentSeated, playerSeated;
  };
  // The first position belongs to the opponent and the second to the player; a bad entry costs
  // only its own seat.
  const Case cases[] = {
      {"one position", std::vector<Row>{Row{{2, 0}}}, true, false},
      {"no positions", std::nullopt, false, false},
      {"one-number pair", std::vector<Row>{Row{{2}}, Row{{2, 6}}}, false, true},
      {"null pair", std::vector<Row>{Row{{2, 0}}, std::nullopt}, true, false},
      {"position off the board", std::vector<Row>{Row{{9, 9}}, Row{{2, 6}}}, false, true},
  };
  for (const Case& c : cases) {
    MapData map = BattleField::CreateMapData();
    map.PlayerPositions = c.positions;
    (*map.Tiles)[3] = std::nullopt;
    eng::testing::LogCapture log;
    BattleField field(Player(10), Player(20), map);
    // Nulling row 3 drops (1,3) and (3,3), so 14 tiles become 12. Rows 0 and 6 stay whole, which
    // keeps the two seat lookups below from dereferencing null.
    EXPECT_EQ(field.fieldTiles.size(), 12u) << c.name;
    EXPECT_EQ(field.GetTile(2, 0)->ExistsPlayer(), c.opponentSeated) << c.name;
    EXPECT_EQ(field.GetTile(2, 6)->ExistsPlayer(), c.playerSeated) << c.name;
    if (!c.opponentSeated || !c.playerSeated) {
      EXPECT_TRUE(log.Contains("PlayerPositions")) << c.name;
    }
  }
  MapData empty;
  // A map with nothing set must still give a field, just one without tiles.
  BattleField none(Player(10), Player(20), empty);
  EXPECT_TRUE(none.fieldTiles.empty());
}

}  // namespace
}  // namespace Vantor::Tests
