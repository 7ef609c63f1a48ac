/*
 * Loads a whole battle field into a test world and checks it from the outside: tile lookups and
 * ranges, taps and drags, light dimming, the camera rig, and what the cameras draw. Lookups give
 * nothing until loading has finished, so nearly every test begins with a load and then reads the
 * grid, facade or rig. Input enters either directly at a gesture or as injected pointer events
 * that travel through the field camera's raycaster, and results come back through the hub,
 * listeners or the log. Tests that place a local unit on a tile take it off again, since the field
 * outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldWorld.h"
#include "core/korvet/ext/nsCameraExtensions.h"
#include "assets/PathUtility.h"
#include "battle/rules/FieldRaycaster.h"
#include "battle/rules/BattleTileAnimation.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/physics/LayerMask.h"
#include "ui/layouts/ScreenCameraLayers.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Vantor::Tests {
namespace {

using eng::Vector3;

// The order of the tiles is kept, so comparing against a list also checks the order a lookup
// returns. The tiles must not be null.
std::vector<std::pair<int32_t, int32_t>> TilePoints(const std::vector<BattleTile*>& tiles) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const BattleTile* t : tiles) out.emplace_back(t->x(), t->y());
  return out;
}

class FieldSceneTest : public ::testing::Test {
 protected:
  // Valid only once the field has loaded, as it dereferences the field's facade.
  FieldFacade& Facade() { return *world.field->facade(); }
  // A tap of the background's gesture at a screen point.
  void TapAt(eng::Vector2 screen) {
    eng::SceneObject* background = world.w.host.Find("FieldRoot/background101/BackGround");
    ASSERT_NE(background, nullptr);
    auto* tap = background->GetComponent<kit::gesture::TapGesture>();
    ASSERT_NE(tap, nullptr);
    eng::Touch touch;
    touch.position = screen;
    touch.pressPosition = screen;
    // Press and release share one time and one position, so neither a long hold nor a movement can
    // keep the gesture from counting as a tap. They go straight to the background's gesture,
    // without any raycast choosing the target first.
    const double now = eng::Time::realtimeSinceStartup();
    tap->PointerPressed(touch, now);
    touch.phase = eng::TouchPhase::Ended;
    tap->PointerReleased(touch, false, now);
  }

  FieldWorld world;
};

TEST_F(FieldSceneTest, LookupsAnswerNoneUntilTheFieldHasLoadedThenTheStandardBoard) {
  // Delaying the loads before the field is made leaves a stretch in which its unready answers can
  // be observed.
  world.w.host.DelayLoads(5);
  world.field = MakeNode<BattleScene::Field>(*world.root, &world.anchor->transform());
  FieldInfo info;
  info.bgPath = StandardFieldPath();
  world.field->Setup(info, &world.hub);
  BattleScene::Field& field = *world.field;
  EXPECT_FALSE(field.IsSetupDone());
  EXPECT_EQ(field.GetTile(2, 6), nullptr);
  EXPECT_EQ(field.GetCamera(), nullptr);
  EXPECT_EQ(field.GetFieldAvatarFacade(false), nullptr);
  EXPECT_EQ(field.FindOpened(), nullptr);
  EXPECT_EQ(field.GetRericTile(false, 0), nullptr);
  EXPECT_FLOAT_EQ(field.GetTargetIntensity(), 1.0f);
  // Before loading, a lowering is ignored and a turn starts no tween; the target intensity keeps
  // reading 1.
  field.SetTargetIntensity(0.2f);
  field.BeginTurn(true);
  EXPECT_FLOAT_EQ(field.GetTargetIntensity(), 1.0f);
  EXPECT_FALSE(field.angleTween().IsActive());

  ASSERT_TRUE(world.w.host.RunUntil([&] { return field.IsReady(); }, 60));
  ASSERT_NE(FieldEventSystem::instance(), nullptr);
  EXPECT_TRUE(FieldEventSystem::instance()->Contains(&field));
  FieldTileGrid* grid = field.GetGrid();
  ASSERT_NE(grid, nullptr);
  // The standard board has 14 tiles and 8 side slots, four for each player with indexes 0 to 3.
  // That is why index 4 is asked for further down and yields null.
  EXPECT_EQ(grid->tiles().size(), 14u);
  EXPECT_EQ(grid->rericTiles().size(), 8u);
  // Tiles are listed row by row, each row from left to right. A tile exists only where x and y are
  // both even or both odd, and the first and last rows hold just the one at x = 2.
  const std::vector<std::pair<int32_t, int32_t>> standard{{2, 0}, {1, 1}, {3, 1}, {0, 2}, {2, 2}, {4, 2}, {1, 3},
                                                          {3, 3}, {0, 4}, {2, 4}, {4, 4}, {1, 5}, {3, 5}, {2, 6}};
  EXPECT_EQ(TilePoints(grid->LiveTiles()), standard);
  for (bool opponent : {false, true}) {
    FieldAvatarFacade* face = field.GetFieldAvatarFacade(opponent);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->isOpponent(), opponent);
    // The avatar facade and its face tile are components of the same object: (2, 0) for the
    // opponent and (2, 6) for the own side.
    BattleTile* tile = face->sceneObject().GetComponent<BattleTile>();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isFace());
    EXPECT_EQ(tile, field.GetTile(2, opponent ? 0 : 6));
    EXPECT_NE(face->avatarAnchor(), nullptr);
    EXPECT_NE(face->uiLayer(), nullptr);
    EXPECT_NE(face->targetCursorLayer(), nullptr);
    // With nothing placed yet the search settles on the first slot of the requested side.
    RericTile* slot = field.FindRericTile(opponent);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_IsOpponent, opponent);
    EXPECT_EQ(slot->m_Index, 0);
    EXPECT_EQ(field.GetRericTile(opponent, 3)->m_Index, 3);
  }
  EXPECT_EQ(field.GetRericTile(false, 4), nullptr);
  BattleTile* opened = field.FindOpened();
  ASSERT_NE(opened, nullptr);
  EXPECT_FALSE(opened->isFace());
  EXPECT_EQ(field.GetCamera(), field.GetCameraTarget()->camera());
  EXPECT_NE(field.facade()->characterLayout(), nullptr);
  EXPECT_NE(FieldActionLocator::Instance(), nullptr);
  // The 10 outer and 4 centre tiles add up to the 14 of the grid.
  EXPECT_EQ(field.outerTiles().size(), 10u);
  EXPECT_EQ(field.center4Tiles().size(), 4u);
}

TEST_F(FieldSceneTest, NeighboursAndRangesOverTheGrid) {
  ASSERT_TRUE(world.Load());
  BattleScene::Field& field = *world.field;
  // Two rows straight ahead counts as one step, because no tile (2, 1) lies between. So (2, 0) has
  // three neighbours at range 1, among them (2, 2).
  BattleTile& edge = *field.GetTile(2, 0);
  EXPECT_EQ(TilePoints(field.GetNeighbors(edge, false, 1)),
            (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {3, 1}, {2, 2}}));
  FakeFieldObject unit(FieldType::Minion, false, 10);
  field.GetTile(3, 1)->SetFieldObject(&unit);
  // The second argument restricts the answer to occupied tiles. Range 2 covers more of the board,
  // yet only the tile with the unit remains.
  EXPECT_EQ(TilePoints(field.GetNeighbors(edge, true, 2)), (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));
  // Even a range that spans the board leaves out the tile it starts from.
  for (BattleTile* t : field.GetNeighbors(*field.GetTile(2, 2), false, 6)) EXPECT_FALSE(t->IsPosition(2, 2));
  EXPECT_EQ(field.FindBattleTile(&unit), field.GetTile(3, 1));
  // The unit is a local and is destroyed before the field, so the tile must let go of it here.
  field.GetTile(3, 1)->SetFieldObject(nullptr);

  // The last argument of GetRangeTargets flips the direction. From (2, 4) this range reaches (2,
  // 6) with false and (2, 2) with true; the starting tile is included, and the lower row comes
  // first either way.
  MasterData::MRange line;
  line.shape_type = 2;
  line.size1 = 1;
  EXPECT_EQ(TilePoints(*field.GetRangeTargets(2, 4, line, false)),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 4}, {2, 6}}));
  EXPECT_EQ(TilePoints(*field.GetRangeTargets(2, 4, line, true)),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {2, 4}}));
  MasterData::MRange unknown;
  unknown.shape_type = 99;
  // An unknown shape gives no value at all, which a caller can tell apart from a range that hits
  // no tile.
  EXPECT_FALSE(field.GetRangeTargets(2, 4, unknown, false).has_value());
}

TEST_F(FieldSceneTest, ABackgroundTapNotifiesWhereItHitAndATapBesideItNothing) {
  ASSERT_TRUE(world.Load());
  std::vector<Vector3> taps;
  rx::Disposable sub = world.hub.OnTapFieldAsObservable().Subscribe([&](Vector3 p) { taps.push_back(p); });
  eng::Camera* camera = world.field->GetCamera();
  ASSERT_NE(camera, nullptr);
  // The aim lies at height 0 but the collider's top is at -0.05, so the ray travels slightly
  // further before it hits. The tolerances on x and z allow for that shift.
  const Vector3 aim{2.0f, 0.0f, -3.0f};
  const Vector3 screen = camera->WorldToScreenPoint(aim);
  TapAt({screen.x, screen.y});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_NEAR(taps[0].x, aim.x, 0.05);
  EXPECT_NEAR(taps[0].y, -0.05, 0.01);  // the top of the background's collider
  EXPECT_NEAR(taps[0].z, aim.z, 0.1);
  EXPECT_EQ(world.w.host.log().Count("OnTapField"), 1u);

  // The ground fills the whole view, so for a tap that finds no background its collider leaves the layer.
  world.w.host.Find("FieldRoot/background101/BackGround")->layer = 0;
  // The gesture still receives this tap because TapAt hands it over directly; only the raycast for
  // the ground finds nothing. The log therefore counts two taps while the subscriber has seen one.
  TapAt({1, 1});
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_EQ(world.w.host.log().Count("OnTapField"), 2u);
  // The subscription writes into a local list, so it ends before that list goes away.
  sub.Dispose();
}

TEST_F(FieldSceneTest, ATileSelectionPlaysTapRaisesTheEventAndNotifiesTheHubForAKnownTile) {
  ASSERT_TRUE(world.Load());
  std::vector<BattleTileData> raised;
  // The listener on the field hears of every tile selection, while the hub passes on only those
  // that resolve to an existing tile or slot. The three lists keep these paths apart.
  world.field->onSelectTile().AddListener([&](BattleTileData d) { raised.push_back(d); });
  std::vector<BattleTile*> tiles;
  rx::Disposable a = world.hub.OnSelectTileAsObservable().Subscribe([&](eng::Ref<BattleTile> t) { tiles.push_back(t.get()); });
  std::vector<RericTile*> slots;
  rx::Disposable b =
      world.hub.OnSelectRericTileAsObservable().Subscribe([&](eng::Ref<RericTile> t) { slots.push_back(t.get()); });
  FieldTileGrid& grid = *world.field->GetGrid();
  BattleTile& tapped = *world.field->GetTile(1, 3);
  EXPECT_EQ(tapped.parent(), world.field.get());
  EXPECT_TRUE(FieldEventSystem::instance()->Contains(&tapped));
  // The digits in the object's name are the tile's x and y, here (1, 3).
  eng::SceneObject* collider = world.w.host.Find("FieldRoot/background101/FieldGame/Tile13/Collider");
  ASSERT_NE(collider, nullptr);
  collider->GetComponent<kit::gesture::TapGesture>()->RaiseTapped();
  grid.OnSelectTile(BattleTileData(1, 2, BattleTileType::Field));  // no such tile
  grid.OnSelectRericTile(true, 2);
  // Slots run from 0 to 3, so index 7 resolves to nothing and only the slot with index 2 reaches
  // the hub.
  grid.OnSelectRericTile(true, 7);
  // Two events come from the tapped tile and the nonexistent (1, 2). The side slots do not raise
  // this event.
  EXPECT_EQ(raised.size(), 2u);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0], world.field->GetTile(1, 3));
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0], world.field->GetRericTile(true, 2));
  world.w.host.Frame();
  const auto& requests = world.w.sound->requests;
  // All four selections make the tap sound, including the two that lead to no tile or slot.
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "PlaySe:SE:Tap"), 4);
  a.Dispose();
  b.Dispose();
}

// The light falls by the step's share of the gap to 0.3 every frame of a choice and, once reset, climbs
// back by a tenth of the gap every frame.
TEST_F(FieldSceneTest, DimmingDuringAChoiceAndRecoveryFrameByFrameAfterTheReset) {
  ASSERT_TRUE(world.Load());
  struct Case {
    bool attack;
    float step;
  };
  // A skill choice and an attack choice follow the same curve and differ only in the step.
  for (const Case c : {Case{false, 0.015f}, Case{true, 0.02f}}) {
    SCOPED_TRACE(c.attack);
    BattleScene::Field& field = *world.field;
    SkillTarget skill;
    AttackTarget attack;
    FieldFacade& facade = Facade();
    const float light = facade.defaultIntensity;
    ASSERT_GT(light, 0.0f);
    float expected = field.GetTargetIntensity();
    ASSERT_FLOAT_EQ(expected, 1.0f);
    // Beginning a choice must not move the intensity by itself; the first drop comes with the
    // first per-frame call.
    c.attack ? field.OnBeginAttackTarget(attack) : field.OnBeginSkillTarget(skill);
    EXPECT_FLOAT_EQ(field.GetTargetIntensity(), expected);
    // From 1 the first step gives 1 + (0.3 - 1) * 0.015 = 0.9895 for a skill and 0.986 for an
    // attack.
    float next = expected + (0.3f - expected) * c.step;
    for (int frame = 0; frame < 30; ++frame) {
      world.w.host.Frame();
      // The frame ran before this round's targeting call, so the light still shows the previous
      // intensity, scaled by the default. Reading it after that call would compare against the
      // wrong step.
      EXPECT_NEAR(facade.light()->intensity, expected * light, 1e-5);
      c.attack ? field.OnAttackTarget(attack) : field.OnSkillTarget(skill);
      expected = next;
      next = expected + (0.3f - expected) * c.step;
      EXPECT_NEAR(field.GetTargetIntensity(), expected, 1e-5);
    }
    // Thirty steps bring a skill to about 0.745 and an attack to about 0.68, so the recovery below
    // has a real gap to close.
    EXPECT_LT(expected, 0.8f);
    c.attack ? field.OnEndAttackTarget(attack) : field.OnEndSkillTarget(skill);
    for (int frame = 0; frame < 40; ++frame) {
      world.w.host.Frame();
      // From 0.745, for example, the next value is 0.745 + 0.255 * 0.1, about 0.77. The gap
      // shrinks but is never closed by this rule alone.
      expected = std::min(1.0f, expected + (1.0f - expected) * 0.1f);
      EXPECT_NEAR(field.GetTargetIntensity(), expected, 1e-5) << frame;
    }
    world.w.host.Seconds(3);
    EXPECT_NEAR(field.GetTargetIntensity(), 1.0f, 1e-4);
    // Since the recovery only approaches 1, the rate is set to it exactly. The next case asserts
    // that it starts there.
    facade.m_TargetIntensityRate = 1.0f;
  }
}

TEST_F(FieldSceneTest, ALoweringWithoutResetWaitsAThirdOfASecondAndAFixedIntensityNeverRecovers) {
  ASSERT_TRUE(world.Load());
  BattleScene::Field& field = *world.field;
  field.SetTargetIntensity(0.5f);
  field.SetTargetIntensity(0.8f);  // never raises it
  EXPECT_FLOAT_EQ(field.GetTargetIntensity(), 0.5f);
  // The hold is a third of a second from the lowering: at 0.3 seconds nothing has moved, and at
  // 0.4 the climb has begun.
  world.w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(field.GetTargetIntensity(), 0.5f);
  world.w.host.Seconds(0.1);
  EXPECT_GT(field.GetTargetIntensity(), 0.5f);

  // The fixed setting still lets a choice dim the light but switches off the way back, even after
  // the choice has ended. The light keeps following the dimmed rate.
  Facade().m_FixedIntensity = true;
  SkillTarget skill;
  field.OnBeginSkillTarget(skill);
  for (int i = 0; i < 10; ++i) {
    world.w.host.Frame();
    field.OnSkillTarget(skill);
  }
  const float dimmed = field.GetTargetIntensity();
  field.OnEndSkillTarget(skill);
  world.w.host.Seconds(3);
  EXPECT_FLOAT_EQ(field.GetTargetIntensity(), dimmed);
  EXPECT_NEAR(Facade().light()->intensity, dimmed * Facade().defaultIntensity, 1e-5);
}

TEST_F(FieldSceneTest, ASecondTurnTiltWithinTwoSecondsStartsFromWhereTheFirstStood) {
  ASSERT_TRUE(world.Load());
  BattleScene::Field& field = *world.field;
  CameraTarget& rig = *field.GetCameraTarget();
  ASSERT_FLOAT_EQ(rig.rotationXRate(), 1.0f);
  field.BeginTurn(true);
  // One second is half of the tilt, so the rig must be caught strictly between its start at 1 and
  // the lower bound of 0.1.
  world.w.host.Seconds(1.0);
  const float stood = rig.rotationXRate();
  EXPECT_LT(stood, 1.0f);
  EXPECT_GT(stood, 0.1f);
  // This copy of the handle is taken before the next turn replaces the field's own, so that the
  // old tween can be seen to have ended.
  tw::Tween first = field.angleTween();
  field.BeginTurn(false);
  EXPECT_FALSE(first.IsActive());
  world.w.host.Frame();
  // After a single frame the rig may have moved only slightly from where it stood. A tilt
  // restarting from its usual beginning would show up as a jump.
  EXPECT_NEAR(rig.rotationXRate(), stood, 0.02);
  EXPECT_GT(rig.rotationXRate(), stood);  // heading for 0.8 now
  world.w.host.Seconds(2.1);
  EXPECT_FLOAT_EQ(rig.rotationXRate(), 0.8f);
  EXPECT_FALSE(field.angleTween().IsActive());

  field.BeginTurn(true);
  tw::Tween last = field.angleTween();
  // Only the address is needed after the kill, for the lookup in the event system; it is never
  // dereferenced.
  const BattleScene::Field* gone = &field;
  world.field->Kill();
  // Kill itself has to stop the tween and remove the registration, before any frame passes. The
  // frame at the end then runs with nothing left that moves the dead rig.
  EXPECT_FALSE(last.IsActive());
  EXPECT_FALSE(FieldEventSystem::instance()->Contains(gone));
  world.w.host.Frame();
}

TEST_F(FieldSceneTest, TheCameraKeepsItsDistanceWhenTheLimitMarkersFitAndBacksOffWhenTheyDoNot) {
  ASSERT_TRUE(world.Load());
  EXPECT_FLOAT_EQ(world.field->GetCameraTarget()->distance(), kStandardRigDistance);
  // The first field is killed and given a frame to go before another is loaded, so the two never
  // share the scene.
  world.field->Kill();
  world.w.host.Frame();

  eng::Engine::Current().Service<eng::PrefabRegistry>().Add(
      "test/widefield", [](eng::PrefabBuilder& b) { BuildFieldBackground(b, "widefield", 20.0f); });
  ASSERT_TRUE(world.Load("test/widefield"));
  CameraTarget& rig = *world.field->GetCameraTarget();
  const float hfov = Korvet::nsCameraExtensions::CalcHFov(*rig.camera());
  // This is the cotangent of half the horizontal view angle, so a distance d shows a width of 2 *
  // d / a. At a view angle of 90 degrees a is 1, and a width of 40 needs a distance of 20.
  const float a = std::tan((90.0f - hfov / 2.0f) * eng::Mathf::Deg2Rad);
  // Guards the premise: at the standard distance less than the 40 between the markers is visible,
  // so the rig really has to back off.
  ASSERT_LT(kStandardRigDistance / a * 2.0f, 40.0f);
  EXPECT_NEAR(rig.distance(), a * 40.0f / 2.0f, 1e-3);
}

TEST_F(FieldSceneTest, TheRigPutsEveryCameraAtItsDistanceLookingAtItsPoint) {
  ASSERT_TRUE(world.Load());
  CameraTarget& rig = *world.field->GetCameraTarget();
  // An x rate of 1 gives a pitch of 89 degrees, and 0.5 on the other two axes is the middle of
  // their ranges, which is no turn at all.
  rig.SetRotationXRate(1.0f);
  rig.SetRotationYRate(0.5f);
  rig.SetRotationZRate(0.5f);
  world.w.host.Frame();
  const eng::Quaternion expected = eng::Quaternion::Euler(89.0f, 0.0f, 0.0f);
  // Comparing by angle avoids a false failure, as a quaternion and its negation describe the same
  // rotation.
  EXPECT_NEAR(eng::Quaternion::Angle(rig.actor().rotation, expected), 0.0f, 0.01f);
  EXPECT_NEAR(eng::Quaternion::Angle(rig.transform().rotation(), expected), 0.0f, 0.01f);
  eng::Camera& camera = *rig.camera();
  const float rad = 89.0f * eng::Mathf::Deg2Rad;
  const Vector3 at = camera.transform().position();
  EXPECT_NEAR(at.x, 0.0f, 1e-3);
  // The camera sits back from the look point against its view direction. At 89 degrees nearly the
  // whole distance goes into height and only its small cosine part into z.
  EXPECT_NEAR(at.y, kStandardRigDistance * std::sin(rad), 1e-2);
  EXPECT_NEAR(at.z, kStandardRigLookZ - kStandardRigDistance * std::cos(rad), 1e-2);
  const Vector3 forward = camera.transform().forward();
  const Vector3 toRig = (rig.transform().position() - at).normalized();
  // Both vectors have length 1, so a dot product of 1 means that the camera faces the rig exactly.
  EXPECT_NEAR(Vector3::Dot(forward, toRig), 1.0f, 1e-4);
}

// The direction's grey scale goes through the rig's filter controller on the field camera.
TEST_F(FieldSceneTest, TheRigsGreyScaleRunsTheFieldCamerasFilterOnlyWhileSet) {
  ASSERT_TRUE(world.Load());
  world.w.host.Frame();
  CameraTarget& rig = *world.field->GetCameraTarget();
  StoryBgImageEffectController* filter = rig.imageEffectController();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(&filter->sceneObject(), &rig.camera()->sceneObject());
  auto* effect = filter->GetComponent<StoryBgImageEffect>();
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(effect->imageEffect(), nullptr);
  EXPECT_FALSE(effect->enabled());
  // Setting the rate enables the effect at once, with no frame in between, and leaves the sepia
  // rate alone. Going back to 0 disables it and also clears the rate in the material.
  filter->set_grayScale(0.7f);
  EXPECT_TRUE(effect->enabled());
  EXPECT_FLOAT_EQ(effect->imageEffect()->GetFloat("grayscaleRate"), 0.7f);
  EXPECT_FLOAT_EQ(effect->imageEffect()->GetFloat("sepiaRate"), 0.0f);
  filter->set_grayScale(0.0f);
  EXPECT_FALSE(effect->enabled());
  EXPECT_FLOAT_EQ(effect->imageEffect()->GetFloat("grayscaleRate"), 0.0f);
}

TEST_F(FieldSceneTest, AnAvatarPlaceStartsFromItsAnchorAndMovesItByItsActor) {
  ASSERT_TRUE(world.Load());
  FieldAvatarFacade& own = *world.field->GetFieldAvatarFacade(false);
  eng::Transform& anchor = *own.avatarAnchor();
  const Vector3 start = anchor.position();
  // The actor must take over the anchor's place at the start, because each frame writes position
  // plus offset back to the anchor. An actor left at the origin would pull the avatar away from
  // its place.
  EXPECT_EQ(own.actor().position, start);
  EXPECT_NEAR(start.z, -3.9f, 1e-4);  // row 6 lies towards the camera's lower edge
  own.actor().position = start + Vector3(0, 2, 0);
  own.actor().offset = {0.5f, 0, 0};
  world.w.host.Frame();
  EXPECT_EQ(anchor.position(), start + Vector3(0.5f, 2, 0));
}

TEST_F(FieldSceneTest, TheFieldCameraDrawsTheBoard) {
  ASSERT_TRUE(world.Load());
  world.w.host.Frame();
  eng::render::RenderSystem& renderer = eng::render::Install();
  renderer.RenderCamera(*world.field->GetCamera());
  // The picture goes through encoding and decoding before it is examined, so a broken image fails
  // here with the decoder's message.
  const std::vector<unsigned char> png = eng::render::EncodePng(renderer.screen());
  std::string error;
  auto picture = eng::DecodeImage(png.data(), png.size(), "field", &error);
  ASSERT_NE(picture, nullptr) << error;
  // Packing red, green and blue into one number lets the set count distinct colours; alpha is left
  // out.
  std::set<uint32_t> colours;
  for (const eng::Color32& c : picture->pixels())
    colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
  EXPECT_GE(colours.size(), 4u);  // clear colour, ground, tiles, avatar places
}

// The flat screen cameras (orthographic, at the origin, in front of the field camera) draw nothing of the
// board: an upright unit figure standing at the board's middle would otherwise lie over every screen.
TEST_F(FieldSceneTest, TheScreenCamerasDrawNothingOfTheBoardOrItsFigures) {
  ASSERT_TRUE(world.Load());
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  auto figure = registry.Get(PathUtility::GetBattlePermanent(kStandInMinionImage));
  ASSERT_NE(figure, nullptr);
  eng::Instantiate(*figure, &world.anchor->transform());
  // An orthographic camera clearing to black makes every pixel that is not black count as
  // something drawn.
  eng::Camera& screen = eng::CreateObject("ScreenCamera").AddComponent<eng::Camera>();
  screen.orthographic = true;
  screen.clearFlags = eng::CameraClearFlags::SolidColor;
  screen.backgroundColor = eng::Color(0, 0, 0, 1);
  world.w.host.Frame();
  eng::render::RenderSystem& renderer = eng::render::Install();
  auto drawn = [&](int mask) {
    screen.cullingMask = mask;
    renderer.RenderCamera(screen);
    return std::count_if(renderer.screen().pixels.begin(), renderer.screen().pixels.end(),
                         [](const eng::Color32& c) { return c.r != 0 || c.g != 0 || c.b != 0; });
  };
  // Drawing all layers first proves that the figure is in view. Without this the zero for the
  // screen mask could simply mean an empty picture.
  EXPECT_GT(drawn(eng::physics::LayerMask::kEverything), 0) << "the figure stands in the flat camera's view";
  EXPECT_EQ(drawn(layouts::ScreenCameraCullingMask()), 0);
  // The opposite condition also has to hold: hiding the sprites from the screen cameras must not
  // take their layers out of the field camera's mask. Inactive sprites are included.
  for (auto* sprite : world.anchor->GetComponentsInChildren<eng::anim::SpriteRenderer>(true))
    EXPECT_NE(world.field->GetCamera()->cullingMask & (1 << sprite->sceneObject().layer), 0)
        << sprite->sceneObject().name() << " is still the field camera's";
}

// The stand-in unit reads as a figure, not a block: its picture is clear around a head over a body that widens
// to the feet (it was one colour throughout).
TEST_F(FieldSceneTest, TheStandInUnitIsAFigureWithAHeadOverItsBody) {
  ASSERT_TRUE(world.Load());
  auto figure = eng::Engine::Current().Service<eng::PrefabRegistry>().Get(PathUtility::GetBattlePermanent(kStandInMinionImage));
  ASSERT_NE(figure, nullptr);
  eng::SceneObject& unit = eng::Instantiate(*figure, &world.anchor->transform());
  const eng::Transform* picture = unit.transform().Find("Actor/Figure");
  ASSERT_NE(picture, nullptr);
  const auto* renderer = picture->sceneObject().GetComponent<eng::anim::SpriteRenderer>();
  // The chain is checked from left to right, so the texture is dereferenced below only if
  // renderer, sprite and texture all exist.
  ASSERT_TRUE(renderer && renderer->sprite && renderer->sprite->texture());
  const eng::Texture2D& t = *renderer->sprite->texture();
  // Fractions are scaled by size minus one, so 1.0 lands on the last pixel and not one beyond it.
  // On a picture 101 pixels wide, 0.15 reads column 15.
  const auto alpha = [&](float u, float v) {
    return t.GetPixel(static_cast<int>(u * (t.width() - 1)), static_cast<int>(v * (t.height() - 1))).a;
  };
  struct Spot {
    const char* what;
    float u, v;  // from the left, from the feet up
    bool opaque;
  };
  const Spot spots[] = {{"the feet's middle", 0.5f, 0.05f, true}, {"the body", 0.5f, 0.35f, true},
                        {"the head", 0.5f, 0.78f, true},          {"beside the head", 0.15f, 0.78f, false},
                        {"beside the neck", 0.2f, 0.62f, false},  {"a top corner", 0.0f, 0.99f, false}};
  for (const Spot& s : spots) EXPECT_EQ(alpha(s.u, s.v) > 0, s.opaque) << s.what;
}

// Every tile's highlight shows its own picture while its animator bool is on, and nothing once it is off.
TEST_F(FieldSceneTest, EachTileHighlightShowsItsPictureOnlyWhileRequested) {
  ASSERT_TRUE(world.Load());
  BattleTile& tile = *world.field->GetTile(2, 4);
  BattleTileAnimation& animation = *tile.animation();
  // A part counts as shown only if it exists, all its parents are active too, and there is a
  // sprite renderer in it. A missing path reads as not shown.
  auto shown = [&](const char* path) {
    eng::Transform* part = tile.transform().Find(path);
    return part && part->sceneObject().activeInHierarchy() &&
           part->sceneObject().GetComponentInChildren<eng::anim::SpriteRenderer>() != nullptr;
  };
  struct Case {
    const char* name;
    std::function<void()> request;
    const char* part;
  };
  const Case cases[] = {
      {"cursor", [&] { animation.OnPointer(); }, "Cursor"},
      {"own target", [&] { animation.SetAnimation(BattleTileAnimationType::SkillTarget, false); }, "YourColour/Target"},
      {"opponent's target", [&] { animation.SetAnimation(BattleTileAnimationType::SkillTarget, true); },
       "OpponentColour/Target"},
      {"selectable", [&] { animation.SetAnimation(BattleTileAnimationType::SelectTarget, false); },
       "YourColour/SelectTarget"},
      {"attack target", [&] { animation.SetAnimation(BattleTileAnimationType::AttackTarget, true); },
       "OpponentColour/AttackTarget"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A highlight lasts only as long as it is requested, so the request is repeated before each
    // frame. Several rounds give the animator time to reach its state.
    for (int i = 0; i < 3; ++i) {
      c.request();
      world.w.host.Frame();
    }
    EXPECT_TRUE(shown(c.part));
    // The parts for the two colours have separate paths, so this also catches a highlight that
    // appears in the wrong player's colour.
    for (const char* other : {"Cursor", "YourColour/Target", "OpponentColour/Target", "YourColour/SelectTarget",
                              "OpponentColour/AttackTarget"})
      if (std::string(other) != c.part) EXPECT_FALSE(shown(other)) << other;
    // Two frames without a request must be enough to hide the part, which also leaves the tile
    // clear for the next case.
    world.w.host.Frame();
    world.w.host.Frame();
    EXPECT_FALSE(shown(c.part)) << "the request was not renewed";
  }
}

// Pointer input goes through the gesture kit into the field: a drag pressed on a unit's tile reaches the unit,
// while the UI event system still never casts into the field.
TEST_F(FieldSceneTest, APointerDragOnAUnitsTileReachesTheUnitThroughTheFieldCamera) {
  ASSERT_TRUE(world.Load());
  eng::Camera* camera = world.field->GetCamera();
  BattleTile* tile = world.field->GetTile(2, 4);
  ASSERT_NE(tile, nullptr);
  DraggedUnit unit(FieldType::Minion, false, 1, MasterCard(7, "unit"), 2, 4);
  tile->SetFieldObject(&unit);
  auto* caster = camera->sceneObject().GetComponent<FieldRaycaster>();
  // A reference to the live list, not a copy, so the count at the end of the test sees the caster
  // disappear.
  const auto& layers = kit::gesture::GestureLayers::Current().raycasters();
  // The field's caster belongs to the gesture layers exactly once and must be absent from the
  // registry that serves the UI event system.
  EXPECT_EQ(std::count(layers.begin(), layers.end(), caster), 1);
  const auto& registered = eng::Engine::Current().Service<eng::ui::RaycasterRegistry>().raycasters();
  EXPECT_EQ(std::count(registered.begin(), registered.end(), caster), 0);

  const Vector3 at = camera->WorldToScreenPoint(tile->sceneObject().transform().position());
  eng::Vector2 p{at.x, at.y};
  eng::Input::Inject({eng::InputEvent::Type::PointerDown, 0, p, eng::KeyCode::None});
  world.w.host.Frame();
  // Each event gets a frame of its own. The five moves of 12 by 6 pixels end at an offset of (60,
  // 30), where the pointer is then released.
  for (int i = 1; i <= 5; ++i) {
    eng::Input::Inject({eng::InputEvent::Type::PointerMove, 0, {p.x + 12.0f * i, p.y + 6.0f * i}, eng::KeyCode::None});
    world.w.host.Frame();
  }
  eng::Input::Inject({eng::InputEvent::Type::PointerUp, 0, {p.x + 60.0f, p.y + 30.0f}, eng::KeyCode::None});
  world.w.host.Frame();
  // At least a start, a move and an end must arrive. The number of moves is left open, as some of
  // the movement may be used up before the drag is recognised.
  ASSERT_GE(unit.drags.size(), 3u);
  EXPECT_EQ(unit.drags.front(), "start");
  EXPECT_EQ(unit.drags.back(), "end");
  EXPECT_EQ(std::count(unit.drags.begin(), unit.drags.end(), "start"), 1);
  EXPECT_GE(std::count(unit.drags.begin(), unit.drags.end(), "move"), 1);

  // A press beside the board hits nothing of the field.
  unit.drags.clear();
  eng::Input::Inject({eng::InputEvent::Type::PointerDown, 0, {1, 1}, eng::KeyCode::None});
  world.w.host.Frame();
  // The pointer moves far enough to be a drag, so the empty list shows that the press found no
  // unit and not that the movement was too small.
  eng::Input::Inject({eng::InputEvent::Type::PointerMove, 0, {80, 80}, eng::KeyCode::None});
  world.w.host.Frame();
  eng::Input::Inject({eng::InputEvent::Type::PointerUp, 0, {80, 80}, eng::KeyCode::None});
  world.w.host.Frame();
  EXPECT_TRUE(unit.drags.empty());
  tile->SetFieldObject(nullptr);

  // The field going away takes its caster out of the gesture layers.
  world.field->Kill();
  world.w.host.Frames(3);
  // The caster pointer is only compared with the list entries here, not dereferenced, since its
  // camera went away with the field.
  EXPECT_EQ(std::count(layers.begin(), layers.end(), caster), 0);
}

TEST_F(FieldSceneTest, TheFieldWaitsInItsSetupUntilNothingElseIsLoading) {
  world.w.host.DelayLoads(2);
  world.field = MakeNode<BattleScene::Field>(*world.root, &world.anchor->transform());
  FieldInfo info;
  info.bgPath = StandardFieldPath();
  world.field->Setup(info, nullptr);
  // The longer delay is set after the field's Setup, so the prefab requested below is still
  // loading when the field's own loads are through.
  world.w.host.DelayLoads(40);
  NodeRef<NUIBehaviour> other = MakeNode<NUIBehaviour>(*world.root, &world.anchor->transform());
  ManagedPrefab<> slow(other.get(), false, nullptr);
  slow.LoadAsync(*other, PathUtility::GetEffectPath("g_eff_up"), nullptr);
  ASSERT_TRUE(world.w.host.RunUntil([&] { return world.field->state().IsState(1); }, 20));
  // Twenty more frames pass without the field leaving state 1, because the prefab is still on its
  // way.
  world.w.host.Frames(20);
  EXPECT_TRUE(world.field->state().IsState(1));
  EXPECT_FALSE(world.field->IsReady());
  ASSERT_TRUE(world.w.host.RunUntil([&] { return world.field->IsReady(); }, 40));
  // When the field reports ready the other load has to be complete already; this is the order the
  // test is about.
  EXPECT_TRUE(slow.IsLoadingDone());
  // No hub: a background tap is logged and notifies nobody.
  eng::Camera* camera = world.field->GetCamera();
  const eng::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
  TapAt({screen.x, screen.y});
  EXPECT_EQ(world.w.host.log().Count("OnTapField"), 1u);
  // The event system must use the very caster that sits on the field camera.
  EXPECT_EQ(FieldEventSystem::instance()->rayCaster(),
            camera->sceneObject().GetComponent<FieldRaycaster>());
  other->Kill();
}

}  // namespace
}  // namespace Vantor::Tests
