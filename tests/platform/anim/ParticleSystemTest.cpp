/*
 * Runs a particle system and renderer components on a test host and checks the state they report.
 * The particle tests set up a run, drive it by whole frames or by Simulate, and read the clock,
 * particle count and play state in between. At 64 frames a second a step is 1/64 s, which floating
 * point holds exactly, so frame counts land on the expected times. The renderer test needs no
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

namespace {

using namespace eng::anim;

class ParticleSystemTest : public ::testing::Test {
 protected:
  eng::testing::Host host{eng::testing::AtFrameRate(64)};
  eng::SceneObject& obj = eng::CreateObject("Burst");
  ParticleSystem& ps = obj.AddComponent<ParticleSystem>();

  // Emission lasts 1 s and a particle lives 0.5 s, so such a run is over at 1.5 s, or 96 frames.
  // This changes settings only; the caller starts or restarts the run.
  void OneShot(ParticleSystem& p) {
    p.duration = 1;
    p.startLifetime = 0.5f;
    p.loop = false;
  }
};

TEST_F(ParticleSystemTest, ANonLoopingRunPlaysUntilItsLastParticleDies) {
  EXPECT_TRUE(ps.isPlaying());  // playOnAwake
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  OneShot(ps);
  ps.Play();
  host.Frames(64);  // 1 s: emission over
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_GT(ps.particleCount(), 0);
  EXPECT_FLOAT_EQ(ps.time(), 1.0f);
  host.Frames(31);  // 1.484 s
  EXPECT_TRUE(ps.isPlaying());
  host.Frame();  // 1.5 s
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithClearEndsAtOnceAndStopEmittingLetsParticlesLive) {
  OneShot(ps);
  ps.loop = true;
  host.Frames(16);
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);

  ps.Play();
  host.Frames(16);
  ps.Stop();  // emitting stops; the living particles run out within their lifetime
  EXPECT_TRUE(ps.isPlaying());
  host.Frames(31);
  EXPECT_TRUE(ps.isPlaying());
  host.Frames(1);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, ChildrenDelayPauseClearAndUnscaledTime) {
  auto& child = eng::CreateObject("Child", &obj.transform());
  auto& cps = child.AddComponent<ParticleSystem>();
  child.SetActive(false);
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(cps.isPlaying());
  OneShot(ps);
  ps.startDelay = 0.5f;
  ps.Play(false);
  EXPECT_FALSE(cps.isPlaying());
  ps.Play(true);  // inactive children are played too
  EXPECT_TRUE(cps.isPlaying());
  host.Frames(16);
  EXPECT_FLOAT_EQ(ps.time(), 0.0f);  // still in the delay
  EXPECT_EQ(ps.particleCount(), 0);
  // 16 + 48 frames make 1 s; the 0.5 s delay is taken off, so the run's own clock reads 0.5.
  host.Frames(48);
  EXPECT_FLOAT_EQ(ps.time(), 0.5f);
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  host.Frames(64);
  EXPECT_FLOAT_EQ(ps.time(), 0.5f);
  ps.Play();
  EXPECT_TRUE(ps.isPlaying());
  ps.Clear(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());  // still emitting

  eng::Time::SetTimeScale(0);
  ps.useUnscaledTime = true;
  // 32 unscaled frames add 0.5 s to the 0.5 s where the run was paused, although the time scale is
  // 0.
  host.Frames(32);
  EXPECT_FLOAT_EQ(ps.time(), 1.0f);
  ps.useUnscaledTime = false;
  host.Frames(64);
  EXPECT_TRUE(ps.isPlaying());  // no game time passes
}

TEST_F(ParticleSystemTest, SimulateMovesTheRunAndLeavesItPaused) {
  OneShot(ps);
  ps.Simulate(0.25f, true, true);
  EXPECT_TRUE(ps.isPaused());
  EXPECT_FLOAT_EQ(ps.time(), 0.25f);
  ps.Simulate(0.25f, true, false);
  EXPECT_FLOAT_EQ(ps.time(), 0.5f);
  // A restart counts from zero and gives 0.125; without it the clock would go on to 0.625.
  ps.Simulate(0.125f, true, true);
  EXPECT_FLOAT_EQ(ps.time(), 0.125f);
}

TEST(RendererTest, SortingLayersAndMaterialCopies) {
  eng::testing::Host host;
  SortingLayer::SetLayers({"Background", "Default", "Chara", "UI"});
  auto& o = eng::CreateObject("Unit");
  auto& r = o.AddComponent<MeshRenderer>();
  EXPECT_EQ(r.sortingLayerValue(), 0);
  r.sortingLayerName = "Chara";
  // The value is the layer's place relative to Default: Chara is 2 - 1 = 1 and Background 0 - 1 =
  // -1.
  EXPECT_EQ(r.sortingLayerValue(), 1);
  r.sortingLayerName = "Background";
  EXPECT_EQ(r.sortingLayerValue(), -1);
  EXPECT_TRUE(SortingLayer::IsValid("UI"));
  EXPECT_FALSE(SortingLayer::IsValid("Nope"));

  auto shared = eng::Material::Create("Sprites/Default", "unit");
  auto& a = o.AddComponent<SpriteRenderer>();
  auto& b = eng::CreateObject("Other").AddComponent<SpriteRenderer>();
  a.sharedMaterial = shared;
  b.sharedMaterial = shared;
  // The write goes to this renderer's own copy, so the shared material keeps 0 and the other
  // renderer still points at it.
  a.material().SetFloat("_GrayscaleRate", 1);
  EXPECT_EQ(shared->GetFloat("_GrayscaleRate"), 0);
  EXPECT_EQ(a.material().GetFloat("_GrayscaleRate"), 1);
  EXPECT_EQ(b.sharedMaterial, shared);

  auto& line = o.AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(2, {1, 2, 3});
  // Index 5 lies outside the 3 points: the write is dropped without growing the line, and reading
  // it gives a default vector.
  line.SetPosition(5, {9, 9, 9});
  EXPECT_EQ(line.positionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), eng::Vector3(1, 2, 3));
  EXPECT_EQ(line.GetPosition(5), eng::Vector3());
}

}  // namespace
