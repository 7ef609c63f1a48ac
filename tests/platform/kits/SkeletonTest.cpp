/*
 * Tests skeleton playback from JSON data to components in a running host. SkeletonData is parsed
 * from text, files or bundles; an AnimationState plays its animations on numbered tracks;
 * SkeletonAnimation and SkeletonGraphic step such a state each frame. Changes to a track take
 * effect at once, but their events wait for the next Update, so many tests call Update(0) to
 * release events without moving time. Times are mostly multiples of 1/64 s, which floats hold
 * exactly, so completions fall on predictable steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/kits/skel/AnimationState.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/kits/skel/SkeletonData.h"
#include "platform/testing/Host.h"

namespace {

using namespace kit::skel;

// The animations are out of alphabetical order so that a test can tell file order from sorted
// order.
const char* kUnit = R"({
  "skeleton": {"x": -50, "y": 0, "width": 100, "height": 200},
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40, "scaleX": -1}],
  "animations": {"01-idling": {"duration": 0.5}, "04-attack": {"duration": 1.0}, "02-setting": {"duration": 0.25}}
})";

// A parse failure is recorded as a test failure but null is still returned, so a caller that goes
// on to use the data has to check it.
std::shared_ptr<SkeletonData> Unit() {
  std::string error;
  auto d = SkeletonData::FromJson(kUnit, "unit", &error);
  EXPECT_TRUE(d) << error;
  return d;
}

// Records the state's events as "kind:animation".
struct Recorder {
  std::vector<std::string> events;
  // The listeners keep this recorder's address, so it must stay in place for as long as the state
  // can fire events.
  void Attach(AnimationState& s) {
    s.Start.AddListener([this](TrackEntry& e) { events.push_back("start:" + e.name); });
    s.Interrupt.AddListener([this](TrackEntry& e) { events.push_back("interrupt:" + e.name); });
    s.End.AddListener([this](TrackEntry& e) { events.push_back("end:" + e.name); });
    s.Complete.AddListener([this](TrackEntry& e) { events.push_back("complete:" + e.name); });
  }
  // Hands over the events and leaves the list empty, so the next check sees only what happened
  // since.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

class AnimationStateTest : public ::testing::Test {
 protected:
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  // Declared after the host and before the recorder, since members are built in this order and
  // SetUp attaches the recorder to a finished state.
  AnimationState state{Unit()};
  Recorder rec;
  void SetUp() override { rec.Attach(state); }
};

TEST_F(AnimationStateTest, ReplacingAnEntryFiresNothingInsideSetAnimationThenInterruptEndStart) {
  auto attack = state.SetAnimation(0, "04-attack", false);
  ASSERT_TRUE(attack);
  // SetAnimation only queues the start event; the Update below delivers it.
  EXPECT_TRUE(rec.events.empty());
  state.Update(0.25f);
  EXPECT_EQ(rec.Take(), Events{"start:04-attack"});

  auto setting = state.SetAnimation(0, "02-setting", false);
  EXPECT_TRUE(rec.events.empty());  // nothing inside the call
  // The new entry is current straight away, even though the events of the change are still
  // waiting.
  EXPECT_EQ(state.GetCurrent(0), setting);
  state.Update(0.0625f);
  EXPECT_EQ(rec.Take(), (Events{"interrupt:04-attack", "end:04-attack", "start:02-setting"}));
  // Together with the step before, this carries the entry to the end of its 0.25 s.
  state.Update(0.25f);
  EXPECT_EQ(rec.Take(), Events{"complete:02-setting"});
  state.Update(1.0f);
  EXPECT_TRUE(rec.events.empty());  // a non-looping entry completes once and stays current
  EXPECT_EQ(state.GetCurrent(0), setting);
  EXPECT_EQ(setting->trackIndex, 0);
  EXPECT_FALSE(setting->loop);
}

TEST_F(AnimationStateTest, AnEntryAddedAfterANonLoopingOneTakesOverAtItsEnd) {
  auto attack = state.SetAnimation(0, "04-attack", false);
  auto idle = state.AddAnimation(0, "01-idling", true, 0);
  ASSERT_TRUE(idle);
  // A delay of 0 means "when the previous entry ends", so it is replaced by the attack's duration
  // of 1 s.
  EXPECT_FLOAT_EQ(idle->delay, 1.0f);
  state.Update(0.5f);
  EXPECT_EQ(rec.Take(), Events{"start:04-attack"});
  EXPECT_EQ(state.GetCurrent(0), attack);
  state.Update(0.625f);  // 1.125 s: the attack ends, idling has played 0.125 s
  EXPECT_EQ(rec.Take(), (Events{"complete:04-attack", "interrupt:04-attack", "end:04-attack", "start:01-idling"}));
  EXPECT_EQ(state.GetCurrent(0), idle);
  // The part of the step beyond the attack's end is passed on: 0.5 + 0.625 - 1.0 = 0.125.
  EXPECT_FLOAT_EQ(idle->trackTime, 0.125f);
  EXPECT_FLOAT_EQ(idle->delay, 0.0f);

  // With a positive delay the next entry starts when the previous one's track time reaches it.
  state.SetAnimation(1, "04-attack", false);
  auto setting = state.AddAnimation(1, "02-setting", false, 0.25f);
  state.Update(0.25f);
  // The attack lasts 1 s, but at 0.25 s it has reached the delay and gives way early.
  EXPECT_EQ(state.GetCurrent(1), setting);
}

TEST_F(AnimationStateTest, ALoopingEntryCompletesEveryLoop) {
  auto idle = state.SetAnimation(0, "01-idling", true);
  // A step of zero releases the start event without advancing the track, and Take then discards
  // it.
  state.Update(0);
  rec.Take();
  for (int i = 0; i < 64 * 2; ++i) state.Update(1.0f / 64);  // 2 s of a 0.5 s loop
  EXPECT_EQ(rec.Take(), Events(4, "complete:01-idling"));
  state.Update(1.0f);  // one step over two loops
  // A single step that spans two loops still fires one completion for each loop.
  EXPECT_EQ(rec.Take(), Events(2, "complete:01-idling"));
  EXPECT_FLOAT_EQ(idle->trackTime, 3.0f);
  // trackTime keeps growing across loops, while AnimationTime wraps into the 0.5 s of the
  // animation: 3.0 is a whole number of loops.
  EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.0f);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  struct Case {
    float stateScale, entryScale;
    int updatesToComplete;  // of 1/64 s, for the 1 s attack
  } cases[] = {{1, 1, 64}, {2, 1, 32}, {1, 2, 32}, {2, 2, 16}, {0.5f, 1, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stateScale * 10 + c.entryScale);
    state.timeScale = c.stateScale;
    auto e = state.SetAnimation(0, "04-attack", false);
    e->timeScale = c.entryScale;
    // Later cases replace the attack of the case before, so this step also releases its interrupt
    // and end events before counting starts.
    state.Update(0);
    rec.Take();
    // Starts at 1 to stop one update short; the last one, made below, must be the one that
    // completes.
    for (int i = 1; i < c.updatesToComplete; ++i) state.Update(1.0f / 64);
    EXPECT_TRUE(rec.events.empty());
    state.Update(1.0f / 64);
    EXPECT_EQ(rec.Take(), Events{"complete:04-attack"});
  }
}

TEST_F(AnimationStateTest, AnUnknownAnimationGivesNoEntryAndOneWarning) {
  host.log().Clear();
  EXPECT_EQ(state.SetAnimation(0, "99-missing", false), nullptr);
  EXPECT_EQ(host.log().Count("99-missing", eng::LogType::Warning), 1u);
  EXPECT_EQ(state.AddAnimation(0, "98-missing", true, 0), nullptr);
  EXPECT_EQ(host.log().Count("98-missing", eng::LogType::Warning), 1u);
  // A failed call leaves the track as it was, which here is empty.
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  state.Update(1);
  EXPECT_TRUE(rec.events.empty());
}

TEST_F(AnimationStateTest, ClearingEndsTheEntryInTheNextPass) {
  state.SetAnimation(0, "01-idling", true);
  // Track 1 is left unused, so the tracks in use need not be adjacent.
  state.SetAnimation(2, "04-attack", false);
  state.Update(0.125f);
  rec.Take();
  state.ClearTrack(0);
  EXPECT_TRUE(rec.events.empty());
  // The track reads as empty at once, while the end event waits for the next Update.
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  state.Update(0);
  // Clearing gives an end event alone. The interrupt event belongs to an entry that another one
  // replaces.
  EXPECT_EQ(rec.Take(), Events{"end:01-idling"});
  state.ClearTracks();
  state.Update(0);
  // Track 0 was already cleared and ended, so it gives no second end event.
  EXPECT_EQ(rec.Take(), Events{"end:04-attack"});
}

TEST_F(AnimationStateTest, HandlersMayChangeTheStateWhileEventsFire) {
  // A finish handler that plays the next motion from the complete event.
  state.Complete.AddListener([this](TrackEntry& e) {
    // The name check matters: the handler also hears the idling's own completions and would
    // restart it each time.
    if (e.name == "04-attack") state.SetAnimation(0, "01-idling", true);
  });
  state.SetAnimation(0, "04-attack", false);
  state.Update(1.0f);
  // The replacement made inside the complete handler is delivered in the same Update, after the
  // event that caused it.
  EXPECT_EQ(rec.Take(), (Events{"start:04-attack", "complete:04-attack", "interrupt:04-attack", "end:04-attack",
                                "start:01-idling"}));
}

TEST(SkeletonDataTest, ReadsNamesDurationsBonesAndBounds) {
  auto d = Unit();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->animations.size(), 3u);
  EXPECT_EQ(d->animations[0].name, "01-idling");  // file order
  EXPECT_EQ(d->animations[2].name, "02-setting");
  EXPECT_FLOAT_EQ(d->FindAnimation("04-attack")->duration, 1.0f);
  EXPECT_EQ(d->FindAnimation("07-special"), nullptr);
  ASSERT_EQ(d->bones.size(), 2u);
  // The parent is stored as an index into bones, resolved from the name in the file; 0 is the
  // root.
  EXPECT_EQ(d->bones[1].parent, 0);
  EXPECT_FLOAT_EQ(d->FindBone("body")->y, 40);
  EXPECT_EQ(d->bounds, eng::Rect(-50, 0, 100, 200));
}

TEST(SkeletonDataTest, MalformedDataIsAnErrorNotACrash) {
  // The first three are not a JSON object at all. The rest parse or nearly parse but break a rule:
  // animations must be an object, a duration must be a finite number that is present and not
  // negative, a bone needs a unique name and a known parent, and the width may not be negative.
  // 1e400 is beyond the range of a double.
  const char* bad[] = {
      "",
      "{",
      "[1, 2]",
      R"({"animations": []})",
      R"({"animations": {"a": {}}})",
      R"({"animations": {"a": {"duration": "long"}}})",
      R"({"animations": {"a": {"duration": -1}}})",
      R"({"animations": {"a": {"duration": 1e400}}})",
      R"({"bones": [{"name": "b", "parent": "nobody"}]})",
      R"({"bones": [{"name": "b"}, {"name": "b"}]})",
      R"({"bones": [{"x": 1}]})",
      R"({"skeleton": {"width": -3}})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_EQ(SkeletonData::FromJson(text, "bad", &error), nullptr);
    // Null alone is not enough: the caller must also get a message.
    EXPECT_FALSE(error.empty());
  }
}

class SkeletonFilesTest : public ::testing::Test {
 protected:
  // The random seed and the fixture's address go into the name to keep fixtures from sharing a
  // directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("skel_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                               std::to_string(reinterpret_cast<uintptr_t>(this)));
  // Held by pointer because the host can be made only after the files exist, and has to be gone
  // before they are deleted.
  std::unique_ptr<eng::testing::Host> host;

  void SetUp() override {
    std::filesystem::create_directories(dir / "units");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the host can read it.
    std::ofstream(dir / "units" / "good.skel.json") << kUnit;
    std::ofstream(dir / "units" / "bad.skel.json") << R"({"animations": {"a": )";
    eng::testing::HostOptions o;
    // Makes this directory the root of Resources paths, so "units/good" finds
    // units/good.skel.json.
    o.builtinDir = dir;
    host = std::make_unique<eng::testing::Host>(o);
    RegisterSkeletonReaders(host->engine());
    RegisterSkeletonReaders(host->engine());  // once is enough; twice changes nothing
  }
  void TearDown() override {
    // The host goes first so that the engine is shut down before its directory is removed.
    host.reset();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(SkeletonFilesTest, ResourcesReadSkeletonFilesAndAMalformedOneIsALoadErrorNamingIt) {
  auto good = eng::Resources::Load<SkeletonData>("units/good");
  ASSERT_TRUE(good);
  // The name drops both the folder and the whole ".skel.json" ending.
  EXPECT_EQ(good->name(), "good");
  EXPECT_EQ(good->animations.size(), 3u);

  EXPECT_EQ(eng::Resources::Load<SkeletonData>("units/bad"), nullptr);
  EXPECT_TRUE(host->log().Contains("units/bad.skel.json", eng::LogType::Error));

  EXPECT_EQ(LoadSkeletonData(dir / "units" / "bad.skel.json"), nullptr);
  EXPECT_TRUE(host->log().Contains("bad.skel.json", eng::LogType::Error));
  // A file that does not exist is handled like a malformed one: null, with an error that names it.
  EXPECT_EQ(LoadSkeletonData(dir / "units" / "none.skel.json"), nullptr);
  EXPECT_TRUE(host->log().Contains("none.skel.json", eng::LogType::Error));
  auto direct = LoadSkeletonData(dir / "units" / "good.skel.json");
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->name(), "good");
}

TEST_F(SkeletonFilesTest, BundlesCarrySkeletonEntries) {
  eng::BundleWriter w;
  ASSERT_TRUE(w.Add("units/good", eng::BundleKind::Skeleton, kUnit));
  // The writer takes the bytes without parsing them. The fault shows only when this entry is
  // loaded, and the bundle and its other entries stay usable.
  ASSERT_TRUE(w.Add("units/bad", eng::BundleKind::Skeleton, "not json"));
  std::string error;
  auto bundle = eng::AssetBundle::LoadFromMemory(w.Finish(), 0, "skel", &error);
  ASSERT_TRUE(bundle) << error;
  auto good = bundle->LoadAsset<SkeletonData>("units/good");
  ASSERT_TRUE(good);
  EXPECT_NE(good->FindAnimation("04-attack"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<SkeletonData>("units/bad"), nullptr);
  bundle->Unload(true);
}

class SkeletonComponentTest : public ::testing::Test {
 protected:
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  std::shared_ptr<SkeletonData> data = Unit();
};

TEST_F(SkeletonComponentTest, SkeletonAnimationStepsInTheAnimationPassWhileActive) {
  auto& o = eng::CreateObject("Unit");
  auto& sa = o.AddComponent<SkeletonAnimation>();
  // AddComponent wakes the component before a data asset can be assigned, so the test has to set
  // the fields and call Initialize itself.
  EXPECT_FALSE(sa.valid());  // no data at wake
  sa.skeletonDataAsset = data;
  sa.animationName = "01-idling";
  sa.loop = true;
  sa.Initialize();
  ASSERT_TRUE(sa.valid());
  Recorder rec;
  // Attached after Initialize, yet the start event is still caught, because it is delivered only
  // in the first animation pass.
  rec.Attach(*sa.state());
  host.Frames(32);  // 0.5 s: start, then one loop
  EXPECT_EQ(rec.Take(), (Events{"start:01-idling", "complete:01-idling"}));

  sa.timeScale = 2;
  host.Frames(16);
  // 16 frames are 0.25 s, doubled by the time scale to one full loop of 0.5 s.
  EXPECT_EQ(rec.Take(), Events{"complete:01-idling"});
  o.SetActive(false);
  host.Frames(64);
  // An inactive object is not stepped; 64 frames would otherwise have given two completions at
  // this scale.
  EXPECT_TRUE(rec.events.empty());
  o.SetActive(true);

  sa.SetSortingLayerName("Chara");
  sa.SetSortingOrder(1);
  auto* mr = o.GetComponent<eng::anim::MeshRenderer>();
  ASSERT_NE(mr, nullptr);
  EXPECT_EQ(mr->sortingLayerName, "Chara");
  EXPECT_EQ(mr->sortingOrder, 1);
  sa.skeleton()->SetColor(eng::Color(1, 0, 0, 0.5f));
  // Changed from the default so that the forced initialise below can be seen to reset it.
  sa.skeleton()->scaleX = -1;
  EXPECT_EQ(sa.skeleton()->GetColor(), eng::Color(1, 0, 0, 0.5f));

  sa.ClearState();
  host.Frame();
  EXPECT_EQ(rec.Take(), Events{"end:01-idling"});
  EXPECT_EQ(sa.state()->GetCurrent(0), nullptr);

  // A forced initialise keeps the same state object but starts it afresh: old listeners are gone.
  AnimationState* before = sa.state();
  sa.Initialize(true);
  EXPECT_EQ(sa.state(), before);
  EXPECT_EQ(sa.skeleton()->scaleX, 1);
  host.Frames(4);
  EXPECT_TRUE(rec.events.empty());
  // The fresh state plays animationName again. Its start event went unrecorded because the
  // recorder's listeners were dropped.
  EXPECT_EQ(sa.state()->GetCurrent(0)->name, "01-idling");
}

TEST_F(SkeletonComponentTest, SkeletonGraphicIsAGraphicWithItsOwnState) {
  auto& o = eng::CreateObject("UnitUI", nullptr, true);
  auto& sg = o.AddComponent<SkeletonGraphic>();
  // The conversion compiles only if SkeletonGraphic derives from Graphic; the two interface
  // pointers below check their bases in the same way.
  eng::ui::Graphic* asGraphic = &sg;
  EXPECT_NE(asGraphic, nullptr);
  sg.skeletonDataAsset = data;
  sg.Initialize(false);
  ASSERT_TRUE(sg.IsValid());
  IAnimationStateComponent* states = &sg;
  ISkeletonComponent* skeletons = &sg;
  ASSERT_NE(states->state(), nullptr);
  EXPECT_EQ(skeletons->skeletonData()->FindAnimation("02-setting")->duration, 0.25f);
  auto entry = states->state()->SetAnimation(0, "02-setting", false);
  int completes = 0;
  states->state()->Complete.AddListener([&](TrackEntry&) { ++completes; });
  sg.unscaledTime = true;
  // Scaled time now stands still, so the track can advance only through unscaledTime: 16 frames of
  // 1/64 s reach the 0.25 s end.
  eng::Time::SetTimeScale(0);
  host.Frames(16);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
}

TEST_F(SkeletonComponentTest, BonesHaveWorldPlacesInTheSkeletonsSpaceAndStayPutAcrossTheSetupPose) {
  auto bones = SkeletonData::FromJson(R"({
    "skeleton": {"x": -20, "y": 0, "width": 100, "height": 200},
    "bones": [{"name": "root", "x": 1}, {"name": "hip", "parent": "root", "y": 10, "rotation": 90, "scaleX": 2},
              {"name": "foot", "parent": "hip", "x": 3}]})",
                                      "legs");
  ASSERT_TRUE(bones);
  auto& o = eng::CreateObject("Unit");
  auto& sa = o.AddComponent<SkeletonAnimation>();
  int rebuilds = 0;
  // Added before the first Initialize so that the first build is counted as well.
  sa.OnRebuild.AddListener([&](SkeletonAnimation& r) {
    EXPECT_EQ(&r, &sa);
    ++rebuilds;
  });
  sa.skeletonDataAsset = bones;
  sa.Initialize();
  EXPECT_EQ(rebuilds, 1);
  sa.Initialize();  // already valid: nothing is rebuilt
  EXPECT_EQ(rebuilds, 1);
  Skeleton& k = *sa.skeleton();
  Bone* foot = k.FindBone("foot");
  ASSERT_NE(foot, nullptr);
  // The hip turns a quarter and doubles its x: the foot's 3 along x becomes 6 up.
  EXPECT_NEAR(foot->worldX, 1, 1e-4f);
  // The hip stands at (1, 10). Turned by 90 degrees, its x axis points up, so the foot's 3 * 2 = 6
  // is added to the height: 10 + 6 = 16.
  EXPECT_NEAR(foot->worldY, 16, 1e-4f);

  k.scaleX = -1;  // mirrored from the next animation pass on
  k.FindBone("root")->y = 5;
  // Changing a bone or the scale does not move world places by itself; they are worked out again
  // in the next animation pass.
  EXPECT_NEAR(foot->worldY, 16, 1e-4f);
  host.Frame();
  EXPECT_NEAR(foot->worldX, -1, 1e-4f);
  // The root's rise of 5 carries down the chain: 5 + 10 + 6 = 21.
  EXPECT_NEAR(foot->worldY, 21, 1e-4f);
  // The bounds follow the scale and the root's rise.
  const eng::Rect b = k.GetBounds();
  // The box ran from -20 to 80. Mirrored it runs from -80 to 20, so its left edge is -80 and its
  // width stays positive.
  EXPECT_FLOAT_EQ(b.x, -80);
  EXPECT_FLOAT_EQ(b.y, 5);
  EXPECT_FLOAT_EQ(b.width, 100);
  EXPECT_FLOAT_EQ(b.height, 200);

  sa.ClearState();
  // Bone pointers taken earlier stay valid across ClearState.
  EXPECT_EQ(k.FindBone("foot"), foot);  // the setup pose is restored in place
  // The skeleton's own scaleX of -1 survives, while the root's y goes back to 0. The world places
  // are already updated here, without a frame in between.
  EXPECT_NEAR(foot->worldX, -1, 1e-4f);
  EXPECT_NEAR(foot->worldY, 16, 1e-4f);
  EXPECT_FLOAT_EQ(k.GetBounds().y, 0);

  sa.Initialize(true);
  // Forcing rebuilds a component that is already valid, so the listener hears it again.
  EXPECT_EQ(rebuilds, 2);
}

}  // namespace
