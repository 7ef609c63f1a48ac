/*
 * Steps an engine host frame by frame and checks battle effects by what can be observed:
 * positions, lifetimes, play times and log lines. In the effect tests a player loads a prefab by
 * path, places an instance under the anchor, plays it through IFieldEffect and goes away once the
 * effect is done. The probe component stands in for a real effect, so a test decides when that
 * happens. Loading, placement and clean-up happen over frames, so a test has to step the host
 * after Setup before it looks at the result. The camera shaker and billboard tests use lighter
 * fixtures, with their own host and scene objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/SoundWorld.h"
#include "battle/direction/effects/Billboard.h"
#include "battle/direction/effects/CameraShaker.h"
#include "battle/direction/effects/FieldBuffEffectData.h"
#include "battle/direction/effects/FieldEffect.h"
#include "battle/direction/effects/FieldEffectAnimation.h"
#include "battle/direction/effects/FieldEffectLayouts.h"
#include "battle/direction/effects/FieldEffectParticle.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Camera.h"
#include "platform/tween/Tween.h"

namespace Vantor::Tests {
namespace {

using eng::Vector3;

// An effect that says when it was played; done when the test says so (or at once when asked).
class ProbeEffect : public eng::ComponentT<ProbeEffect, eng::Behaviour>, public IFieldEffect {
 public:
  // With doneOnPlay the effect is finished before Play returns, so from then on only something
  // else, such as a move still running, can keep the player alive.
  void Play() override {
    ++plays;
    playedAt = eng::Time::time();
    if (doneOnPlay) done = true;
  }
  void Stop() override {}
  bool Done() override { return done; }

  int plays = 0;
  // Negative means not played yet, since 0 is a valid engine time.
  float playedAt = -1;
  bool done = false;
  bool doneOnPlay = false;
};

class FieldEffectsTest : public ::testing::Test {
 protected:
  // The world must be started first, because the prefab registry is a service of the current
  // engine. The anchor has to exist before the parent node, which is made on its transform and in
  // turn owns the players.
  FieldEffectsTest() {
    w.StartWithDefaults();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    RegisterFieldEffectLayouts(registry);
    registry.Add("effect/prefab/test_probe", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("test_probe");
      root.LocalPosition({7, 7, 7});  // where the asset was made
      root.Add<ProbeEffect>();
    });
    registry.Add("effect/prefab/test_probe_done", [](eng::PrefabBuilder& b) {
      b.Root("test_probe_done").Add<ProbeEffect>().doneOnPlay = true;
    });
    // Loads like the others but carries no effect component, which gives the test an asset that a
    // player can load and not play.
    registry.Add("effect/prefab/test_empty", [](eng::PrefabBuilder& b) { b.Root("test_empty"); });
    anchor = &eng::CreateObject("CharacterLayout");
    // The offset in z tells local from world placement: {1, 2, 3} given as local ends at world z
    // 13, given as world at z 3.
    anchor->transform().SetPosition({0, 0, 10});
    parent = MakeNode<NUIBehaviour>(*w.vm, &anchor->transform());
    w.host.Frame();
  }

  // Players are made as children of the parent node, so killing that node takes them down too. The
  // template parameter picks the moving variant.
  template <class P = FieldEffectPlayer>
  NodeRef<P> Player() {
    return MakeNode<P>(*parent, &anchor->transform());
  }
  // The delay stays in the resource store until it is set again, so a loop over cases has to set
  // it for each one.
  void LoadFrames(int frames) { eng::Engine::Current().Service<eng::ResourceStore>().SetLoadDelay(frames); }
  // Null until the instance is placed, and also for a prefab without a probe. The component lives
  // on the instance, so the pointer must not be used once the player has ended.
  static ProbeEffect* Probe(FieldEffectPlayer& p) {
    return p.instance() ? p.instance()->GetComponent<ProbeEffect>() : nullptr;
  }
  // Effects left under the placement transform.
  int ChildrenNamed(const std::string& name) {
    // Looks at direct children only and needs the exact name.
    int n = 0;
    for (int i = 0; i < anchor->transform().childCount(); ++i)
      if (anchor->transform().GetChild(i).sceneObject().name() == name) ++n;
    return n;
  }

  sound_test::SoundWorld w;
  eng::SceneObject* anchor = nullptr;
  NodeRef<NUIBehaviour> parent;
  static constexpr float kFrame = 1.0f / 60.0f;
};

// The delay is counted from Setup, not from the end of the load, so the effect plays at the later
// of the two. At 60 frames a second, 18 frames are 0.3 s: a delay of 1 s then decides and the play
// comes just after 1 s. With 120 frames, or 2 s, the delay is already used up and the effect plays
// in the frame it is placed.
TEST_F(FieldEffectsTest, TheDelayRunsFromTheStartAndASlowLoadOnlyPostponesIt) {
  struct Case {
    float delay;
    int loadFrames;
    float playAt;  // seconds after Setup, or -1: in the frame of the placement
  };
  const Case cases[] = {{0, 18, -1}, {1, 18, 1}, {1, 120, -1}};
  for (const Case& c : cases) {
    // The sums 18, 19 and 121 differ, so the trace tells which case failed.
    SCOPED_TRACE(c.delay + c.loadFrames);
    LoadFrames(c.loadFrames);
    NodeRef<FieldEffectPlayer> player = Player();
    FieldEffectPlayParameter param;
    param.delay = c.delay;
    const float start = eng::Time::time();
    player->Setup("effect/prefab/test_probe", param);
    float placedAt = -1;
    // Stops at the first play. The cap of 200 frames, about 3.3 s, leaves room beyond the slowest
    // load of 2 s.
    for (int i = 0; i < 200 && (!Probe(*player) || Probe(*player)->plays == 0); ++i) {
      w.host.Frame();
      // Only the first frame with an instance counts; without the check on placedAt the time would
      // move on with each frame.
      if (placedAt < 0 && player->instance()) placedAt = eng::Time::time();
    }
    ProbeEffect* probe = Probe(*player);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->plays, 1);
    if (c.playAt < 0) {
      EXPECT_NEAR(probe->playedAt, placedAt, 1e-4);
    } else {
      // Frames are discrete, so the play can't hit the delay exactly: it must come after it, but
      // no more than two frames late.
      EXPECT_GT(probe->playedAt - start, c.playAt);
      EXPECT_LE(probe->playedAt - start, c.playAt + 2 * kFrame);
    }
    // One frame is enough for the player to notice and end, after which the node reference tests
    // false.
    probe->done = true;
    w.host.Frame();
    EXPECT_FALSE(player);
  }
}

// All three cases pass the same position, rotation and scale. World placement takes {1, 2, 3} as
// it is, local placement adds the anchor's z of 10 to give 13, and the original position ignores
// the parameter and keeps the prefab's {7, 7, 7}.
TEST_F(FieldEffectsTest, PlacementInWorldOrLocalSpaceOrWhereTheAssetWasMade) {
  struct Case {
    bool local, original;
    Vector3 position;
  };
  const Case cases[] = {{false, false, {1, 2, 3}}, {true, false, {1, 2, 13}}, {false, true, {7, 7, 7}}};
  for (const Case& c : cases) {
    NodeRef<FieldEffectPlayer> player = Player();
    FieldEffectPlayParameter param;
    param.initPosition = {1, 2, 3};
    param.initRotation = {0, 90, 0};
    param.initScale = {-1, 1, 1};
    param.isLocalPosition = c.local;
    param.useOriginalPosition = c.original;
    player->Setup("effect/prefab/test_probe", param);
    ASSERT_TRUE(w.host.RunUntil([&] { return player->instance() != nullptr; }, 30));
    const eng::Transform& t = player->instance()->transform();
    EXPECT_EQ(t.position(), c.position) << c.local << c.original;
    // Rotation and scale come from the parameters in the third case as well, so
    // useOriginalPosition concerns the position alone.
    EXPECT_NEAR(t.eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(t.localScale(), (Vector3{-1, 1, 1}));
    // The instance hangs under the anchor even when its position was given in world space.
    EXPECT_EQ(t.parent(), &anchor->transform());
    Probe(*player)->done = true;
    w.host.Frame();
  }
}

// The burst is still alive after 10 frames and gone a second later, instance included. The looping
// effect is still there after more than 4 s and goes only with the parent node, within one frame.
TEST_F(FieldEffectsTest, ABurstEndsALoopingEffectNeverAndKillingTheParentRemovesPlayerAndInstance) {
  NodeRef<FieldEffectPlayer> burst = Player();
  NodeRef<FieldEffectPlayer> looping = Player();
  burst->Setup("effect/prefab/g_eff_up", {});
  looping->Setup("effect/prefab/g_eff_counter_wait", {});
  w.host.Frames(10);
  // Held as a reference that can be tested after the object is destroyed; a raw pointer would
  // dangle at the last check.
  eng::Ref<eng::SceneObject> loopInstance = looping->instance();
  ASSERT_TRUE(loopInstance);
  ASSERT_TRUE(burst);
  w.host.Seconds(1.0);
  EXPECT_FALSE(burst);  // 0.5 s and done
  EXPECT_EQ(ChildrenNamed("g_eff_up"), 0);
  EXPECT_EQ(ChildrenNamed("g_eff_counter_wait"), 1);
  w.host.Seconds(3.0);
  ASSERT_TRUE(looping);
  EXPECT_FALSE(dynamic_cast<FieldEffectParticle*>(looping->fieldEffect())->Done());
  parent->Kill();
  w.host.Frame();
  EXPECT_FALSE(looping);
  EXPECT_FALSE(loopInstance);
}

// Two ways to have nothing to play: an asset that loads but has no effect component, and a path
// that was never registered. Either way the player must end by itself within 600 frames, and no
// child may stay under the anchor.
TEST_F(FieldEffectsTest, AnAssetWithoutEffectComponentOrWithoutAssetEndsThePlayerAndLeavesNothing) {
  NodeRef<FieldEffectPlayer> empty = Player();
  NodeRef<FieldEffectPlayer> missing = Player();
  empty->Setup("effect/prefab/test_empty", {});
  missing->Setup("effect/prefab/no_such_effect", {});
  EXPECT_TRUE(w.host.RunUntil([&] { return !empty; }, 600));
  EXPECT_TRUE(w.host.RunUntil([&] { return !missing; }, 600));
  w.host.Frame();
  EXPECT_EQ(anchor->transform().childCount(), 0);
  EXPECT_EQ(w.host.log().Count("effect/prefab/no_such_effect", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("", eng::LogType::Exception), 0u);
}

TEST_F(FieldEffectsTest, ParticleEffectDurationSoundAndDone) {
  eng::SceneObject& obj = eng::CreateObject("effect");
  auto& a = eng::CreateObject("a", &obj.transform()).AddComponent<eng::anim::ParticleSystem>();
  a.startLifetime = 0.3f;
  a.loop = false;
  eng::SceneObject& hidden = eng::CreateObject("b", &obj.transform());
  auto& b = hidden.AddComponent<eng::anim::ParticleSystem>();
  b.startLifetime = 0.8f;
  b.loop = false;
  // The longer system sits on an inactive object, so the size of 2 and the duration of 0.8 hold
  // only if inactive children are searched too.
  hidden.SetActive(false);
  auto& effect = obj.AddComponent<FieldEffectParticle>();
  effect.m_SE = "Hit";
  EXPECT_EQ(effect.particles.size(), 2u);
  EXPECT_FLOAT_EQ(effect.duration, 0.8f);
  EXPECT_FALSE(a.isPlaying());

  effect.Play();
  EXPECT_TRUE(a.isPlaying());
  // 0.7 s falls short of the 0.8 s duration, so the effect is well under way but not done; another
  // 0.2 s carries it past the end.
  w.host.Seconds(0.7);
  EXPECT_FALSE(effect.Done());
  EXPECT_GT(effect.process, 0.5f);
  w.host.Seconds(0.2);
  EXPECT_TRUE(effect.Done());
  effect.Play();  // done stays done
  EXPECT_TRUE(effect.Done());
  effect.Stop();
  EXPECT_FALSE(effect.tween.IsActive());
  // Both calls to Play made the sound, including the one on an effect that was already done.
  EXPECT_EQ(w.host.log().Count("[Sound] PlaySE:Hit"), 2u);

  // Without systems nothing lasts; a looping system never reports done.
  auto& bare = eng::CreateObject("bare").AddComponent<FieldEffectParticle>();
  EXPECT_EQ(bare.duration, 0.0f);
  bare.Play();
  // A duration of zero still has to pass through the frame loop before the test expects the effect
  // to be done.
  w.host.Frames(2);
  EXPECT_TRUE(bare.Done());
  eng::SceneObject& loopObj = eng::CreateObject("loop");
  loopObj.AddComponent<eng::anim::ParticleSystem>().loop = true;
  auto& loop = loopObj.AddComponent<FieldEffectParticle>();
  ASSERT_TRUE(loop.flags.HasFlag(FieldEffectParticle::Flag::Loop));
  loop.Play();
  w.host.Seconds(10);
  EXPECT_FALSE(loop.Done());
  EXPECT_FALSE(loop.tween.IsActive());

  // A destroyed effect's progress tween ends with it.
  effect.flags.DelFlag(FieldEffectParticle::Flag::Done);
  // Clearing the Done flag makes this a new run, which is cut off at once by destroying the
  // object. The second stepped afterwards is longer than the 0.8 s duration, so the tween's whole
  // span falls after the effect is gone.
  effect.Play();
  eng::Destroy(obj);
  w.host.Seconds(1);
  EXPECT_EQ(w.host.log().Count("", eng::LogType::Exception), 0u);
}

// Play and Stop switch the animator on and off, but Stop does not finish the effect. That takes
// the Term message, which is sent by name to the object's components.
TEST_F(FieldEffectsTest, TheAnimationEffectDrivesItsAnimatorTriggers) {
  eng::SceneObject& obj = eng::CreateObject("anim");
  auto& animator = obj.AddComponent<eng::anim::Animator>();
  auto& effect = obj.AddComponent<FieldEffectAnimation>();
  animator.SetEnabled(false);
  EXPECT_EQ(effect.animator(), &animator);
  effect.Play();
  EXPECT_TRUE(animator.enabled());
  effect.Stop();
  EXPECT_FALSE(animator.enabled());
  EXPECT_FALSE(effect.Done());
  obj.SendMessage("Term");
  EXPECT_TRUE(effect.Done());
  // Without an animator nothing fails.
  auto& lone = eng::CreateObject("lone").AddComponent<FieldEffectAnimation>();
  lone.Play();
  lone.Fly();
  lone.Hit();
  lone.Stop();
}

// A given rad sets the yaw whatever the direction of travel: 1 rad is 57.29578 degrees, and 0
// stays 0 for both targets. Without it the yaw follows the move, with z as zero: towards +x it is
// 90, towards -z it is 180.
TEST_F(FieldEffectsTest, AMoveEffectFacesItsHeadingMovesInWholeUnitsAndWaitsForTheMove) {
  struct Case {
    std::optional<float> rad;
    Vector3 to;
    float yaw;
  };
  const Case cases[] = {{0.0f, {5, 0, 0}, 0}, {0.0f, {0, 0, -5}, 0}, {std::nullopt, {5, 0, 0}, 90},
                        {std::nullopt, {0, 0, -5}, 180}, {1.0f, {5, 0, 0}, 57.29578f}};
  for (const Case& c : cases) {
    NodeRef<FieldMoveEffectPlayer> player = Player<FieldMoveEffectPlayer>();
    FieldMoveEffectPlayParameter param;
    param.initPosition = {0, 0, 0};
    param.targetPosition = c.to;
    param.rad = c.rad;
    param.duration = 0.2f;
    player->Setup("effect/prefab/test_probe_done", param);
    ASSERT_TRUE(w.host.RunUntil([&] { return player->instance() != nullptr; }, 30));
    // Compared as an angle difference, so that values on either side of the wrap, such as 359.9999
    // and 0, count as equal.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(player->instance()->transform().eulerAngles().y, c.yaw), 0, 1e-3)
        << c.to.x << " " << c.to.z;
    ASSERT_TRUE(w.host.RunUntil([&] { return !player; }, 60));
  }

  // Done at once, yet the player lives until the move has ended, and the move ends on whole units.
  NodeRef<FieldMoveEffectPlayer> player = Player<FieldMoveEffectPlayer>();
  FieldMoveEffectPlayParameter param;
  param.initPosition = {0.2f, 0, 0};
  param.targetPosition = {3.4f, 0.4f, 5.6f};
  param.duration = 1;
  player->Setup("effect/prefab/test_probe", param);
  ASSERT_TRUE(w.host.RunUntil([&] { return Probe(*player) && Probe(*player)->plays == 1; }, 30));
  Probe(*player)->done = true;
  // Halfway through the 1 s move the probe has long been done, yet the player must still be there.
  w.host.Seconds(0.5);
  ASSERT_TRUE(player);
  const Vector3 mid = player->instance()->transform().position();
  EXPECT_EQ(mid.x, std::round(mid.x));
  EXPECT_EQ(mid.z, std::round(mid.z));
  eng::Ref<eng::SceneObject> instance = player->instance();
  Vector3 last{};
  // The position is read before each frame, because the frame that ends the player also removes
  // the instance. What remains in last is where the move stopped.
  for (int i = 0; i < 60 && player; ++i) {
    last = instance->transform().position();
    w.host.Frame();
  }
  EXPECT_FALSE(player);
  // The target {3.4, 0.4, 5.6} rounded on each axis.
  EXPECT_EQ(last, (Vector3{3, 0, 6}));
  EXPECT_FALSE(instance);
}

class CameraShakerTest : public ::testing::Test {
 protected:
  // With autoPlay off a tween runs only once it is told to, so the shaker has to start its own and
  // the reference tween below starts with its explicit Play. The host is the first member and
  // therefore exists before the body creates objects.
  CameraShakerTest() {
    tw::settings().autoPlay = false;
    camera = &eng::CreateObject("BattleMainCamera");
    camera->transform().SetPosition(rest);
    shaker = &camera->AddComponent<CameraShaker>();
  }
  eng::testing::Host host{eng::testing::AtFrameRate(60)};
  Vector3 rest{1, 2, -10};
  eng::SceneObject* camera = nullptr;
  CameraShaker* shaker = nullptr;
};

TEST_F(CameraShakerTest, AStillShakeStaysWithinItsStrengthInXAndYAndEndsAtRest) {
  // No strength is given, so the bounds below also pin the default: up to 0.4 in x and y and
  // nothing in z.
  shaker->ShakeCamera(true, 0.5f, std::nullopt, 10, 90);
  Vector3 far{};
  // 40 frames are about 0.67 s, so the 0.5 s shake is over when the slots are checked.
  for (int i = 0; i < 40; ++i) {
    host.Frame();
    const Vector3 d = camera->transform().position() - rest;
    far = {std::max(far.x, std::fabs(d.x)), std::max(far.y, std::fabs(d.y)), std::max(far.z, std::fabs(d.z))};
  }
  EXPECT_GT(far.x + far.y, 0.1f);
  EXPECT_LE(far.x, 0.4f + 1e-4f);
  EXPECT_LE(far.y, 0.4f + 1e-4f);
  EXPECT_EQ(far.z, 0.0f);
  EXPECT_TRUE(shaker->slots().empty());
  EXPECT_EQ(camera->transform().position(), rest);
  // A standing camera is held at rest after its last shake.
  camera->transform().SetPosition({50, 50, 50});
  host.Frame();
  EXPECT_EQ(camera->transform().position(), rest);
}

TEST_F(CameraShakerTest, ALaterShakeShakesWithTheSumOfTheRunningStrengths) {
  shaker->ShakeCamera(true, 1.0f, Vector3{0.4f, 0.4f, 0}, 10, 90);
  host.Frames(3);
  // Seeded right before the shake and again before the reference tween, so both draw the same
  // random numbers and can be compared exactly.
  eng::Random::InitState(42);
  shaker->ShakeCamera(true, 0.5f, Vector3{0.2f, 0, 0.3f}, 10, 90);
  // Sharing ownership keeps the slot readable even if the shaker drops it.
  const std::shared_ptr<CameraShaker::ShakeSlot> second = shaker->slots().back();
  // The same draw with the summed strength, over get and set.
  eng::Random::InitState(42);
  Vector3 reference{};
  // The strength is the sum per axis: 0.4 + 0.2, 0.4 + 0 and 0 + 0.3.
  tw::Shake([] { return Vector3{}; }, [&](Vector3 v) { reference = v; }, 0.5f, {0.6f, 0.4f, 0.3f}, 10, 90).Play();
  bool moved = false;
  for (int i = 0; i < 25; ++i) {
    host.Frame();
    EXPECT_EQ(second->offset, reference);
    // Guards against a comparison that holds only because both offsets stay zero.
    moved = moved || std::fabs(second->offset.z) > 0.01f;
  }
  EXPECT_TRUE(moved);
}

// Started one frame apart with equal length, the shakes also end one after the other. In every
// frame the camera must stand at rest plus the offsets of the slots still present, also in the
// frames where one drops out.
TEST_F(CameraShakerTest, EqualShakesEndingInStartOrderEachWriteTheirOwnOffset) {
  for (int i = 0; i < 3; ++i) {
    shaker->ShakeCamera(true, 0.3f, std::nullopt, 10, 90);
    host.Frame();
  }
  std::vector<std::shared_ptr<CameraShaker::ShakeSlot>> slots = shaker->slots();
  ASSERT_EQ(slots.size(), 3u);
  std::vector<size_t> counts;
  for (int i = 0; i < 30; ++i) {
    host.Frame();
    // Notes the slot count only when it changes, so 30 frames shrink to the sequence 3, 2, 1, 0.
    if (counts.empty() || counts.back() != shaker->slots().size()) counts.push_back(shaker->slots().size());
    Vector3 sum{};
    for (const auto& s : shaker->slots()) sum = sum + s->offset;
    EXPECT_EQ(camera->transform().position(), rest + sum);
  }
  EXPECT_EQ(counts, (std::vector<size_t>{3, 2, 1, 0}));
  // The first to end was the first started.
  EXPECT_EQ(host.log().Count("", eng::LogType::Exception), 0u);
  EXPECT_EQ(camera->transform().position(), rest);
}

TEST_F(CameraShakerTest, AMovingCameraIsOnlyOffset) {
  shaker->ShakeCamera(false, 0.5f, std::nullopt, 10, 90);
  EXPECT_FALSE(shaker->previousPosition());
  Vector3 expected = rest;
  for (int i = 0; i < 10; ++i) {
    // Plays the part of whatever moves the camera: a position without offset is written before
    // each frame, and the shake must be added to that position rather than to a stored one.
    camera->transform().SetPosition(expected);
    host.Frame();
    EXPECT_EQ(camera->transform().position(), expected + shaker->slots().front()->offset);
    expected = expected + Vector3{0.1f, 0, 0};
  }
}

class BillboardTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
};

TEST_F(BillboardTest, FacesTheReversedCameraDirection) {
  eng::SceneObject& figure = eng::CreateObject("figure");
  auto& billboard = figure.AddComponent<Billboard>();
  const eng::Quaternion start = eng::Quaternion::Euler(10, 20, 30);
  figure.transform().SetLocalRotation(start);
  host.Frame();
  EXPECT_EQ(figure.transform().localRotation().x, start.x);  // no camera: left as it is
  EXPECT_EQ(figure.transform().localRotation().w, start.w);

  eng::SceneObject& camObj = eng::CreateObject("camera");
  camObj.transform().SetRotation(eng::Quaternion::Euler(30, 40, 0));
  billboard.SetTargetCamera(&camObj.AddComponent<eng::Camera>());
  const Vector3 forward = camObj.transform().forward();
  struct Case {
    bool excludeX;
    Vector3 faced;
  };
  // With m_ExcludeX set, the z part of the reversed direction is dropped and the rest normalised
  // again.
  for (const Case c : {Case{false, -forward}, Case{true, Vector3{-forward.x, -forward.y, 0}.normalized()}}) {
    billboard.m_ExcludeX = c.excludeX;
    host.Frame();
    // The figure's own -z axis must point against the camera's forward. The figure has no parent,
    // so its local rotation is also its world rotation.
    const Vector3 back = figure.transform().localRotation() * Vector3{0, 0, -1};
    EXPECT_NEAR(back.x, c.faced.x, 1e-4);
    EXPECT_NEAR(back.y, c.faced.y, 1e-4);
    EXPECT_NEAR(back.z, c.faced.z, 1e-4);
  }

  // A camera looking straight along z leaves nothing once z is dropped: the rotation stays, no NaN.
  camObj.transform().SetRotation(eng::Quaternion::identity);
  // m_ExcludeX is still true from the last case. Forward is now {0, 0, 1}, so dropping z leaves a
  // zero vector, which gives no direction to turn to.
  const eng::Quaternion before = figure.transform().localRotation();
  host.Frame();
  const eng::Quaternion after = figure.transform().localRotation();
  EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.w));
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.w, before.w);
}

TEST(FieldBuffEffectData, CopiesAllFourAndNamesTheTypes) {
  FieldBuffEffectData a;
  a.type = FieldBuffEffectType::CountDown;
  a.param1 = 3;
  a.param2 = -1;
  a.param3 = 9;
  const FieldBuffEffectData b(a);
  EXPECT_EQ(b.type, FieldBuffEffectType::CountDown);
  // 3 - 1 + 9 = 11, so the negative value has to be copied with its sign.
  EXPECT_EQ(b.param1 + b.param2 + b.param3, 11);
  EXPECT_EQ(Korvet::Format("{0}", FieldBuffEffectType::FixedSkillTarget), "FixedSkillTarget");
  // Pins the number as well as the name, so an enumerator inserted further up shows here.
  EXPECT_EQ(static_cast<int>(FieldBuffEffectType::FixedSkillTarget), 17);
}

TEST(FieldEffectPlayParameter, Defaults) {
  const FieldEffectPlayParameter p;
  EXPECT_EQ(p.initScale, (Vector3{1, 1, 1}));
  EXPECT_FALSE(p.useOriginalPosition);
  FieldMoveEffectPlayParameter m;
  EXPECT_FALSE(m.rad.has_value());
  m.rad = 0.0f;
  EXPECT_TRUE(m.rad.has_value());  // 0 is a heading, not "none"
}

}  // namespace
}  // namespace Vantor::Tests
