/*
 * Plays timelines on a test host at 64 frames a second and checks what reaches the clips' targets,
 * the mixers and the listeners. A test builds tracks and clips on an asset, gives the asset to a
 * player, then moves time by frames or by SetTime followed by Evaluate. Control clips write to a
 * recorder component, while the logging track makes mixers and behaviours that write to one shared
 * log. Playing or evaluating builds a graph, and Stop or destroying the player ends it, which the
 * start, stop and destroy counts make visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng::anim;

// A time-controlled component that records what the control track tells it.
class Scrubbed : public eng::ComponentT<Scrubbed, eng::Behaviour>, public TimeControl {
 public:
  // Clip-local times in the order received, so back() is what the target was last shown.
  std::vector<double> times;
  int starts = 0, stops = 0;
  // Keeps the three kinds of call in one sequence; the counters alone could not show that a start
  // precedes the first time or that a stop follows the last.
  std::vector<std::string> order;
  void SetTime(double t) override {
    times.push_back(t);
    order.push_back("set");
  }
  void OnControlTimeStart() override {
    ++starts;
    order.push_back("start");
  }
  void OnControlTimeStop() override {
    ++stops;
    order.push_back("stop");
  }
};

// Held by the fixture and passed by reference through track, mixer, clip and behaviour, so the
// counts can still be read after Stop has destroyed the mixer and behaviours.
struct MixLog {
  std::vector<std::vector<MixerInput>> frames;
  std::vector<eng::Object*> bindings;
  std::vector<double> prepared;
  int mixerDestroyed = 0;
  int behavioursDestroyed = 0;
};

class LoggedBehaviour : public PlayableBehaviour {
 public:
  explicit LoggedBehaviour(MixLog& log) : log_(log) {}
  // Reached only for clips that cover the current time, so the log also tells which clips were
  // active.
  void PrepareFrame(double localTime) override { log_.prepared.push_back(localTime); }
  void OnPlayableDestroy() override { ++log_.behavioursDestroyed; }

 private:
  MixLog& log_;
};

class LoggedClip : public PlayableClipAsset {
 public:
  explicit LoggedClip(MixLog& log) : log_(log) {}
  std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer&) const override {
    return std::make_unique<LoggedBehaviour>(log_);
  }

 private:
  MixLog& log_;
};

class LoggedMixer : public MixerBehaviour {
 public:
  explicit LoggedMixer(MixLog& log) : log_(log) {}
  void ProcessFrame(const std::vector<MixerInput>& inputs, eng::Object* binding) override {
    // The inputs are copied, so a test can look at the weights and local times of a pass after it
    // has ended. One entry is added per pass, which makes frames.size() a count of mixer runs.
    log_.frames.push_back(inputs);
    log_.bindings.push_back(binding);
  }
  void OnPlayableDestroy() override { ++log_.mixerDestroyed; }

 private:
  MixLog& log_;
};

class LoggedTrack : public MixerTrack {
 public:
  explicit LoggedTrack(MixLog& log) : MixerTrack("tween"), log_(log) {}
  std::unique_ptr<MixerBehaviour> CreateTrackMixer(TimelinePlayer&, eng::Object*, int) const override {
    return std::make_unique<LoggedMixer>(log_);
  }

 private:
  MixLog& log_;
};

class TimelineTest : public ::testing::Test {
 protected:
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  eng::SceneObject& obj = eng::CreateObject("Director");
  TimelinePlayer& player = obj.AddComponent<TimelinePlayer>();
  Scrubbed& scrubbed = eng::CreateObject("CutIn").AddComponent<Scrubbed>();
  std::shared_ptr<TimelineAsset> asset = TimelineAsset::Create("cut");
  MixLog mix;

  // Playback would otherwise begin by itself in the first frames; with this off, a test chooses
  // when time starts to run.
  void SetUp() override { player.playOnAwake = false; }
  // Frames until the player's time is at least t.
  void RunTo(double t) {
    // A failed ASSERT returns from this helper only: the test is marked as failed but its
    // remaining lines still run.
    ASSERT_TRUE(host.RunUntil([&] { return player.time() >= t; }, 2000));
  }
};

TEST_F(TimelineTest, AControlClipSeesItsLocalTimeAndItsEdgesOnce) {
  asset->AddTrack<ControlTrack>("control").AddClip(1.0, 1.0, scrubbed);
  // Without a fixed duration the length would come from the clip, which ends at 2.0; 3.0 leaves
  // room to run to 2.5 and see the clip being left.
  asset->fixedDuration = 3.0;
  player.SetAsset(asset);
  player.Play();
  host.Frame();
  EXPECT_EQ(player.time(), 0.0);  // the first pass shows the start
  RunTo(1.5);
  EXPECT_EQ(scrubbed.starts, 1);
  EXPECT_EQ(scrubbed.stops, 0);
  ASSERT_FALSE(scrubbed.times.empty());
  // Local time is the player's time less the clip's start: 1.5 - 1.0 = 0.5.
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), player.time() - 1.0);
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), 0.5);
  EXPECT_EQ(scrubbed.order.front(), "start");
  RunTo(2.5);
  EXPECT_EQ(scrubbed.starts, 1);
  EXPECT_EQ(scrubbed.stops, 1);
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), 1.0);  // leaving past the end shows the clip's end first
  EXPECT_EQ(scrubbed.order.back(), "stop");
}

TEST_F(TimelineTest, AClipWithoutATargetDrivesTheTrackBindingOfEachCopy) {
  // A view: a player and the component its control track binds to, copied whole.
  eng::SceneObject& view = eng::CreateObject("View");
  eng::SceneObject& director = eng::CreateObject("Director", &view.transform());
  TimelinePlayer& own = director.AddComponent<TimelinePlayer>();
  own.playOnAwake = false;
  Scrubbed& control = eng::CreateObject("Control", &view.transform()).AddComponent<Scrubbed>();
  ControlTrack& track = asset->AddTrack<ControlTrack>("control");
  // No target is given here, so the clip takes whatever the evaluating player has bound to the
  // track. One asset can thus serve several copies of the view.
  track.AddClip(0.0, 2.0);
  own.SetAsset(asset);
  own.SetGenericBinding(track, &control);

  // Copying the whole view moves the binding along: the copied player drives the copied control,
  // not the one the binding was made with.
  eng::SceneObject& copy = eng::Instantiate(view);
  TimelinePlayer& copied = *copy.transform().Find("Director")->sceneObject().GetComponent<TimelinePlayer>();
  Scrubbed& copiedControl = *copy.transform().Find("Control")->sceneObject().GetComponent<Scrubbed>();
  // SetTime followed by Evaluate runs a single pass without playing, hence exactly one recorded
  // time.
  copied.SetTime(0.5);
  copied.Evaluate();
  ASSERT_EQ(copiedControl.times.size(), 1u);
  EXPECT_DOUBLE_EQ(copiedControl.times.back(), 0.5);
  EXPECT_TRUE(control.times.empty());

  // Unbound, such a clip drives nothing.
  TimelinePlayer& loose = eng::CreateObject("Loose").AddComponent<TimelinePlayer>();
  loose.playOnAwake = false;
  loose.SetAsset(asset);
  loose.SetTime(1.0);
  loose.Evaluate();
  EXPECT_TRUE(control.times.empty());
  EXPECT_EQ(copiedControl.times.size(), 1u);
}

TEST_F(TimelineTest, ALargeStepOverAClipStillShowsItsEndAndStopsIt) {
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 0.5, scrubbed);
  asset->fixedDuration = 4.0;
  player.SetAsset(asset);
  player.Play();
  host.Frame();  // start at 0
  // Raised so that the 2 s frame below is not cut down to the usual limit; the step must jump
  // right over the clip's end at 0.5.
  eng::Time::SetMaximumDeltaTime(10);
  host.Frame(2.0);
  // The first frame gives start and a set at 0. The long step gives a set at the clip's end, 0.5,
  // and then the stop, though no frame fell on 0.5.
  EXPECT_EQ(scrubbed.order, (std::vector<std::string>{"start", "set", "set", "stop"}));
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), 0.5);
}

TEST_F(TimelineTest, WrapModes) {
  struct Case {
    // The expected values are for 2.5 s of play on a 2 s asset: Hold stays at the end, 2.0; Loop
    // wraps to 2.5 - 2.0 = 0.5; None stops and goes back to 0.
    DirectorWrapMode mode;
    double expectTime;
    bool playing;
    int stopped;
  } cases[] = {
      {DirectorWrapMode::Hold, 2.0, true, 0},
      {DirectorWrapMode::Loop, 0.5, true, 0},
      {DirectorWrapMode::None, 0.0, false, 1},
  };
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 2.0, scrubbed);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    int stopped = 0;
    // Ends the run left over from the previous case before the listener is added, so that stop is
    // not counted here.
    player.Stop();
    int token = player.stopped.AddListener([&](TimelinePlayer&) { ++stopped; });
    player.wrapMode = c.mode;
    player.SetAsset(asset);
    EXPECT_DOUBLE_EQ(player.duration(), 2.0);
    player.Play();
    // The first frame after Play shows time 0 and does not advance, so it is run apart from the
    // 160 frames that make up the 2.5 s.
    host.Frame();
    host.Frames(64 * 2 + 32);  // 2.5 s
    EXPECT_DOUBLE_EQ(player.time(), c.expectTime);
    EXPECT_EQ(player.isPlaying(), c.playing);
    // One more second shows that None raises its event once and that Hold and Loop still raise
    // none.
    host.Frames(64);
    EXPECT_EQ(stopped, c.stopped);
    // The listener refers to this iteration's counter, so it must be gone before the counter goes
    // out of scope.
    player.stopped.RemoveListener(token);
  }
}

TEST_F(TimelineTest, WrapNoneShowsTheEndThenStopsOnce) {
  asset->AddTrack<ControlTrack>("control").AddClip(1.0, 1.0, scrubbed);  // ends with the asset
  int stopped = 0;
  player.stopped.AddListener([&](TimelinePlayer&) { ++stopped; });
  player.wrapMode = DirectorWrapMode::None;
  player.SetAsset(asset);
  player.Play();
  // 3 s of frames run well past the end at 2.0, which would reveal a second stopped event.
  host.Frames(64 * 3);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(player.state(), PlayState::Paused);
  // The player's time goes back to 0 after the stop, but no pass is run for it: the target keeps
  // the clip's end as the last thing shown.
  EXPECT_DOUBLE_EQ(player.time(), 0.0);
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), 1.0);  // the last evaluation was at the end
  EXPECT_EQ(scrubbed.stops, 1);
  player.Stop();  // stopping a stopped player raises nothing
  EXPECT_EQ(stopped, 1);
}

TEST_F(TimelineTest, StopThenTimeZeroThenEvaluateShowsTimeZero) {
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 2.0, scrubbed);
  auto& track = asset->AddTrack<LoggedTrack>(mix);
  track.AddClip(0.0, 2.0, std::make_shared<LoggedClip>(mix));
  auto& target = eng::CreateObject("Target");
  // The binding is set before the player has the asset. It is kept by track, and the mixer still
  // receives it when the graph is built a second time below.
  player.SetGenericBinding(track, &target);
  player.SetAsset(asset);
  int stopped = 0;
  player.stopped.AddListener([&](TimelinePlayer&) { ++stopped; });
  player.Play();
  RunTo(1.5);
  player.Stop();
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(scrubbed.stops, 1);
  // The logging track has one mixer and one clip, so ending the graph destroys one of each.
  EXPECT_EQ(mix.mixerDestroyed, 1);
  EXPECT_EQ(mix.behavioursDestroyed, 1);
  EXPECT_FALSE(player.hasGraph());

  player.SetTime(0);
  // Taken after SetTime, so the extra frame counted below can come only from Evaluate.
  size_t framesBefore = mix.frames.size();
  player.Evaluate();
  EXPECT_DOUBLE_EQ(player.time(), 0.0);
  EXPECT_EQ(player.state(), PlayState::Paused);
  ASSERT_EQ(mix.frames.size(), framesBefore + 1);
  EXPECT_DOUBLE_EQ(mix.frames.back()[0].localTime, 0.0);
  EXPECT_EQ(mix.bindings.back(), &target);
  // Stop ended the first graph, so Evaluate builds a new one and the target is told of a second
  // start.
  EXPECT_EQ(scrubbed.starts, 2);
  EXPECT_DOUBLE_EQ(scrubbed.times.back(), 0.0);
  // Evaluate does not advance: later frames leave everything where it is.
  host.Frames(10);
  EXPECT_EQ(mix.frames.size(), framesBefore + 1);
  EXPECT_DOUBLE_EQ(player.time(), 0.0);
}

TEST_F(TimelineTest, OverlappingClipsCrossFadeLinearly) {
  // The clips cover 0 to 2 and 1 to 3, so they overlap from 1 to 2. There the second weight is the
  // share of the overlap already passed: at 1.25 it is (1.25 - 1.0) / 1.0 = 0.25, and the first
  // clip keeps 0.75. Outside the overlap the covering clip has the full weight.
  auto& track = asset->AddTrack<LoggedTrack>(mix);
  track.AddClip(0.0, 2.0, std::make_shared<LoggedClip>(mix));
  track.AddClip(1.0, 2.0, std::make_shared<LoggedClip>(mix));
  player.SetAsset(asset);
  struct Case {
    double time;
    float w0, w1;
    // Local times are held between 0 and the clip's length of 2: at 2.5 the first clip stays at
    // 2.0 while the second is at 2.5 - 1.0 = 1.5, and at 0.5 the second stays at 0.0.
    double local0, local1;
  } cases[] = {
      {0.5, 1.0f, 0.0f, 0.5, 0.0},
      {1.25, 0.75f, 0.25f, 1.25, 0.25},
      {1.75, 0.25f, 0.75f, 1.75, 0.75},
      {2.5, 0.0f, 1.0f, 2.0, 1.5},
      {3.0, 0.0f, 1.0f, 2.0, 2.0},  // the asset's end shows the last clip's end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    player.SetTime(c.time);
    player.Evaluate();
    const auto& in = mix.frames.back();
    // The mixer gets an input for both clips even when a weight is 0, so an index always means the
    // same clip.
    ASSERT_EQ(in.size(), 2u);
    EXPECT_FLOAT_EQ(in[0].weight, c.w0);
    EXPECT_FLOAT_EQ(in[1].weight, c.w1);
    EXPECT_DOUBLE_EQ(in[0].localTime, c.local0);
    EXPECT_DOUBLE_EQ(in[1].localTime, c.local1);
    EXPECT_DOUBLE_EQ(in[1].duration, 2.0);
    EXPECT_NE(in[0].behaviour, in[1].behaviour);
  }
  // Only the clips that cover the time prepare their frame.
  mix.prepared.clear();
  player.SetTime(0.5);
  player.Evaluate();
  EXPECT_EQ(mix.prepared, std::vector<double>{0.5});
}

// A control target that stops its player when the clip reaches a time (a skip button pressed by the clip).
class Stopper : public eng::ComponentT<Stopper, eng::Behaviour>, public TimeControl {
 public:
  // Null turns the component into a plain target that never stops anything, which the replay at
  // the end of the test relies on.
  TimelinePlayer* player = nullptr;
  int stops = 0;
  void SetTime(double t) override {
    // Runs inside the player's own pass, so Stop ends the graph while its tracks are still being
    // worked through.
    if (player && t >= 0.5) player->Stop();
  }
  void OnControlTimeStart() override {}
  void OnControlTimeStop() override { ++stops; }
};

TEST_F(TimelineTest, ATrackMayStopItsPlayerWhileItRuns) {
  auto& stopper = eng::CreateObject("Stopper").AddComponent<Stopper>();
  stopper.player = &player;
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 2.0, stopper);
  auto& track = asset->AddTrack<LoggedTrack>(mix);
  track.AddClip(0.0, 2.0, std::make_shared<LoggedClip>(mix));
  int stopped = 0;
  player.stopped.AddListener([&](TimelinePlayer&) { ++stopped; });
  player.SetAsset(asset);
  player.Play();
  // Halts 16 frames short of the 0.5 s at which the target calls Stop (0.25 s x 64). The next 20
  // frames therefore cross that point, and the mixer may run at most 16 times more.
  RunTo(0.25);
  size_t frames = mix.frames.size();
  host.Frames(20);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(stopper.stops, 1);
  EXPECT_EQ(mix.mixerDestroyed, 1);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_LE(mix.frames.size(), frames + 16);  // the mixer ran no more after the stop
  // The player can be played again afterwards.
  stopper.player = nullptr;
  player.Play();
  host.Frame();
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(TimelineTest, PauseResumeAndUnscaledTime) {
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 10.0, scrubbed);
  player.SetAsset(asset);
  player.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  // With the game clock at a standstill, progress can come only from unscaled time.
  eng::Time::SetTimeScale(0);
  player.Play();
  host.Frame();
  host.Frames(32);
  // 32 frames at 64 a second make 0.5 s; the frame just after Play showed 0 and added nothing.
  EXPECT_DOUBLE_EQ(player.time(), 0.5);
  player.Pause();
  EXPECT_FALSE(player.isPlaying());
  host.Frames(32);
  EXPECT_DOUBLE_EQ(player.time(), 0.5);
  EXPECT_EQ(scrubbed.stops, 0);  // pausing keeps the graph
  player.Resume();
  host.Frames(32);
  EXPECT_DOUBLE_EQ(player.time(), 1.0);
  // The mode is changed during play and takes effect at once: scaled time stands still, so 32 more
  // frames add nothing.
  player.timeUpdateMode = DirectorUpdateMode::GameTime;
  host.Frames(32);
  EXPECT_DOUBLE_EQ(player.time(), 1.0);
}

TEST_F(TimelineTest, ActivationTrackShowsTheObjectDuringItsClips) {
  auto& shown = eng::CreateObject("Shown");
  auto& track = asset->AddTrack<ActivationTrack>("act");
  track.AddClip(0.5, 0.5);
  // Revert puts back the state the object had before the graph. It began active and is hidden when
  // Stop is called at about 1.25, so being active again at the end must come from the revert.
  track.postPlaybackState = ActivationTrack::PostPlaybackState::Revert;
  asset->fixedDuration = 2.0;
  player.SetGenericBinding(track, &shown);
  player.SetAsset(asset);
  player.Play();
  host.Frame();
  // The clip covers 0.5 to 1.0; at time 0 no clip covers the track, so the bound object is
  // switched off.
  EXPECT_FALSE(shown.activeSelf());
  RunTo(0.75);
  EXPECT_TRUE(shown.activeSelf());
  RunTo(1.25);
  EXPECT_FALSE(shown.activeSelf());
  player.Stop();
  EXPECT_TRUE(shown.activeSelf());  // reverted to before the graph
}

TEST_F(TimelineTest, PlayOnAwakeStartsAPlayerMadeInCode) {
  asset->AddTrack<ControlTrack>("control").AddClip(0.0, 1.0, scrubbed);
  auto& other = eng::CreateObject("Auto").AddComponent<TimelinePlayer>();
  // This player keeps playOnAwake at its default, so no Play call is needed; the fixture's own
  // player has it off and must stay idle.
  other.SetAsset(asset);
  host.Frames(2);
  EXPECT_TRUE(other.isPlaying());
  EXPECT_FALSE(player.isPlaying());
  // Destroying a player ends its graph: the control clip stops, no stopped event.
  int stopped = 0;
  other.stopped.AddListener([&](TimelinePlayer&) { ++stopped; });
  eng::Destroy(other.sceneObject());
  host.Frame();
  EXPECT_EQ(scrubbed.stops, 1);
  EXPECT_EQ(stopped, 0);
}

TEST_F(TimelineTest, ACopyBindsIntoItsOwnTreeAndStartsAfresh) {
  auto& root = eng::CreateObject("Effect");
  auto& child = eng::CreateObject("Flash", &root.transform());
  auto& p = root.AddComponent<TimelinePlayer>();
  p.playOnAwake = false;
  auto& track = asset->AddTrack<ActivationTrack>("act");
  track.AddClip(0.0, 1.0);
  p.SetGenericBinding(track, &child);
  p.SetAsset(asset);
  auto clip = AnimationClip::Create("open", 1.0f);
  auto ctrl = AnimatorController::Create();
  ctrl->baseLayer().AddState("Open", clip);
  auto& anim = root.AddComponent<Animator>();
  anim.SetController(ctrl);
  // Half of the 1 s clip, so the animator and the player both carry progress of their own when the
  // copy is made.
  anim.Update(0.5f);
  p.Play();
  host.Frame();

  auto& copy = eng::Instantiate(root);
  auto* cp = copy.GetComponent<TimelinePlayer>();
  ASSERT_NE(cp, nullptr);
  // The binding named a child of the source, so in the copy it has to name the child at the same
  // place in the new tree.
  EXPECT_EQ(cp->GetGenericBinding(track), &copy.transform().GetChild(0).sceneObject());
  EXPECT_FALSE(cp->isPlaying());
  EXPECT_FALSE(cp->hasGraph());
  // The asset is shared between source and copy; the graph and play state above are not carried
  // over.
  EXPECT_EQ(cp->asset(), asset);
  auto* ca = copy.GetComponent<Animator>();
  EXPECT_FLOAT_EQ(ca->GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(anim.GetCurrentStateInfo(0).normalizedTime, 0.5f + 1.0f / 64);  // the frame moved it on
}

}  // namespace
