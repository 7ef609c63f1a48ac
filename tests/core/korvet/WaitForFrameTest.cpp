/*
 * Checks a wait whose length is given in frames at 60 per second and converted to the current
 * target frame rate and time scale. The conversion is redone on each KeepWaiting call, so a change
 * of scale also affects a wait under way. Tests set rate and scale on the engine's globals after
 * creating the host, then step frames through it.
 */
#include <gtest/gtest.h>

#include "core/korvet/nsWaitForFrame.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "platform/testing/Host.h"

namespace wait_for_frame_test {

using Korvet::nsWaitForFrame;

// Frames, counted from the creation, for which the wait still holds (the ask comes before each frame).
int WaitedFrames(eng::testing::Host& host, nsWaitForFrame& wait, int limit = 200) {
  int frames = 0;
  // The limit ends the loop for a wait that would never finish.
  while (wait.KeepWaiting() && frames < limit) {
    host.Frame();
    ++frames;
  }
  return frames;
}

TEST(WaitForFrameTest, FramesScaleWithTargetRateAndTimeScale) {
  struct Case {
    int target;
    float timeScale;
    int expected;
  };
  // The count is 10 * target / 60 / timeScale: at 30 fps that is 5, at half speed 20.
  const Case cases[] = {
      {60, 1.0f, 10},
      {30, 1.0f, 5},
      {60, 0.5f, 20},
      {-1, 1.0f, 0},  // no target rate: no wait at all
      {120, 1.0f, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " fps, scale " << c.timeScale);
    eng::testing::Host host;
    // Moves the frame counter on, so a wait measured from zero instead of from its creation would
    // come out short.
    host.Frames(3);
    eng::Application::SetTargetFrameRate(c.target);
    eng::Time::SetTimeScale(c.timeScale);
    nsWaitForFrame wait(10);
    EXPECT_EQ(wait.BASE_FPS, 60);
    // m_endFrame holds the frame of creation, from which the elapsed frames are counted.
    EXPECT_EQ(wait.m_endFrame, eng::Time::frameCount());
    EXPECT_EQ(WaitedFrames(host, wait), c.expected);
  }
}

TEST(WaitForFrameTest, StoppedClockWaitsUntilTheScaleRises) {
  eng::testing::Host host;
  eng::Application::SetTargetFrameRate(60);
  eng::Time::SetTimeScale(0.0f);
  nsWaitForFrame wait(10);
  host.Frames(30);
  EXPECT_TRUE(wait.KeepWaiting());
  // The 30 frames passed while stopped still count, and they exceed the 10 now needed, so the wait
  // ends without another frame.
  eng::Time::SetTimeScale(1.0f);
  EXPECT_FALSE(wait.KeepWaiting());
}

TEST(WaitForFrameTest, SlowerScaleLengthensAWaitUnderWay) {
  eng::testing::Host host;
  eng::Application::SetTargetFrameRate(60);
  eng::Time::SetTimeScale(1.0f);
  nsWaitForFrame wait(10);
  host.Frames(8);
  eng::Time::SetTimeScale(0.5f);
  // At half speed the total becomes 20; 8 have passed, so 12 remain.
  EXPECT_EQ(WaitedFrames(host, wait), 12);
}

TEST(WaitForFrameTest, TinyScaleWaitsOnInsteadOfOverflowing) {
  eng::testing::Host host;
  eng::Application::SetTargetFrameRate(60);
  // 10 / 1e-30 is about 1e31, far beyond the range of an int frame count.
  eng::Time::SetTimeScale(1e-30f);
  nsWaitForFrame wait(10);
  host.Frames(5);
  EXPECT_TRUE(wait.KeepWaiting());
}

// A task waiting on it resumes after the frames.
eng::Task WaitThenMark(int& marked) {
  co_await nsWaitForFrame(3);
  marked = eng::Time::frameCount();
}

TEST(WaitForFrameTest, TaskResumesAfterTheWait) {
  eng::testing::Host host;
  eng::Application::SetTargetFrameRate(60);
  eng::TaskRunner runner;
  int marked = -1;
  const int start = eng::Time::frameCount();
  runner.Start(WaitThenMark(marked));
  // More frames run than needed, so the stored number shows when the task resumed.
  host.Frames(10);
  EXPECT_EQ(marked, start + 3);
}

}  // namespace wait_for_frame_test
