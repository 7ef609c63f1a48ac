#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/app/GlobalTimer.h"
#include "core/tree/UIRootBehaviour.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::GlobalTimer;

// A frame root that polls the timer in the frame walk, as the blinking field objects do.
class Poller : public eng::ComponentT<Poller, Vantor::UIRootBehaviour> {
 public:
  std::function<void()> onFrame;
  void OnUpdateState() override {
    if (onFrame) onFrame();
  }
};

class GlobalTimerTest : public ::testing::Test {
 protected:
  GlobalTimerTest() {
    auto& fixed = eng::CreateObject("FixedUpdater").AddComponent<Vantor::UIRootFixedBehaviour>();
    timer = Vantor::MakeNode<GlobalTimer>(fixed);
    auto& poller = eng::CreateObject("Poller").AddComponent<Poller>();
    poller.onFrame = [this] {
      ++frame;
      if (timer->IsOn(GlobalTimer::TimerType::Tick_1_5)) pulses.push_back(frame);
    };
  }
  const GlobalTimer::TimerParam& tick() const { return timer->targets.at(0); }

  eng::testing::Host host;  // 0.02 s fixed step
  Vantor::NodeRef<GlobalTimer> timer;
  int frame = 0;
  std::vector<int> pulses;  // frames whose walk saw `on`
};

TEST_F(GlobalTimerTest, PulsesEveryPeriodAndClearsInTheSameFrame) {
  ASSERT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.02f);
  // One fixed step per frame of 0.02 s: 1.52 s > 1.5 s first at the 76th step.
  for (int i = 0; i < 75; ++i) host.Frame(0.02);
  EXPECT_TRUE(pulses.empty());
  EXPECT_FALSE(tick().on);
  host.Frame(0.02);
  EXPECT_EQ(pulses, std::vector<int>{76});
  EXPECT_FALSE(tick().on);  // cleared in that frame's late pass
  EXPECT_NEAR(tick().time, 0.02f, 1e-4f);

  for (int i = 0; i < 80; ++i) host.Frame(0.02);
  EXPECT_EQ(pulses, (std::vector<int>{76, 151}));  // 1.5 s later
}

TEST_F(GlobalTimerTest, LongStallIsWorkedOffTwelvePeriodsPerFrame) {
  eng::Time::SetMaximumDeltaTime(30.0f);  // let the whole stall through as fixed steps
  host.Frame(20.0);
  EXPECT_EQ(pulses, std::vector<int>{1});
  EXPECT_FALSE(tick().on);
  EXPECT_NEAR(tick().time, 2.0f, 0.01f);  // 20 s less 18 s

  host.Frame(0.02);  // the next fixed step raises it again; the late pass works off the rest
  EXPECT_EQ(pulses, (std::vector<int>{1, 2}));
  EXPECT_NEAR(tick().time, 0.52f, 0.01f);
  host.Frame(0.02);
  EXPECT_EQ(pulses, (std::vector<int>{1, 2}));
}

TEST_F(GlobalTimerTest, UnknownTimerTypeIsKeyNotFound) {
  EXPECT_FALSE(timer->IsOn(GlobalTimer::TimerType::Tick_1_5));
  EXPECT_THROW(timer->IsOn(static_cast<GlobalTimer::TimerType>(1)), std::out_of_range);
  EXPECT_EQ(timer->targets.size(), 1u);
  EXPECT_FLOAT_EQ(tick().tick, 1.5f);
  EXPECT_EQ(timer->refTransform(), nullptr);
}

}  // namespace
