#include "core/korvet/ClockBasedExecutor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvet::ClockBasedExecutor;
using namespace std::chrono_literals;

// The executor on a clock the test moves; each action writes its name down.
struct ClockedRun {
  double now = 0;
  std::vector<std::string> ran;
  ClockBasedExecutor executor{[this] { return now; }};
  uint32_t Add(const std::string& name, std::chrono::duration<double> delay) {
    return executor.Execute([this, name] { ran.push_back(name); }, delay);
  }
};

TEST(ClockBasedExecutorTest, ActionsRunOnTheirOwnersCallOnceTheClockHasReachedThem) {
  ClockedRun r;
  const uint32_t late = r.Add("late", 2s);
  r.Add("early", 500ms);
  r.Add("now", -1s);  // a delay below 0 counts as 0
  r.Add("same time, later id", 500ms);
  EXPECT_NE(late, 0u);
  r.executor.RunDue();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"now"}));
  r.now = 1.9;
  r.executor.RunDue();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"now", "early", "same time, later id"}));
  EXPECT_TRUE(r.executor.IsPending(late));
  r.now = 2.0;
  r.executor.RunDue();
  r.executor.RunDue();
  EXPECT_EQ(r.ran.back(), "late");
  EXPECT_EQ(r.ran.size(), 4u);
  EXPECT_FALSE(r.executor.IsPending(late));
}

// An action may cancel one that is due in the same call, and one it schedules waits for the next call.
TEST(ClockBasedExecutorTest, AnActionCancelsADueOneAndWhatItSchedulesWaits) {
  ClockedRun r;
  uint32_t victim = 0;
  r.executor.Execute(
      [&] {
        r.ran.push_back("first");
        r.executor.Cancel(victim);
        r.Add("scheduled by first", 0s);
      },
      1s);
  victim = r.Add("cancelled", 1s);
  r.executor.Cancel(0);  // nothing scheduled under 0: ignored
  r.now = 1;
  r.executor.RunDue();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"first"}));
  r.executor.RunDue();
  EXPECT_EQ(r.ran, (std::vector<std::string>{"first", "scheduled by first"}));
}

}  // namespace
