/*
 * Checks that a BaseTimeControl turns an outside time into a position in its tween sequence. The
 * first SetTime builds the sequence and later calls seek in it, either directly from a test or
 * through a timeline's control clip. The sequence does not advance with the frames.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/tween/TransformTweens.h"
#include "ui/animation/BaseTimeControl.h"

namespace {

using namespace Vantor;
using window_test::WindowFixture;

// Moves its target from x 0 to x 100 over 2 s and counts the builds and completions.
class SlideTimeControl : public eng::ComponentT<SlideTimeControl, BaseTimeControl> {
 public:
  eng::Ref<eng::Transform> target;
  int builds = 0;
  int completions = 0;
  void SetupAction() override {
    ++builds;
    // Called before anything is appended: on a rebuild it rewinds and kills the old sequence and
    // supplies the one filled below.
    InitSequence();
    m_Sequence->Append(tw::MoveX(target, 100, 2, true).SetEase(tw::Ease::Linear));
    m_Sequence->OnComplete([this] { ++completions; });
  }
  void Rebuild() { SetupAction(); }
};

struct TimeControlTest : WindowFixture {
  eng::SceneObject& moved = eng::CreateObject("Moved");
  SlideTimeControl& control = eng::CreateObject("Control").AddComponent<SlideTimeControl>();
  void SetUp() override {
    WindowFixture::SetUp();
    control.target = &moved.transform();
  }
  float X() const { return moved.transform().localPosition().x; }
};

TEST_F(TimeControlTest, FirstSetTimeBuildsWithoutMovingThenLaterOnesSeekWithoutCallbacks) {
  control.SetTime(1.5);
  EXPECT_EQ(control.builds, 1);
  EXPECT_FLOAT_EQ(X(), 0);
  control.SetTime(1.5);
  // The same time as before now moves the target, since the sequence exists: 100 * 1.5 / 2 = 75.
  EXPECT_FLOAT_EQ(X(), 75);
  control.SetTime(0.5);  // back
  EXPECT_FLOAT_EQ(X(), 25);
  control.SetTime(2.0);
  EXPECT_FLOAT_EQ(X(), 100);
  // Seeking to the very end at 2.0 does not count as completing.
  EXPECT_EQ(control.completions, 0);
  EXPECT_EQ(control.builds, 1);

  // It never plays by itself.
  host.Frames(30);
  EXPECT_FLOAT_EQ(X(), 100);
  control.SetTime(1.0);
  EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(TimeControlTest, RebuildingRewindsTheOldSequenceToItsStartBeforeKillingIt) {
  control.SetTime(0);
  control.SetTime(2.0);
  ASSERT_FLOAT_EQ(X(), 100);
  tw::Sequence old = *control.sequence();
  control.Rebuild();
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(old.IsActive());
  control.SetTime(1.0);
  // Shows why the rewind matters: a new tween starting from the old end at 100 would have no
  // distance to cover and would stay there instead of reaching 50.
  EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(TimeControlTest, AControlClipDrivesItThroughTheTimeline) {
  auto asset = eng::anim::TimelineAsset::Create("cut");
  asset->AddTrack<eng::anim::ControlTrack>("control").AddClip(1.0, 2.0, control);
  auto& player = eng::CreateObject("Director").AddComponent<eng::anim::TimelinePlayer>();
  player.playOnAwake = false;
  player.SetAsset(asset);
  // Two evaluations are needed because the first merely builds. The clip starts at 1.0, so player
  // time 2.0 is 1.0 inside it, halfway along the 2 s slide.
  for (double t : {1.5, 2.0}) {
    player.SetTime(t);
    player.Evaluate();
  }
  EXPECT_EQ(control.builds, 1);
  EXPECT_FLOAT_EQ(X(), 50);
}

}  // namespace
