#include <gtest/gtest.h>

#include "core/app/BuiltIn.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "ui/layouts/StartupLayouts.h"
#include "ui/widgets/TapEffect.h"

namespace {

using Vantor::TapEffect;

// The start-up template on an overlay canvas of the 720 x 1280 screen.
struct TapWorld {
  TapWorld() {
    Vantor::layouts::RegisterStartupLayouts(host.engine().Service<eng::PrefabRegistry>());
    eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
    canvas.AddComponent<eng::ui::Canvas>();
    eng::SceneObject* object = Vantor::InstantiateBuiltIn("Effect/Prefab/TapEffect", &canvas.transform());
    effect = object ? object->GetComponent<TapEffect>() : nullptr;
    // A long run, so the test can see whether the effect still moves it.
    if (effect) {
      effect->particleSystem()->duration = 5.0f;
      effect->particleSystem()->startLifetime = 5.0f;
    }
    host.Frame();  // started
  }
  void Tap(eng::Vector2 p) {
    host.PointerDown(p);
    host.PointerUp(p);
  }
  eng::anim::ParticleSystem& particles() { return *effect->particleSystem(); }
  eng::Vector3 where() { return particles().transform().localPosition(); }

  eng::testing::Host host;
  TapEffect* effect = nullptr;
};

TEST(TapEffect, StartStopsTheBurstAndEachTapRestartsItWhereTheFingerIs) {
  TapWorld w;
  ASSERT_NE(w.effect, nullptr);
  ASSERT_NE(w.effect->root(), nullptr);
  ASSERT_NE(w.effect->particleSystem(), nullptr);
  w.host.Frames(70);  // the count of a new component has run out
  ASSERT_EQ(w.effect->displayFrame, -1);
  const float idle = w.particles().time();

  w.host.PointerDown({100, 200});
  EXPECT_EQ(w.effect->displayFrame, TapEffect::DISPLAY_FRAME - 1);  // this frame's step already ran
  // Local to the stretched root, whose centre is the screen's centre.
  EXPECT_FLOAT_EQ(w.where().x, 100 - 360.0f);
  EXPECT_FLOAT_EQ(w.where().y, 200 - 640.0f);
  EXPECT_FLOAT_EQ(w.where().z, 0.0f);
  EXPECT_NE(w.particles().time(), idle);
  EXPECT_TRUE(w.particles().isPaused());  // moved by the effect, not by the engine

  w.host.PointerUp({100, 200});
  w.host.Frames(8);  // ten frames after the first press
  const float before = w.particles().time();
  w.host.PointerDown({600, 1000});
  EXPECT_EQ(w.effect->displayFrame, TapEffect::DISPLAY_FRAME - 1);
  EXPECT_FLOAT_EQ(w.where().x, 600 - 360.0f);
  EXPECT_FLOAT_EQ(w.where().y, 1000 - 640.0f);
  EXPECT_LT(w.particles().time(), before);  // a new run

  // 60 frames of steps after the second press, the press frame included.
  w.host.Frames(59);
  EXPECT_EQ(w.effect->displayFrame, 0);
  const float last = w.particles().time();
  w.host.Frames(3);
  EXPECT_EQ(w.effect->displayFrame, -1);
  EXPECT_FLOAT_EQ(w.particles().time(), last);
}

// The burst leaves nothing on the screen once it is over: a long one is cleared when its frames are up (it
// froze there, paused, until the next tap), and a short one is not started again by the frames left after it.
TEST(TapEffect, ABurstLeavesNoParticlesBehindWhateverItsLifetime) {
  for (float lifetime : {5.0f, 0.05f}) {
    SCOPED_TRACE(lifetime);
    TapWorld w;
    w.particles().duration = lifetime;
    w.particles().startLifetime = lifetime;
    w.host.Frames(70);
    w.host.PointerDown({100, 200});
    w.host.PointerUp({100, 200});
    EXPECT_GT(w.particles().particleCount(), 0);
    bool ended = false;
    for (int frame = 0; frame < TapEffect::DISPLAY_FRAME + 5; ++frame) {
      w.host.Frame();
      if (ended) EXPECT_TRUE(w.particles().isStopped()) << "frame " << frame;
      ended = ended || w.particles().isStopped();
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(w.particles().particleCount(), 0);
    EXPECT_EQ(w.effect->displayFrame, -1);
    EXPECT_FALSE(w.effect->IsShowing());
  }
  // Ended at once (a run's picture of the screen the tap opened leaves the finger's mark out).
  TapWorld w;
  w.host.Frames(70);
  w.host.PointerDown({100, 200});
  w.host.Frames(3);
  ASSERT_TRUE(w.effect->IsShowing());
  ASSERT_GT(w.particles().particleCount(), 0);
  w.effect->EndBurst();
  EXPECT_FALSE(w.effect->IsShowing());
  EXPECT_EQ(w.particles().particleCount(), 0);
  w.host.Frames(5);
  EXPECT_EQ(w.particles().particleCount(), 0);
}

TEST(TapEffect, RunsOnUnscaledTimeWhileTheGameIsPaused) {
  TapWorld w;
  w.host.Frames(70);
  eng::Time::SetTimeScale(0.0f);
  w.host.PointerDown({360, 640});
  const float start = w.particles().time();
  w.host.Frames(10);
  EXPECT_GT(w.particles().time(), start);
  EXPECT_EQ(w.effect->displayFrame, TapEffect::DISPLAY_FRAME - 11);
  eng::Time::SetTimeScale(1.0f);
}

TEST(TapEffect, ListensWhileItLives) {
  TapWorld w;
  auto& touches = kit::gesture::TouchManager::Instance();
  EXPECT_EQ(touches.pointersPressed.listenerCount(), 1);
  eng::Destroy(w.effect->sceneObject());
  w.host.Frame();
  EXPECT_EQ(touches.pointersPressed.listenerCount(), 0);
  w.host.PointerDown({10, 10});
}

}  // namespace
