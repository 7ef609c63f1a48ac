/*
 * Runs a DuckingBehaviour against the sound manager and checks that the BGM volume falls to a
 * fraction of its starting value, stays there and comes back after Out(). The world sets BGM to
 * 0.8 and makes a director node that parents the duck, so killing the director must end the
 * ducking as well. Each test advances time through the host and samples the volume between steps.
 */
#include <gtest/gtest.h>

#include "assets/sound/DuckingBehaviour.h"
#include "assets/sound/SoundWorld.h"

using PT = Vantor::SoundManager::PlayerType;
using Vantor::DuckingBehaviour;
using Vantor::DuckingParameter;
using sound_test::SoundWorld;

namespace {

struct DuckWorld : SoundWorld {
  Vantor::NodeRef<Vantor::NUIBehaviour> director;
  DuckWorld() {
    StartWithDefaults();
    sound->SetVolume(PT::BGM, 0.8f);
    director = Vantor::MakeNode<Vantor::NUIBehaviour>(*vm, &vm->transform());
  }
  // The level is a factor on the volume in force, not an absolute volume: 0.8 * 0.5 gives the
  // target 0.4.
  Vantor::NodeRef<DuckingBehaviour> Duck(float level = 0.5f, float duration = 0.3f) {
    return Vantor::MakeNode<DuckingBehaviour>(*director, DuckingParameter{level, duration});
  }
  float Bgm() { return sound->GetVolume(PT::BGM); }
};

}  // namespace

TEST(DuckingParameter, Defaults) {
  DuckingParameter p;
  EXPECT_EQ(p.level, 1.0f);
  EXPECT_FLOAT_EQ(p.duration, 0.3f);
}

TEST(DuckingBehaviour, LowersToTheLevelStaysAndRestores) {
  DuckWorld w;
  auto duck = w.Duck();
  EXPECT_FLOAT_EQ(duck->defaultVolume, 0.8f);
  EXPECT_FLOAT_EQ(duck->targetVolume, 0.4f);
  w.host.Seconds(0.15);
  EXPECT_LT(w.Bgm(), 0.8f);
  EXPECT_GT(w.Bgm(), 0.4f);
  // 0.15 s + 0.3 s is past the 0.3 s fade, so the target must be reached exactly.
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.4f);
  EXPECT_TRUE(duck->state().IsState(static_cast<int>(DuckingBehaviour::State::Stay)));
  w.host.Seconds(1.0);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.4f);

  duck->Out();
  w.host.Seconds(0.15);
  EXPECT_GT(w.Bgm(), 0.4f);
  EXPECT_LT(w.Bgm(), 0.8f);
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.8f);
  EXPECT_FALSE(duck);  // the node ends itself
}

TEST(DuckingBehaviour, OutDuringTheLoweringRestoresFromTheValueReached) {
  DuckWorld w;
  auto duck = w.Duck();
  w.host.Seconds(0.1);
  const float reached = w.Bgm();
  ASSERT_LT(reached, 0.8f);
  duck->Out();
  w.host.Frame();
  EXPECT_NEAR(duck->volume, reached, 0.05f);
  // A restore that began at the 0.4 target would drop below the value reached and fail here.
  EXPECT_GE(w.Bgm(), reached);
  // A second Out, and one after the restore has started, change nothing.
  const float before = w.Bgm();
  duck->Out();
  w.host.Frame();
  EXPECT_GE(w.Bgm(), before);
  w.host.Seconds(0.4);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.8f);
}

TEST(DuckingBehaviour, KillingTheParentAtAnyMomentLeavesTheOldVolume) {
  const double moments[] = {0.0, 0.05, 0.2, 0.5, -0.05, -0.2};  // negative: that long after Out()
  for (double at : moments) {
    SCOPED_TRACE(at);
    DuckWorld w;
    auto duck = w.Duck();
    if (at < 0) {
      w.host.Seconds(0.5);
      duck->Out();
    }
    if (at != 0) w.host.Seconds(at < 0 ? -at : at);
    w.director->Kill();
    w.host.Frame();
    // Compared exactly, so the old volume must come back bit for bit, whichever phase the kill
    // interrupts.
    EXPECT_EQ(w.Bgm(), 0.8f);
    w.host.Seconds(0.5);
    EXPECT_EQ(w.Bgm(), 0.8f);
  }
}
