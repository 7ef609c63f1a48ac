/*
 * Follows a field shot through its states Pre, Wait, Fly and Hit until its node is gone. The
 * fixture registers two small prefabs, and each test fills a FieldShotPlayParameter, starts a shot
 * with Shot() and advances the host's clock. The effect loads asynchronously, so effect() is null
 * at first and the tests wait for it or for a state before they touch it. A NodeRef that turns
 * false is the sign that the shot has ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/sound/SoundWorld.h"
#include "battle/direction/effects/FieldEffectAnimation.h"
#include "battle/rules/FieldShotPlayer.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace Vantor::Tests {
namespace {

using eng::Vector3;
using State = FieldShotPlayer::State;

// A shot effect as the assets have it: inactive until placed, an animator with the three triggers.
class FieldShotTest : public ::testing::Test {
 protected:
  FieldShotTest() {
    w.StartWithDefaults();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    registry.Add("effect/prefab/test_shot", [](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root("test_shot");
      // The root starts inactive, so an active effect later on proves that the shot switched it
      // on.
      root.Active(false);
      // The controller gets parameters but no transitions, so nothing uses up a trigger once it is
      // set and Triggered() can still read it a frame later.
      auto controller = std::make_shared<eng::anim::AnimatorController>();
      for (const char* name : {"Play", "Fly", "Hit"})
        controller->AddParameter(name, eng::anim::AnimatorControllerParameterType::Trigger);
      root.Add<eng::anim::Animator>().SetController(controller);
      root.Add<FieldEffectAnimation>();
    });
    // This one loads but has no FieldEffectAnimation, which makes it unusable as a shot.
    registry.Add("effect/prefab/test_plain", [](eng::PrefabBuilder& b) { b.Root("test_plain"); });
    layout = &eng::CreateObject("CharacterLayout");
    registryNode = MakeNode<NUIBehaviour>(*w.vm, &layout->transform());
    w.host.Frame();
  }

  // The node hangs under registryNode, while the effect is placed under the layout's transform.
  NodeRef<FieldShotPlayer> Shot(const FieldShotPlayParameter& param, const char* path = "effect/prefab/test_shot") {
    NodeRef<FieldShotPlayer> shot = MakeNode<FieldShotPlayer>(*registryNode, &layout->transform());
    shot->Setup(path, param);
    return shot;
  }
  // Needs a loaded effect, since effect() is dereferenced without a check.
  static bool Triggered(FieldShotPlayer& shot, const char* name) {
    return shot.effect()->GetComponent<eng::anim::Animator>()->GetBool(name);
  }
  // The effect's forward axis.
  static Vector3 Forward(FieldShotPlayer& shot) { return shot.effect()->transform().rotation() * Vector3::forward; }

  // Declared first and so destroyed last, after the node reference below it has been released.
  sound_test::SoundWorld w;
  eng::SceneObject* layout = nullptr;
  NodeRef<NUIBehaviour> registryNode;
};

TEST_F(FieldShotTest, WithoutDelayOrWaitItFliesJustAfterTheLoadAndHitsAtTheTarget) {
  FieldShotPlayParameter param;
  param.initPosition = {0, 1, 0};
  // A yaw of 90 degrees looks along x while the flight runs along z, so facing z later shows that
  // the flight turned the effect.
  param.initRotation = {0, 90, 0};
  param.initScale = 2;
  param.toPosition = {0, 1, 6};
  param.flyTime = 0.5f;
  param.straight = true;
  NodeRef<FieldShotPlayer> shot = Shot(param);
  ASSERT_TRUE(w.host.RunUntil([&] { return shot->effect() != nullptr; }, 30));
  FieldEffectAnimation& fx = *shot->effect();
  EXPECT_TRUE(fx.sceneObject().activeSelf());
  EXPECT_EQ(fx.transform().position(), (Vector3{0, 1, 0}));
  EXPECT_NEAR(fx.transform().eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(fx.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(fx.transform().parent(), &layout->transform());

  int frames = 0;
  while (shot->currentState() != State::Fly && frames < 10) {
    w.host.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 3);
  ASSERT_EQ(shot->currentState(), State::Fly);
  w.host.Frame();
  EXPECT_TRUE(Triggered(*shot, "Fly"));
  EXPECT_EQ(shot->prePostion, (Vector3{0, 1, 0}));
  // 0.2 s of the 0.5 s flight, well before the target at z = 6.
  w.host.Seconds(0.2);
  EXPECT_NEAR(Forward(*shot).z, 1, 1e-3) << "faces along the flight";
  EXPECT_GT(fx.transform().position().z, 0.5f);

  ASSERT_TRUE(w.host.RunUntil([&] { return shot->currentState() == State::Hit; }, 60));
  EXPECT_EQ(fx.transform().position(), (Vector3{0, 1, 6}));
  w.host.Frame();
  EXPECT_TRUE(Triggered(*shot, "Hit"));
  // Done at once, yet the hit plays for more than 2 s.
  fx.Term();
  // 1.8 s falls short of the hold and 1.8 + 0.4 = 2.2 s passes it, which brackets the 2 s minimum.
  w.host.Seconds(1.8);
  EXPECT_TRUE(shot);
  w.host.Seconds(0.4);
  EXPECT_FALSE(shot);
}

TEST_F(FieldShotTest, AnArcRisesOnOneJumpAndTheHitWaitsForTheEffect) {
  FieldShotPlayParameter param;
  param.toPosition = {4, 0, 0};
  param.flyTime = 1;
  param.jumpPower = 2;
  param.delay = 0.3f;
  param.waitTime = 0.2f;
  NodeRef<FieldShotPlayer> shot = Shot(param);
  // 0.25 s is still inside the 0.3 s delay, so the shot has to be in Pre whether or not the effect
  // has loaded.
  w.host.Seconds(0.25);
  EXPECT_EQ(shot->currentState(), State::Pre);
  ASSERT_TRUE(w.host.RunUntil([&] { return shot->currentState() == State::Wait; }, 30));
  w.host.Seconds(0.1);
  EXPECT_EQ(shot->currentState(), State::Wait);
  ASSERT_TRUE(w.host.RunUntil([&] { return shot->currentState() == State::Fly; }, 30));
  // Half of the 1 s flight is the top of the jump, where a jumpPower of 2 should lift the effect
  // to about y = 2.
  w.host.Seconds(0.5);
  const Vector3 mid = shot->effect()->transform().position();
  EXPECT_GT(mid.y, 1.5f);
  // Forward from the start towards where it is (as of the frame's update, before the tween's step).
  const Vector3 chord = mid.normalized();
  EXPECT_NEAR((Forward(*shot) - chord).magnitude(), 0, 0.05);
  ASSERT_TRUE(w.host.RunUntil([&] { return shot->currentState() == State::Hit; }, 60));
  EXPECT_NEAR(shot->effect()->transform().position().y, 0, 1e-3);
  // 3 s is past the 2 s minimum of a hit. The shot stays because Term() has not been called;
  // ending takes both conditions.
  w.host.Seconds(3);
  EXPECT_TRUE(shot) << "not before the effect is done";
  shot->effect()->Term();
  w.host.Frame();
  EXPECT_FALSE(shot);
}

TEST_F(FieldShotTest, AShotThatDoesNotMoveFacesForward) {
  FieldShotPlayParameter param;
  param.initPosition = {1, 1, 1};
  param.initRotation = {0, 90, 0};
  // Start and target are equal, so there is no direction to face. The result must be plain
  // forward, neither the initial yaw of 90 nor an invalid rotation.
  param.toPosition = {1, 1, 1};
  // Long enough that the shot is still flying when its facing is read after 0.5 s.
  param.flyTime = 10;
  param.straight = true;
  NodeRef<FieldShotPlayer> shot = Shot(param);
  ASSERT_TRUE(w.host.RunUntil([&] { return shot->currentState() == State::Fly; }, 30));
  w.host.Seconds(0.5);
  EXPECT_NEAR((Forward(*shot) - Vector3::forward).magnitude(), 0, 1e-4);
}

TEST_F(FieldShotTest, ANeverLoadingAssetStaysInPreAndAMissingOneEndsTheShot) {
  // The delay is set before the shot asks for its effect and is far longer than the 5 s waited. It
  // goes back to 1 below so that the next two shots can finish.
  eng::Engine::Current().Service<eng::ResourceStore>().SetLoadDelay(1 << 20);
  NodeRef<FieldShotPlayer> waiting = Shot({});
  w.host.Seconds(5);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(waiting->currentState(), State::Pre);
  EXPECT_EQ(waiting->effect(), nullptr);
  waiting->Kill();
  eng::Engine::Current().Service<eng::ResourceStore>().SetLoadDelay(1);

  // Two ways to fail: a path that was never registered, and a prefab that lacks the needed
  // component. Each logs one error and ends its shot.
  NodeRef<FieldShotPlayer> missing = Shot({}, "effect/prefab/no_such_shot");
  NodeRef<FieldShotPlayer> plain = Shot({}, "effect/prefab/test_plain");
  EXPECT_TRUE(w.host.RunUntil([&] { return !missing && !plain; }, 600));
  EXPECT_EQ(w.host.log().Count("effect/prefab/no_such_shot", eng::LogType::Error), 1u);
  EXPECT_EQ(w.host.log().Count("effect/prefab/test_plain", eng::LogType::Error), 1u);
  // One more frame for objects to leave the layout; neither the killed shot nor the failed ones
  // may leave a child behind.
  w.host.Frame();
  EXPECT_EQ(layout->transform().childCount(), 0);
}

}  // namespace
}  // namespace Vantor::Tests
