/*
 * Drives an AttackCursor through the events of an attack drag and checks where it aims, which
 * tiles it accepts and when it goes away. A test makes a cursor for a unit, sends begin, target or
 * end events through FieldEventSystem, and steps the host frame by frame to let the cursor turn or
 * disappear. The NodeRef doubles as the sign of life: it tests false once the node is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/rules/AttackCursor.h"
#include "battle/rules/AttackTarget.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldWorld.h"
#include "battle/rules/HexGeometry.h"
#include "platform/engine/core/Transform.h"

namespace Vantor::Tests {
namespace {

// A unit whose range and figure place a test sets.
class AimingUnit : public FakeFieldObject {
 public:
  AimingUnit(int32_t x, int32_t y) : FakeFieldObject(FieldType::Minion, false, 1, nullptr, x, y) {}
  int32_t GetNormalAttackRange() const override { return range; }
  eng::Vector3 GetActorPosition() const override { return actor; }
  // Returned on each call, so a test can change the range while a cursor already exists.
  int32_t range = 1;
  eng::Vector3 actor;
};

class AttackCursorTest : public ::testing::Test {
 protected:
  FieldWorld world;
  // Members are initialised in declaration order, so the world is up before this object is
  // created.
  FieldEventSystem* system = &eng::CreateObject("FieldEventSystem").AddComponent<FieldEventSystem>();
  AimingUnit unit{2, 2};
  AimingUnit occupant{2, 6};

  NodeRef<AttackCursor> MakeCursor(IFieldObject* owner) {
    NodeRef<AttackCursor> cursor = MakeNode<AttackCursor>(*world.root, &world.anchor->transform(), owner);
    // The view is not there right after MakeNode. Waiting for it lets the tests use cursor->view()
    // without a null check.
    EXPECT_TRUE(world.w.host.RunUntil([&] { return cursor->view() != nullptr; }, 10));
    return cursor;
  }
  // A tile at board place (x, y) and world place `at`, with a unit on it when `occupied`.
  BattleTile& Tile(int32_t x, int32_t y, eng::Vector3 at, bool occupied = true) {
    eng::SceneObject& object = eng::CreateObject("Tile" + std::to_string(x) + std::to_string(y));
    object.transform().SetPosition(at);
    auto& tile = object.AddComponent<BattleTile>();
    tile.SetTileData(BattleTileData(x, y, BattleTileType::Field));
    if (occupied) tile.SetFieldObject(&occupant);
    return tile;
  }
  AttackTarget Target(IFieldObject* attacker, BattleTile* tile, eng::Vector3 ground) {
    AttackTarget t;
    t.attacker = attacker;
    t.selectTile = tile;
    t.groundPosition = ground;
    return t;
  }
};

TEST_F(AttackCursorTest, TheViewStandsOnTheUnitAndTheCursorListensUntilItIsKilled) {
  // Standing right over the ground point it was given (none yet: the origin), it has nothing to aim at.
  unit.actor = eng::Vector3(0, 2, 0);
  NodeRef<AttackCursor> cursor = MakeCursor(&unit);
  EXPECT_EQ(cursor->view()->transform().position(), eng::Vector3(0, 2, 0));
  EXPECT_EQ(cursor->targetVector, eng::Vector3(0, 0, 0));
  world.w.host.Frame();
  EXPECT_EQ(cursor->view()->transform().rotation(), eng::Quaternion::identity);  // a zero aim keeps the forward axis
  cursor->Kill();
  // Kill only marks the cursor; the node goes, and the reference with it, on the next frame.
  world.w.host.Frame();
  EXPECT_FALSE(cursor);
  FieldEventSystem::SendBeginAttackTarget(Target(&unit, nullptr, {}));  // nobody left to hear it
}

TEST_F(AttackCursorTest, ATileIsATargetOnlyWithAUnitWithinOneToTheRangeSwappedBelowOne) {
  NodeRef<AttackCursor> cursor = MakeCursor(&unit);
  struct Case {
    int32_t x, y;
    int32_t range;
    bool occupied;
    bool valid;
  };
  // Fixes the distances the table below counts on: in this column two steps of y are one tile, so
  // y 4 is at distance 1 and y 6 at distance 2.
  ASSERT_EQ(HexGeometry::GetDistance(2, 2, 2, 2), 0);
  ASSERT_EQ(HexGeometry::GetDistance(2, 2, 2, 4), 1);
  ASSERT_EQ(HexGeometry::GetDistance(2, 2, 2, 6), 2);
  // With range 2 the distances 1 to 2 count, so the unit's own tile is out. With range 0 the
  // bounds 1 and 0 change places and distances 0 to 1 count: the own tile and its neighbour are
  // valid, distance 2 is not. An empty tile fails even within range.
  for (const Case c : {Case{2, 2, 2, true, false}, Case{2, 4, 2, true, true}, Case{2, 6, 2, true, true},
                       Case{2, 6, 1, true, false}, Case{2, 2, 0, true, true}, Case{2, 4, 0, true, true},
                       Case{2, 6, 0, true, false}, Case{2, 4, 2, false, false}}) {
    unit.range = c.range;
    BattleTile& tile = Tile(c.x, c.y, {}, c.occupied);
    FieldEventSystem::SendAttackTarget(Target(&unit, &tile, {}));
    EXPECT_EQ(cursor->IsValidTarget(), c.valid) << c.x << "," << c.y << " range " << c.range;
    // Removes the tile at once, since later cases put a new one at the same place.
    eng::DestroyImmediate(tile.sceneObject());
  }
}

TEST_F(AttackCursorTest, OneFrameTurnsAQuarterTowardsATargetTileAndATenthTowardsTheGround) {
  {
    NodeRef<AttackCursor> cursor = MakeCursor(&unit);
    FieldEventSystem::SendAttackTarget(Target(&unit, nullptr, {10, 5, 0}));
    // The height of the ground point is dropped, so the cursor turns only in the plane.
    EXPECT_EQ(cursor->targetPosition, eng::Vector3(10, 0, 0));
    world.w.host.Frame();
    EXPECT_EQ(cursor->targetVector, eng::Vector3(1, 0, 0));
    world.w.host.Frame();
    // Each frame covers a tenth of what is left, not of the whole: 0 + 10 * 0.1 = 1, then 1 + 9 *
    // 0.1 = 1.9.
    EXPECT_EQ(cursor->targetVector, eng::Vector3(1.9f, 0, 0));
    const eng::Vector3 forward = cursor->view()->transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-4f);
    EXPECT_NEAR(forward.z, 0, 1e-4f);
    cursor->Kill();
  }
  {
    NodeRef<AttackCursor> cursor = MakeCursor(&unit);
    BattleTile& tile = Tile(2, 4, {0, 3, 8});
    // The tile wins over the ground point: x stays 0 although the ground lies at x 10. A quarter
    // of the way to z 8 is 2.
    FieldEventSystem::SendAttackTarget(Target(&unit, &tile, {10, 0, 0}));
    world.w.host.Frame();
    EXPECT_EQ(cursor->targetVector, eng::Vector3(0, 0, 2));  // the tile's height is left out
    EXPECT_NEAR(cursor->view()->transform().forward().z, 1, 1e-4f);
  }
}

TEST_F(AttackCursorTest, AnotherUnitsDragKillsTheCursorAndItsOwnEndLingersASecond) {
  AimingUnit other(0, 0);
  for (bool begin : {true, false}) {
    NodeRef<AttackCursor> cursor = MakeCursor(&unit);
    // A begin from the cursor's own unit leaves it alive; only another attacker's event kills it,
    // be it a begin or a plain target event.
    FieldEventSystem::SendBeginAttackTarget(Target(&unit, nullptr, {}));
    EXPECT_FALSE(cursor->IsKilled());
    if (begin)
      FieldEventSystem::SendBeginAttackTarget(Target(&other, nullptr, {}));
    else
      FieldEventSystem::SendAttackTarget(Target(&other, nullptr, {}));
    // The mark is set within the send itself, while the node lasts until the next frame.
    EXPECT_TRUE(cursor->IsKilled());
    world.w.host.Frame();
    EXPECT_FALSE(cursor);
  }
  NodeRef<AttackCursor> cursor = MakeCursor(&unit);
  FieldEventSystem::SendEndAttackTarget(Target(&unit, nullptr, {}));
  FieldEventSystem::SendEndAttackTarget(Target(&unit, nullptr, {}));  // a second end does not restart the wait
  world.w.host.Frames(30);  // 0.5 s
  FieldEventSystem::SendEndAttackTarget(Target(&unit, nullptr, {}));
  // 59 frames after the first end, just under a second, the cursor still stands; 5 more carry it
  // past 60. Had the end sent at frame 30 restarted the wait, it would live until about frame 90
  // and the last check would fail.
  world.w.host.Frames(29);
  EXPECT_TRUE(cursor);
  world.w.host.Frames(5);
  EXPECT_FALSE(cursor);
}

}  // namespace
}  // namespace Vantor::Tests
