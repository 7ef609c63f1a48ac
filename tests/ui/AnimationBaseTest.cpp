#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"
#include "support/FixtureView.h"
#include "support/TraceRecorder.h"
#include "ui/animation/AnimationBase.h"

namespace {

using test_support::FrameAnimation;
using test_support::TraceRecorder;
using Vantor::AnimationBase;
using State = AnimationBase::State;
using WaitMode = AnimationBase::WaitMode;

struct AnimationTest : ::testing::Test {
  eng::testing::Host host;
  TraceRecorder trace;
  eng::SceneObject& object = eng::CreateObject("Anim");
  FrameAnimation& anim = object.AddComponent<FrameAnimation>();

  void SetUp() override {
    tw::settings().autoPlay = false;
    anim.trace = &trace;
    trace.Start();
  }
  // Frames until the component rests, each frame's IsPlaying recorded after it.
  std::vector<bool> PlayingPerFrame(int frames) {
    std::vector<bool> out;
    for (int i = 0; i < frames; ++i) {
      host.Frame();
      out.push_back(anim.IsPlaying());
    }
    return out;
  }
};

TEST_F(AnimationTest, TwoPhasesStartedInOneFramePlayInOrderOneFrameApart) {
  anim.inFrames = 2;
  anim.outFrames = 1;
  anim.In([this] { trace.Mark("in callback"); });
  anim.Out([this] { trace.Mark("out callback"); });
  EXPECT_EQ(anim.queuedCount(), 2);
  EXPECT_TRUE(anim.IsPlaying());

  // Frame 1 starts "in", which ends in the tween pass of frame 3; frame 4 sees it ended and goes PLAY,
  // frame 5 starts "out", which ends in frame 6.
  std::vector<bool> playing = PlayingPerFrame(7);
  EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, true, false, false}));
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"3:in done", "3:in callback", "6:out done", "6:out callback"}));
  EXPECT_EQ(anim.state(), State::IDLE);
}

TEST_F(AnimationTest, NoWaitEntryLetsTheQueueMoveOnWhileItRuns) {
  tw::Sequence longRun = tw::NewSequence();
  longRun.AppendInterval(FrameAnimation::SecondsFor(10));
  bool longDone = false;
  longRun.OnComplete([&] { longDone = true; });
  anim.Enqueue(longRun, WaitMode::NO_WAIT);
  anim.Play(true);  // queues the base's empty Play entry behind it

  std::vector<bool> playing = PlayingPerFrame(4);
  // Frame 1 starts the NO_WAIT entry, frame 2 takes the next one at once, frame 3 rests: the long one
  // still runs.
  EXPECT_EQ(playing, (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(longDone);
  EXPECT_TRUE(longRun.IsPlaying());
}

TEST_F(AnimationTest, StopKeepsTheRunningEntryAndDropsTheWaitingOnesWithoutTheirCallbacks) {
  anim.inFrames = 3;
  anim.In([this] { trace.Mark("in callback"); });
  anim.Out([this] { trace.Mark("out callback"); });
  anim.Hide([this] { trace.Mark("hide callback"); });
  host.Frame();  // "in" is running
  anim.Stop();
  EXPECT_EQ(anim.queuedCount(), 0);
  EXPECT_TRUE(anim.IsPlaying());
  host.Frames(6);
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"4:in done", "4:in callback"}));
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(AnimationTest, StopRightAfterAPhaseStartsLeavesNothingToPlayAndRests) {
  anim.In([this] { trace.Mark("in callback"); });
  anim.Stop();
  EXPECT_EQ(anim.state(), State::PLAY);
  host.Frame();
  EXPECT_EQ(anim.state(), State::IDLE);
  EXPECT_FALSE(anim.IsPlaying());
  host.Frames(2);
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(AnimationTest, InactiveObjectIsNotSteppedUntilActiveAgain) {
  object.SetActive(false);
  anim.In([this] { trace.Mark("in callback"); });
  host.Frames(5);
  EXPECT_TRUE(anim.IsPlaying());
  EXPECT_EQ(anim.queuedCount(), 1);
  EXPECT_TRUE(trace.lines().empty());

  object.SetActive(true);
  host.Frames(3);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"7:in done", "7:in callback"}));
}

TEST_F(AnimationTest, PlayWithoutForceStartsOnlyWhenTheCurrentEntryIsNotPlaying) {
  int starts = 0;
  anim.onPlay().AddListener([&] { ++starts; });
  anim.Play(false);  // never played: the empty current entry is not playing
  EXPECT_EQ(starts, 1);
  anim.Enqueue(tw::NewSequence().AppendInterval(FrameAnimation::SecondsFor(5)), WaitMode::WAIT);
  host.Frames(3);  // the base's empty entry, then the long one is current
  anim.Play(false);
  EXPECT_EQ(starts, 1);
  anim.Play(true);
  EXPECT_EQ(starts, 2);
  int second = 0;
  anim.onPlay2().AddListener([&] { ++second; });
  anim.Play2(false);
  EXPECT_EQ(second, 0);
  anim.Play2(true);
  EXPECT_EQ(second, 1);
}

TEST_F(AnimationTest, EachPhaseRaisesItsOwnEvent) {
  std::vector<std::string> raised;
  anim.onEnter().AddListener([&] { raised.push_back("enter"); });
  anim.onLeave().AddListener([&] { raised.push_back("leave"); });
  anim.onHide().AddListener([&] { raised.push_back("hide"); });
  anim.onShow().AddListener([&] { raised.push_back("show"); });
  anim.onPlay().AddListener([&] { raised.push_back("play"); });
  anim.onPlay2().AddListener([&] { raised.push_back("play2"); });
  anim.In();
  anim.Out();
  anim.Hide();
  anim.Show();
  anim.Play(true);
  anim.Play2(true);
  EXPECT_EQ(raised, (std::vector<std::string>{"enter", "leave", "hide", "show", "play", "play2"}));
  EXPECT_EQ(anim.queuedCount(), 6);
}

TEST_F(AnimationTest, ParticleEntryWaitsForTheParticleSystem) {
  auto& particles = eng::CreateObject("Particles").AddComponent<eng::anim::ParticleSystem>();
  anim.Enqueue(&particles, WaitMode::WAIT);
  anim.Play(true);
  host.Frame();
  EXPECT_TRUE(particles.isPlaying());
  particles.Stop(true, eng::anim::ParticleSystemStopBehavior::StopEmittingAndClear);
  host.Frames(3);
  EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(AnimationTest, AnEntryOfSeveralPartsPlaysUntilTheLastOfThemEnds) {
  auto& particles = eng::CreateObject("Particles").AddComponent<eng::anim::ParticleSystem>();
  tw::Sequence quick = tw::NewSequence();
  quick.AppendInterval(FrameAnimation::SecondsFor(1));
  anim.EnqueueAll(quick, std::nullopt, nullptr, &particles, WaitMode::WAIT);
  anim.Play(true);  // the base's empty entry waits behind it
  host.Frames(4);
  EXPECT_FALSE(quick.IsPlaying());
  EXPECT_TRUE(particles.isPlaying());
  EXPECT_EQ(anim.queuedCount(), 1) << "the next entry waits for the particles";
  particles.Stop(true, eng::anim::ParticleSystemStopBehavior::StopEmittingAndClear);
  host.Frames(4);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(anim.queuedCount(), 0);
}

TEST_F(AnimationTest, DestroyingTheComponentKillsTheWaitingEntries) {
  anim.In([this] { trace.Mark("in callback"); });
  anim.Out([this] { trace.Mark("out callback"); });
  eng::DestroyImmediate(object);
  host.Frames(4);
  EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
