#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"
#include "ui/widgets/PenaltyTimer.h"

namespace {

using Vantor::PenaltyTimer;
using Vantor::TimeData;

constexpr int64_t kNow = 1700000000;

struct TimerWorld {
  TimerWorld() {
    TimeData::ResetClock();
    TimeData::SetTimestamp(kNow);
    eng::SceneObject& object = eng::CreateObject("PenaltyTimer", nullptr, true);
    timer = &object.AddComponent<PenaltyTimer>();
    timer->m_Text = &eng::CreateObject("Text", &object.transform(), true).AddComponent<eng::ui::Text>();
  }
  ~TimerWorld() { TimeData::ResetClock(); }

  std::string Text() const { return timer->text()->text(); }
  bool Shown() const { return timer->sceneObject().activeSelf(); }

  eng::testing::Host host;
  PenaltyTimer* timer = nullptr;
};

TEST(PenaltyTimer, RemainingTimeCountsTotalHours) {
  struct Case {
    int64_t left;
    const char* text;
  };
  const std::vector<Case> cases = {
      {90, "00:01:30"},    {0, "00:00:00"},      {3599, "00:59:59"},   {86399, "23:59:59"},
      {90000, "25:00:00"},  // more than a day shows the total, not the last day's hours
      {360061, "100:01:01"},
  };
  for (const Case& c : cases) {
    TimerWorld w;
    w.timer->Setup("残り{0}", kNow + c.left);
    EXPECT_TRUE(w.Shown()) << c.left;
    EXPECT_EQ(w.Text(), std::string("残り") + c.text) << c.left;
    EXPECT_EQ(w.timer->textFormat(), "残り{0}");
    EXPECT_EQ(w.timer->timeAtUnix(), kNow + c.left);
  }
}

TEST(PenaltyTimer, RefreshesEveryHalfSecondOfFrameTime) {
  TimerWorld w;
  w.timer->Setup("{0}", kNow + 90);
  ASSERT_EQ(w.Text(), "00:01:30");
  w.host.Frames(10);
  // The server clock jumps a minute on: the text follows at the next half-second refresh, not before.
  TimeData::SetTimestamp(kNow + 60);
  w.host.Frames(18);
  EXPECT_EQ(w.Text(), "00:01:30");
  w.host.Frames(3);  // 31 frames: half a second has gathered
  EXPECT_EQ(w.Text(), "00:00:30");
  EXPECT_LT(w.timer->second, 0.5f);
  // Back by half a minute (a change of more than 20 s re-anchors the clock).
  TimeData::SetTimestamp(kNow + 30);
  w.host.Frames(27);
  EXPECT_EQ(w.Text(), "00:00:30");
  w.host.Frames(4);
  EXPECT_EQ(w.Text(), "00:01:00");
}

TEST(PenaltyTimer, SwitchesOffOnceTheEndHasPassedAndStaysOff) {
  TimerWorld w;
  w.timer->Setup("{0}", kNow + 1);
  w.host.Frames(2);
  EXPECT_TRUE(w.Shown());
  TimeData::SetTimestamp(kNow + 100);
  w.host.Frame();
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.Text(), "00:00:01");  // the last text shown is left as it was
  w.host.Frames(5);
  EXPECT_FALSE(w.Shown());

  w.timer->Setup("{0}", kNow + 160);
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.Text(), "00:01:00");
}

TEST(PenaltyTimer, NoPenaltySwitchesItOff) {
  TimerWorld w;
  w.timer->Setup("{0}", kNow + 30);
  w.timer->Setup("{0}", 0);
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.Text(), "00:00:30");
}

// A past end: shown at first (it is not 0), text untouched, off at the next frame.
TEST(PenaltyTimer, EndAlreadyPast) {
  TimerWorld w;
  w.timer->Setup("{0}", kNow - 5);
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.Text(), "");
  w.host.Frame();
  EXPECT_FALSE(w.Shown());
}

TEST(PenaltyTimer, WithoutATextNothingIsWritten) {
  TimerWorld w;
  w.timer->m_Text = nullptr;
  w.timer->Setup("{0}", kNow + 30);
  w.host.Frames(40);
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.timer->text(), nullptr);
}

}  // namespace
