/*
 * Runs transform tweens on a simulated engine and checks where they pass and where they end. A
 * test builds its tweens, steps the host frame by frame and reads the transforms back. Movements
 * that return to their start, such as punches and shakes, are judged by extremes collected on each
 * frame, because the end value alone would not show that anything moved. Time comes only from the
 * frames: at 64 per second, 16 are a quarter second, and 40 outlast a tween of 0.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/testing/Host.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

namespace {

using eng::Vector3;

class TransformTweensTest : public ::testing::Test {
 protected:
  // A step of 1/64 s is exact in binary floating point, so frame times add up without rounding
  // error and the checks at a quarter or half of a tween hit that moment.
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  eng::Transform& Make(const std::string& name, eng::Transform* parent = nullptr) {
    return eng::CreateObject(name, parent).transform();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTweensTest, FullTurnsRunToTheGivenAnglesAndShortestTakesTheShortWay) {
  eng::Transform& full = Make("full");
  eng::Transform& shortest = Make("shortest");
  eng::Transform& wrap = Make("wrap");
  wrap.SetLocalEulerAngles({0, 0, 350});
  // Linear easing makes the angle follow time, so the expected angles can be read straight from
  // the frame count.
  tw::Rotate(&full, {0, 0, 720}, 1, tw::RotateMode::FullTurns).SetEase(tw::Ease::Linear);
  tw::Rotate(&shortest, {0, 0, 720}, 1, tw::RotateMode::Shortest).SetEase(tw::Ease::Linear);
  tw::Rotate(&wrap, {0, 0, 10}, 1, tw::RotateMode::Shortest).SetEase(tw::Ease::Linear);
  host.Frames(16);  // a quarter: full turns at 180, shortest does not move, 350 -> 10 goes up through 355
  EXPECT_NEAR(full.eulerAngles().z, 180, 1e-3);
  EXPECT_NEAR(shortest.eulerAngles().z, 0, 1e-3);
  EXPECT_NEAR(wrap.eulerAngles().z, 355, 1e-3);
  host.Frames(16);
  EXPECT_NEAR(full.eulerAngles().z, 0, 1e-3);  // a whole turn
  // Halfway from 350 to 370 is 360, which reads back as 0.
  EXPECT_NEAR(wrap.eulerAngles().z, 0, 1e-3);
}

TEST_F(TransformTweensTest, RotateWorldOrLocal) {
  eng::Transform& parent = Make("parent");
  parent.SetEulerAngles({0, 0, 90});
  eng::Transform& world = Make("world", &parent);
  eng::Transform& local = Make("local", &parent);
  tw::Rotate(&world, {0, 0, 180}, 0.25f, tw::RotateMode::Shortest);
  // The last argument makes the target local. Under a parent turned by 90, a world target of 180
  // leaves a local angle of 90, while a local target of 180 gives 270 in the world.
  tw::Rotate(&local, {0, 0, 180}, 0.25f, tw::RotateMode::Shortest, true);
  host.Frames(16);
  EXPECT_NEAR(world.eulerAngles().z, 180, 1e-3);
  EXPECT_NEAR(world.localEulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(local.localEulerAngles().z, 180, 1e-3);
  EXPECT_NEAR(local.eulerAngles().z, 270, 1e-3);
}

TEST_F(TransformTweensTest, HelpersEndWhereTheyShould) {
  eng::Transform& mover = Make("mover");
  eng::Transform& jumper = Make("jumper");
  eng::Transform& puncher = Make("puncher");
  eng::Transform& shaker = Make("shaker");
  eng::SceneObject& ui = eng::CreateObject("ui", nullptr, true);
  shaker.SetLocalPosition({1, 2, 3});
  tw::Move(&mover, {4, 0, 0}, 0.5f);
  // Overlaps with Move, which drives y toward 0 over the same half second. The end {4, 3, 0} needs
  // this tween, created second, to have the last word on y.
  tw::MoveY(&mover, 3, 0.5f);
  tw::Scale(&mover, {2, 2, 2}, 0.5f);
  tw::AnchorPos(ui.rectTransform(), {10, 20}, 0.5f);
  // Linear easing puts the top of the single jump at half time, so the peak can be compared with
  // the height of 2.
  tw::Jump(&jumper, {4, 0, 0}, 2, 1, 0.5f).SetEase(tw::Ease::Linear);
  tw::PunchScale(&puncher, {1, 1, 1}, 0.5f, 10, 1);
  tw::ShakePosition(&shaker, 0.5f, 1, 10, 90);
  float jumpPeak = 0, punchPeak = 0, shakeFar = 0;
  for (int i = 0; i < 40; ++i) {
    host.Frame();
    jumpPeak = std::max(jumpPeak, jumper.position().y);
    punchPeak = std::max(punchPeak, puncher.localScale().x);
    shakeFar = std::max(shakeFar, (shaker.localPosition() - Vector3{1, 2, 3}).magnitude());
    // Checked on every frame: a shake given one number as its strength leaves z untouched.
    EXPECT_EQ(shaker.localPosition().z, 3);
  }
  ExpectNear(mover.position(), {4, 3, 0});
  ExpectNear(mover.localScale(), {2, 2, 2});
  EXPECT_EQ(ui.rectTransform()->anchoredPosition(), (eng::Vector2{10, 20}));
  ExpectNear(jumper.position(), {4, 0, 0});
  EXPECT_NEAR(jumpPeak, 2, 0.05);
  ExpectNear(puncher.localScale(), {1, 1, 1});
  // The punch adds up to 1 to a scale of 1, so passing 1.5 proves a real swing.
  EXPECT_GT(punchPeak, 1.5f);
  ExpectNear(shaker.localPosition(), {1, 2, 3});
  EXPECT_GT(shakeFar, 0.3f);
  // The strength of 1 limits the whole distance from the start, not each axis on its own.
  EXPECT_LE(shakeFar, 1.0f + 1e-4f);
}

TEST_F(TransformTweensTest, ScaleXLeavesTheOtherAxesAndPunchPositionSwingsBackToItsStart) {
  eng::Transform& card = Make("card");
  card.SetLocalScale({1, 1, 1});
  tw::ScaleX(&card, 0, 0.25f).SetEase(tw::Ease::Linear);
  // Eight frames are half of the 0.25 s, so x is about halfway from 1 to 0.
  host.Frames(8);
  EXPECT_NEAR(card.localScale().x, 0.5f, 0.1f);
  card.SetLocalScale({card.localScale().x, 2, 3});  // y and z changed meanwhile stay
  host.Frames(20);
  ExpectNear(card.localScale(), {0, 2, 3});

  eng::Transform& parent = Make("parent");
  // The offset parent tells local from world position: x has to stay at the local 1, not near 101.
  parent.SetPosition({100, 0, 0});
  eng::Transform& plate = Make("plate", &parent);
  plate.SetLocalPosition({1, 2, 3});
  tw::PunchPosition(&plate, {0, 10, 0}, 0.5f, 10, 0.5f);
  // Both extremes begin at the plate's resting y of 2, so they change only if it moves.
  float peak = 2, low = 2;
  for (int i = 0; i < 40; ++i) {
    host.Frame();
    peak = std::max(peak, plate.localPosition().y);
    low = std::min(low, plate.localPosition().y);
    EXPECT_NEAR(plate.localPosition().x, 1, 1e-4f);
  }
  // A full swing would reach 2 + 10 = 12; above 8 is enough to show the direction and the size.
  EXPECT_GT(peak, 8.0f);
  EXPECT_LT(low, 2.0f);
  EXPECT_GT(low, 2.0f - 5.0f - 1e-3f);  // elasticity halves the swing back
  ExpectNear(plate.localPosition(), {1, 2, 3});
}

TEST_F(TransformTweensTest, AnchorJumpArcsTheAnchoredPositionAndLoopsBackToItsStart) {
  eng::SceneObject& ui = eng::CreateObject("cursor", nullptr, true);
  eng::RectTransform& rect = *ui.rectTransform();
  rect.SetAnchoredPosition({0, 0});
  // Start and target are the same point, so only the arc moves the rect and a restart causes no
  // jump.
  tw::Tween loop = tw::AnchorJump(&rect, {0, 0}, 25, 1, 0.5f);
  // With -1 the tween loops without end, so the test has to kill it itself.
  loop.SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Restart);
  float peak = 0;
  float lowest = 0;
  for (int i = 0; i < 64; ++i) {  // two loops
    host.Frame();
    peak = std::max(peak, rect.anchoredPosition().y);
    lowest = std::min(lowest, rect.anchoredPosition().y);
    EXPECT_EQ(rect.anchoredPosition().x, 0);
  }
  EXPECT_NEAR(peak, 25, 0.2);
  EXPECT_GE(lowest, 0);
  EXPECT_NEAR(rect.anchoredPosition().y, 0, 0.5);  // a loop boundary
  EXPECT_TRUE(loop.IsPlaying());

  // Without this the endless loop would go on writing the same anchored position as the next
  // tween.
  loop.Kill();
  rect.SetAnchoredPosition({0, 0});
  tw::AnchorJump(&rect, {8, 4}, 10, 2, 0.5f).SetEase(tw::Ease::Linear);
  host.Frames(40);
  EXPECT_EQ(rect.anchoredPosition(), (eng::Vector2{8, 4}));
}

TEST_F(TransformTweensTest, ShakesDrawFromTheEngineRandomWhenBuilt) {
  eng::Transform& a = Make("a");
  eng::Transform& b = Make("b");
  eng::Random::InitState(7);
  tw::ShakePosition(&a, 0.5f, 1, 10, 90);
  for (int i = 0; i < 5; ++i) eng::Random::value();  // later draws do not change a built shake
  // The same seed gives b the draws that a was built from, so both have to follow one path.
  eng::Random::InitState(7);
  tw::ShakePosition(&b, 0.5f, 1, 10, 90);
  bool differed = false;
  for (int i = 0; i < 32; ++i) {
    host.Frame();
    EXPECT_EQ(a.localPosition(), b.localPosition());
    // Disturbs the generator between frames; a shake that drew while running would drift away from
    // its twin.
    eng::Random::value();
  }
  // Different seeds have to give different paths. Without this part, a shake that ignored the
  // generator would pass the checks above.
  eng::Random::InitState(8);
  eng::Transform& c = Make("c");
  tw::ShakePosition(&c, 0.5f, 1, 10, 90);
  eng::Transform& d = Make("d");
  eng::Random::InitState(9);
  tw::ShakePosition(&d, 0.5f, 1, 10, 90);
  for (int i = 0; i < 8; ++i) {
    host.Frame();
    differed = differed || !(c.localPosition() == d.localPosition());
  }
  EXPECT_TRUE(differed);
}

TEST_F(TransformTweensTest, AVectorShakeMovesOnlyTheAxesItHasStrengthOnAndEndsWhereItBegan) {
  struct Case {
    Vector3 strength;
    bool x, y, z;  // whether that axis must move
  };
  // The cases cover all axes, x alone, and y with z, so strength on one axis cannot leak into
  // another unnoticed.
  const Case cases[] = {{{0.8f, 0.8f, 0.8f}, true, true, true}, {{0.6f, 0, 0}, true, false, false},
                        {{0, 0.5f, 0.5f}, false, true, true}};
  for (const Case& c : cases) {
    eng::Transform& shaker = Make("shaker");
    shaker.SetLocalPosition({1, 2, 3});
    tw::ShakePosition(&shaker, 0.5f, c.strength, 20, 90);
    Vector3 far{};
    for (int i = 0; i < 40; ++i) {
      host.Frame();
      const Vector3 d = shaker.localPosition() - Vector3{1, 2, 3};
      // Keeps the largest distance seen on each axis, whichever way it moved.
      far = {std::max(far.x, std::fabs(d.x)), std::max(far.y, std::fabs(d.y)), std::max(far.z, std::fabs(d.z))};
    }
    EXPECT_EQ(far.x > 0.05f, c.x) << far.x;
    EXPECT_EQ(far.y > 0.05f, c.y) << far.y;
    EXPECT_EQ(far.z > 0.05f, c.z) << far.z;
    // The 0.05 threshold above would let a slight movement pass, so axes without strength are also
    // required to stay at exactly 0.
    if (!c.y) {
      EXPECT_EQ(far.y, 0.0f);
    }
    if (!c.z) {
      EXPECT_EQ(far.z, 0.0f);
    }
    EXPECT_LE(far.x, c.strength.x + 1e-4f);
    EXPECT_LE(far.y, c.strength.y + 1e-4f);
    EXPECT_LE(far.z, c.strength.z + 1e-4f);
    ExpectNear(shaker.localPosition(), {1, 2, 3});
  }
}

TEST_F(TransformTweensTest, AShakeOverGetAndSetShakesAroundTheValueItReadAtTheStart) {
  Vector3 value{0, 0, 0};
  Vector3 far{};
  int sets = 0;
  // The getter gives 5 while value starts at 0, so the result shows that the shake centres on what
  // it read, not on the variable it writes.
  tw::Shake([] { return Vector3{5, 5, 5}; },
            [&](Vector3 v) {
              ++sets;
              value = v;
              const Vector3 d = v - Vector3{5, 5, 5};
              far = {std::max(far.x, std::fabs(d.x)), std::max(far.y, std::fabs(d.y)), std::max(far.z, std::fabs(d.z))};
            },
            0.5f, {0.4f, 0.4f, 0}, 10, 90);
  host.Frames(40);
  // Half a second holds about 32 frames, so more than 10 calls shows that the setter runs
  // throughout and not just at the end.
  EXPECT_GT(sets, 10);
  EXPECT_GT(far.x, 0.05f);
  EXPECT_GT(far.y, 0.05f);
  EXPECT_EQ(far.z, 0.0f);
  ExpectNear(value, {5, 5, 5});
}

TEST_F(TransformTweensTest, SnappingSetsWholeUnitsOnEveryStep) {
  eng::Transform& mover = Make("mover");
  eng::Transform& shaker = Make("shaker");
  // The target is not whole on purpose: 10.4, -3.6 and 0.2 round to the final {10, -4, 0}.
  tw::Move(&mover, {10.4f, -3.6f, 0.2f}, 0.5f).SetSnapping();
  // The last argument turns on snapping for the shake, which has to hold for each offset as well
  // as for the end.
  tw::ShakePosition(&shaker, 0.5f, {3, 3, 3}, 10, 90, true);
  auto whole = [](Vector3 v) { return v.x == std::round(v.x) && v.y == std::round(v.y) && v.z == std::round(v.z); };
  for (int i = 0; i < 40; ++i) {
    host.Frame();
    EXPECT_TRUE(whole(mover.position()));
    EXPECT_TRUE(whole(shaker.localPosition()));
  }
  EXPECT_EQ(mover.position(), (Vector3{10, -4, 0}));
}

TEST_F(TransformTweensTest, DestroyedTargetKillsItsTweenQuietly) {
  eng::SceneObject& obj = eng::CreateObject("target");
  eng::SceneObject& other = eng::CreateObject("other");
  int completed = 0, killed = 0, seqCompleted = 0;
  // The callbacks capture the counters by reference, so the counters have to live as long as the
  // tween can still call them.
  tw::Tween t = tw::Move(&obj.transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  // Inside a sequence the tween of the lost target is skipped and the rest goes on.
  tw::NewSequence()
      .Append(tw::Move(&obj.transform(), {0, 10, 0}, 0.5f))
      .Join(tw::Move(&other.transform(), {0, 5, 0}, 0.5f))
      .OnComplete([&] { ++seqCompleted; });
  // After 0.125 s both tweens on the object are still under way, so it is destroyed in mid-flight.
  host.Frames(8);
  eng::Destroy(obj);
  // One more second runs past the planned end of the 1 s move, so a completion that came by
  // mistake would be counted.
  host.Frames(64);
  EXPECT_EQ(completed, 0);
  // The loss of the target counts as a kill and not as a completion, and it is reported just once.
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(seqCompleted, 1);
  ExpectNear(other.transform().position(), {0, 5, 0});
  EXPECT_EQ(host.log().Count("", eng::LogType::Exception), 0u);
}

}  // namespace
