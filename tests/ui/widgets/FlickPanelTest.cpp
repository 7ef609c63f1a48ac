/*
 * Tests flick and drag recognition on a panel, from the small records that hold one sample or one
 * report up to whole strokes. The fixture sends pointer events straight to the panel and lets game
 * time pass before each of them, because speeds and accelerations are taken from the time between
 * samples. Its listeners collect starts, completions, drags and direction names. A flick starts on
 * a strong acceleration during the stroke and completes on release, provided it has not been
 * dropped on the way and the pointer has gone far enough since the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Raycaster.h"
#include "platform/testing/Host.h"
#include "ui/widgets/FlickPanelArgs.h"
#include "ui/widgets/UIFlickPanel.h"

namespace {

using eng::Vector2;
using Vantor::DragEventData;
using Vantor::DragPanelArgs;
using Vantor::FlickEventData;
using Vantor::FlickPanelArgs;
using Vantor::UIFlickPanel;

void ExpectVector(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(FlickPanelRecordsTest, DirectionsTakeTheDiagonalsUpAndDown) {
  struct Case {
    Vector2 direction;
    bool up, down, right, left;
  };
  // Up and down win a tie between the axes: (5, 5) is up, while (6, 5) is right because x is
  // strictly larger. The zero vector is a tie as well and counts as both up and down.
  const Case cases[] = {
      {{5, 5}, true, false, false, false},   {{5, -5}, false, true, false, false}, {{-5, 5}, true, false, false, false},
      {{-5, -5}, false, true, false, false}, {{6, 5}, false, false, true, false},  {{-6, 5}, false, false, false, true},
      {{0, 0}, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.direction.x << "," << c.direction.y);
    FlickPanelArgs args;
    args.direction = c.direction;
    EXPECT_EQ(args.IsUp(), c.up);
    EXPECT_EQ(args.IsDown(), c.down);
    EXPECT_EQ(args.IsRight(), c.right);
    EXPECT_EQ(args.IsLeft(), c.left);
  }
}

TEST(FlickPanelRecordsTest, SpeedsAndSetups) {
  FlickEventData still;
  still.movedDistance = {10, 0};
  ExpectVector(still.CalcSpeedVec(), {0, 0});  // no time: no speed, no acceleration
  ExpectVector(still.CalcAccelVec(), {0, 0});

  FlickEventData start, end;
  start.pos = {1, 1};
  end.pos = {7, 9};
  // Speed is the distance over the time: (30, -40) / 0.5 = (60, -80). Acceleration is the gain
  // over the original speed divided by the same time: (60 - 10, -80 - 20) / 0.5 = (100, -200).
  end.movedDistance = {30, -40};
  end.levelingTime = 0.5f;
  end.levelingOriginSpeedVector = {10, 20};
  ExpectVector(end.CalcSpeedVec(), {60, -80});
  ExpectVector(end.CalcAccelVec(), {100, -200});

  FlickPanelArgs flick;
  // The direction is the end position minus the start, (7 - 1, 9 - 1), while the speed comes from
  // the end sample. Its length is 100 for (60, -80), and the single axes are given without sign.
  flick.Setup(start, end);
  ExpectVector(flick.lastPosition, {7, 9});
  ExpectVector(flick.direction, {6, 8});
  EXPECT_FLOAT_EQ(flick.GetSpeed(), 100);
  EXPECT_FLOAT_EQ(flick.GetSpeedX(), 60);
  EXPECT_FLOAT_EQ(flick.GetSpeedY(), 80);

  DragEventData first, second;
  first.pos = {100, 100};  // not read
  second.pos = {4, 5};
  // (-3, 4) in 0.1 s is (-30, 40) units/s, which has the length 50 and an unsigned x part of 30.
  second.delta = {-3, 4};
  second.deltaTime = 0.1f;
  DragPanelArgs drag;
  drag.Setup(first, second);
  ExpectVector(drag.lastPosition, {4, 5});
  ExpectVector(drag.delta, {-3, 4});
  EXPECT_FLOAT_EQ(drag.GetSpeed(), 50);
  EXPECT_FLOAT_EQ(drag.GetSpeedX(), 30);
  // The same record is set up again, so the zero must replace the old speed and not merely avoid a
  // division.
  second.deltaTime = 0;
  drag.Setup(first, second);
  ExpectVector(drag.speedVec, {0, 0});
}

TEST(FlickPanelRecordsTest, TextForms) {
  // Vectors print with two decimals, single numbers without trailing zeros and flags as True or
  // False.
  FlickEventData sample;
  sample.pos = {1.5f, -2};
  sample.levelingTime = 0.25f;
  sample.time = 3;
  sample.isFlick = true;
  EXPECT_EQ(sample.ToString(),
            "[FlickEventData: levelingOriginSpeedVector=(0.00, 0.00), movedDistance=(0.00, 0.00), pos=(1.50, -2.00), "
            "levelingTime=0.25, deltaTime=0, time=3, isFlick=True]");
  FlickPanelArgs flick;
  flick.lastPosition = {1, 2};
  flick.direction = {3, 4};
  flick.speedVec = {5, 6};
  EXPECT_EQ(flick.ToString(),
            "[FlickPanelArgs: lastPosition=(1.00, 2.00), direction=(3.00, 4.00), speedVec=(5.00, 6.00)]");
  DragEventData drag;
  drag.delta = {0.5f, 0};
  drag.deltaTime = 0.1f;
  EXPECT_EQ(drag.ToString(),
            "[DragEventData: pos=(0.00, 0.00), delta=(0.50, 0.00), time=0, deltaTime=0.1, isDrag=False]");
  DragPanelArgs args;
  args.speedVec = {-1, 0};
  EXPECT_EQ(args.ToString(), "[DragPanelArgs: lastPosition=(0.00, 0.00), delta=(0.00, 0.00), speedVec=(-1.00, 0.00)]");
}

class FlickPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SceneObject& object = eng::CreateObject("Panel");
    object.ConvertToRectTransform();
    panel = &object.AddComponent<UIFlickPanel>();
    panel->onFlickStart.AddListener([this](const FlickPanelArgs& a) { starts.push_back(a); });
    panel->onFlickComplete.AddListener([this](const FlickPanelArgs& a) { completes.push_back(a); });
    panel->onDrag.AddListener([this](const DragPanelArgs& a) { drags.push_back(a); });
    panel->onFlickRight.AddListener([this] { directions.push_back("right"); });
    panel->onFlickLeft.AddListener([this] { directions.push_back("left"); });
    panel->onFlickUp.AddListener([this] { directions.push_back("up"); });
    panel->onFlickDown.AddListener([this] { directions.push_back("down"); });
  }

  // Overlay space: the panel's local point is the screen point. Each sample comes `dt` seconds of game time
  // after the previous one.
  void Press(Vector2 p) {
    // A frame passes before the press too, so a second stroke in one test does not share its time
    // with the last sample of the first.
    host.Frame(0.05);
    pointer.position = p;
    // Keep this order: the potential drag comes before the begin, as it does when an event system
    // delivers a real stroke.
    panel->OnInitializePotentialDrag(pointer);
    panel->OnBeginDrag(pointer);
  }
  void Move(Vector2 p, double dt = 0.05) {
    host.Frame(dt);
    pointer.position = p;
    panel->OnDrag(pointer);
  }
  void Release(Vector2 p, double dt = 0.05) {
    host.Frame(dt);
    pointer.position = p;
    panel->OnEndDrag(pointer);
  }
  // Six slow steps of 2 units (40 units/s), then one of 300 units: the acceleration over the window passes
  // 3000 units/s² at the fast step. The flick starts at (312, 0).
  void SlowThenFast() {
    Press({0, 0});
    // 2 units per 0.05 s is 40 units/s, and the 300 units of the last step make 6000.
    for (int i = 1; i <= 6; ++i) Move({2.0f * i, 0});
    Move({312, 0});
  }

  eng::testing::Host host;
  UIFlickPanel* panel = nullptr;
  eng::ui::PointerEventData pointer;
  std::vector<FlickPanelArgs> starts, completes;
  std::vector<DragPanelArgs> drags;
  std::vector<std::string> directions;
};

TEST_F(FlickPanelTest, ASlowDragNeverStartsAFlick) {
  Press({0, 0});
  // The pace never changes, and the release at 26 continues it by one more step of 2. Press,
  // twelve moves and release make 14 samples, the first two of which write no line.
  for (int i = 1; i <= 12; ++i) Move({2.0f * i, 0});
  Release({26, 0});
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(completes.empty());
  EXPECT_TRUE(directions.empty());
  // Each step from the third sample on writes its measures.
  EXPECT_EQ(host.log().Count("Speed:", eng::LogType::Log), 12u);
}

TEST_F(FlickPanelTest, AnAccelerationOverTheThresholdStartsOneFlickRunningForwards) {
  SlowThenFast();
  ASSERT_EQ(starts.size(), 1u);
  // From the oldest sample of the window (4, 0) to the newest.
  ExpectVector(starts[0].lastPosition, {312, 0});
  // 312 - 4 = 308. The window spans six samples, at 4, 6, 8, 10, 12 and 312, so the press at 0 has
  // already left it.
  ExpectVector(starts[0].direction, {308, 0});
  EXPECT_TRUE(starts[0].IsRight());
  EXPECT_TRUE(panel->flickStart().isFlick);
  ExpectVector(panel->flickStart().pos, {312, 0});

  // The pointer stays fast, so the active flick is kept and the same stroke must not start
  // another.
  Move({612, 0});
  Move({912, 0});
  EXPECT_EQ(starts.size(), 1u);  // not again while it stays active
}

TEST_F(FlickPanelTest, ReleaseDistanceAndDirection) {
  struct Case {
    const char* name;
    Vector2 offset;         // from where the flick started
    const char* direction;  // nullptr: no completion
  };
  // Offsets count from the point where the flick started, not from the press: "back" ends at 292,
  // far right of the press, and is still left. The distance has to exceed 10, so exactly 10 gives
  // nothing, and (8, 8) passes with a length of about 11.3.
  const Case cases[] = {
      {"exactly the least distance", {10, 0}, nullptr},
      {"past it", {10.5f, 0}, "right"},
      {"back", {-20, 0}, "left"},
      {"the diagonal is up", {8, 8}, "up"},
      {"down", {0, -20}, "down"},
      {"the lower diagonal is down", {8, -8}, "down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one panel and one set of lists. Emptying them and pressing anew separates
    // the strokes.
    starts.clear();
    completes.clear();
    directions.clear();
    SlowThenFast();
    ASSERT_EQ(starts.size(), 1u);
    Release(Vector2(312, 0) + c.offset);
    if (!c.direction) {
      EXPECT_TRUE(completes.empty());
      EXPECT_TRUE(directions.empty());
      continue;
    }
    ASSERT_EQ(completes.size(), 1u);
    ExpectVector(completes[0].direction, c.offset);
    ExpectVector(completes[0].lastPosition, Vector2(312, 0) + c.offset);
    EXPECT_EQ(directions, std::vector<std::string>{c.direction});
  }
}

TEST_F(FlickPanelTest, OnlyABoundDirectionEventIsRaised) {
  // This takes away the fixture's own listener for right. The release is 20 units to the right of
  // the start, enough to complete.
  panel->onFlickRight.RemoveAllListeners();
  SlowThenFast();
  Release({332, 0});
  EXPECT_EQ(completes.size(), 1u);
  EXPECT_TRUE(directions.empty());  // right matched but is not bound; nothing else matches
}

TEST_F(FlickPanelTest, ASpeedBelowTheDefeatSpeedDropsTheFlick) {
  SlowThenFast();
  ASSERT_TRUE(panel->flickStart().isFlick);
  // After four still samples the window holds 12 and five times 312, so the jump of 300 is still
  // in it. The fifth pushes the 12 out.
  for (int i = 0; i < 4; ++i) Move({312, 0});  // slowing down, but the window still holds the fast step
  EXPECT_TRUE(panel->flickStart().isFlick);
  Move({312, 0});  // the window is still: dropped
  EXPECT_FALSE(panel->flickStart().isFlick);
  // Held until the window's speeds are all zero, then a release that would complete an active flick.
  for (int i = 0; i < 7; ++i) Move({312, 0});
  // 332 is 20 units past the start and would complete as right if the flick were still active.
  Release({332, 0});
  EXPECT_TRUE(completes.empty());
  EXPECT_TRUE(directions.empty());
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(FlickPanelTest, AGapResetsTheFlickAndTheStrokeCanFlickAgain) {
  SlowThenFast();
  ASSERT_TRUE(panel->flickStart().isFlick);
  // The pointer has moved on by 8 units, so it is the 0.25 s since the last sample that resets the
  // flick, not a lack of movement.
  Move({320, 0}, 0.25);  // held still for more than 0.2 s
  EXPECT_FALSE(panel->flickStart().isFlick);
  // 88 units from the old start, yet nothing completes, as a reset flick is not revived by
  // distance.
  Release({400, 0});
  EXPECT_TRUE(completes.empty());

  // A stroke with a gap: once the zeroed sample has been pushed out, it can flick again.
  starts.clear();
  SlowThenFast();
  Move({314, 0}, 0.25);
  // Seven still samples are more than the six of the window, so nothing from before the gap is
  // left when the slow steps begin.
  for (int i = 0; i < 7; ++i) Move({314, 0});
  for (int i = 1; i <= 6; ++i) Move({314.0f + 2.0f * i, 0});
  EXPECT_EQ(starts.size(), 1u);
  // The slow steps ended at 326, so this is again a jump of 300 units, and the second flick starts
  // here.
  Move({626, 0});
  EXPECT_EQ(starts.size(), 2u);
  Release({640, 0});
  ASSERT_EQ(completes.size(), 1u);
  // Measured from the second start: 640 - 626 = 14, above the least distance of 10.
  ExpectVector(completes[0].direction, {14, 0});
}

TEST_F(FlickPanelTest, DragReports) {
  Press({0, 0});
  ASSERT_EQ(drags.size(), 1u);  // the press: all zero
  ExpectVector(drags[0].lastPosition, {0, 0});
  ExpectVector(drags[0].delta, {0, 0});
  ExpectVector(drags[0].speedVec, {0, 0});
  Move({3, 4});
  ASSERT_EQ(drags.size(), 2u);  // one sample: still zero
  ExpectVector(drags[1].lastPosition, {0, 0});
  // From (3, 4) to (9, 12) is (6, 8), a length of 10; in 0.05 s that makes 200 units/s.
  Move({9, 12}, 0.05);
  ASSERT_EQ(drags.size(), 3u);
  ExpectVector(drags[2].lastPosition, {9, 12});
  ExpectVector(drags[2].delta, {6, 8});
  EXPECT_NEAR(drags[2].GetSpeed(), 200, 0.1f);
  Release({9, 12});
  EXPECT_EQ(drags.size(), 3u);  // a release reports no drag

  // A new press starts over with an all-zero report.
  Press({50, 50});
  // The count goes on from 3, since the fixture's list is not emptied by a press; it is the
  // panel's own record that starts over.
  ASSERT_EQ(drags.size(), 4u);
  ExpectVector(drags[3].lastPosition, {0, 0});
  ExpectVector(drags[3].speedVec, {0, 0});
}

TEST_F(FlickPanelTest, CursorRecord) {
  UIFlickPanel::EventData a(panel->viewRect()), b(panel->viewRect());
  EXPECT_EQ(a.CompareTo(b), 0);
  pointer.position = {3, 4};
  a.Setup(pointer);
  // The second Setup moves the current point to the previous one, so the delta is (7.9 - 3, 1 -
  // 4).
  pointer.position = {7.9f, 1};
  a.Setup(pointer);
  ExpectVector(a.GetDelta(), {4.9f, -3});
  EXPECT_EQ(a.ToString(), "Pre:(3.00, 4.00) Cur:(7.90, 1.00) Delta(4.90, -3.00)");
  // The result is a whole number and the same both ways round, so it tells equal from different
  // but not which record is greater.
  EXPECT_EQ(a.CompareTo(b), 7);
  EXPECT_EQ(b.CompareTo(a), 7);
  // Init clears the points, which makes the record equal to the untouched one again.
  a.Init();
  EXPECT_EQ(a.CompareTo(b), 0);
}

}  // namespace
