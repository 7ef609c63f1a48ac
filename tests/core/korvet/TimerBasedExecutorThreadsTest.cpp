/*
 * Runs delayed actions on the executor's real threads and checks ids, order, cancelling,
 * exceptions and shutdown. Execute returns an id that stays pending until its action has finished
 * or is cancelled. Actions run off the test's thread, so results pass through atomics, a mutex or
 * a promise, and the tests poll or sleep in real time.
 */
#include "core/korvet/TimerBasedExecutor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/testing/LogCapture.h"

namespace {

using namespace std::chrono_literals;
using Korvet::TimerBasedExecutor;

// Polls until done() or the time is up; the executor's threads do the work meanwhile.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
  // The steady clock is used because changes to the system time cannot stretch or shorten the
  // limit.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

TEST(TimerBasedExecutorThreads, IdsStartAtOneAndCancelBeforeFiringStopsTheRun) {
  TimerBasedExecutor executor;
  std::atomic<int> runs{0};
  const uint32_t first = executor.Execute([&] { ++runs; }, 200ms);
  const uint32_t second = executor.Execute([&] { ++runs; }, 10ms);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  std::this_thread::sleep_for(50ms);
  // Cancelled about 50 ms into a 200 ms delay. The id stops being pending at once, and the 300 ms
  // sleep reaches past the original deadline, so a run that was not stopped would be counted.
  executor.Cancel(first);
  EXPECT_FALSE(executor.IsPending(first));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(runs.load(), 1);  // only the second
  EXPECT_FALSE(executor.IsPending(second));
}

TEST(TimerBasedExecutorThreads, ShorterDelaysFireFirstOnATimerThread) {
  TimerBasedExecutor executor;
  // The actions write this list from a timer thread while the test polls its size, so both sides
  // take the mutex.
  std::mutex m;
  std::vector<int> order;
  std::atomic<bool> onMain{false};
  const auto mainId = std::this_thread::get_id();
  auto record = [&](int n) {
    // n is copied because record's parameter is gone by the time the action runs; the other
    // captures refer to locals of the test.
    return [&, n] {
      if (std::this_thread::get_id() == mainId) onMain = true;
      std::lock_guard lock(m);
      order.push_back(n);
    };
  };
  // Scheduled as 3, 1, 2, so the order 1, 2, 3 can come from the delays but not from the order of
  // the calls.
  executor.Execute(record(3), 90ms);
  executor.Execute(record(1), 10ms);
  executor.Execute(record(2), 50ms);
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard lock(m);
    return order.size() == 3;
  }));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(onMain.load());
}

TEST(TimerBasedExecutorThreads, CancelOfZeroOrOfAFiredIdChangesNothing) {
  TimerBasedExecutor executor;
  std::atomic<int> fired{0}, later{0};
  const uint32_t done = executor.Execute([&] { ++fired; }, 5ms);
  // Both conditions are needed: the id stays listed while its action runs, so a raised counter
  // alone does not mean that the id is gone.
  ASSERT_TRUE(WaitUntil([&] { return fired == 1 && !executor.IsPending(done); }));
  const uint32_t pending = executor.Execute([&] { ++later; }, 60ms);
  // Zero is never a live id, since numbering starts at 1; the others are a finished id and one not
  // handed out. None may disturb the pending run.
  executor.Cancel(0);
  executor.Cancel(done);
  executor.Cancel(12345);
  EXPECT_TRUE(executor.IsPending(pending));
  ASSERT_TRUE(WaitUntil([&] { return later == 1; }));
  EXPECT_EQ(fired.load(), 1);
}

TEST(TimerBasedExecutorThreads, SelfReschedulingActionGetsANewIdWhileItsOwnIsListed) {
  TimerBasedExecutor executor;
  std::atomic<uint32_t> own{0}, next{0};
  std::atomic<bool> ownListed{false}, successorRan{false};
  own = executor.Execute(
      [&] {
        ownListed = executor.IsPending(own);
        next = executor.Execute([&] { successorRan = true; }, 5ms);
      },
      5ms);
  ASSERT_TRUE(WaitUntil([&] { return successorRan.load(); }));
  EXPECT_TRUE(ownListed.load());
  // The action's own id is still in use while it runs, so the nested call draws the next number.
  EXPECT_EQ(next.load(), own.load() + 1);
  EXPECT_TRUE(WaitUntil([&] { return !executor.IsPending(own) && !executor.IsPending(next); }));
}

TEST(TimerBasedExecutorThreads, ThrowingActionIsLoggedAndRemoved) {
  eng::testing::LogCapture log;
  TimerBasedExecutor executor;
  const uint32_t bad = executor.Execute([] { throw std::runtime_error("heartbeat broke"); }, 5ms);
  // An int is not a std::exception, so it needs a catch-all handler. An exception that left the
  // thread function would end the process through std::terminate.
  const uint32_t odd = executor.Execute([] { throw 42; }, 10ms);
  ASSERT_TRUE(WaitUntil([&] { return !executor.IsPending(bad) && !executor.IsPending(odd); }));
  EXPECT_TRUE(WaitUntil([&] { return log.Count("", eng::LogType::Exception) == 2; }));
  EXPECT_TRUE(log.Contains("heartbeat broke", eng::LogType::Exception));
  // The timer thread goes on.
  std::atomic<bool> ran{false};
  executor.Execute([&] { ran = true; }, 5ms);
  EXPECT_TRUE(WaitUntil([&] { return ran.load(); }));
}

TEST(TimerBasedExecutorThreads, ActionMayCallExecuteAndCancelWithoutDeadlock) {
  TimerBasedExecutor executor;
  std::atomic<bool> victimRan{false};
  std::promise<void> finished;
  const uint32_t victim = executor.Execute([&] { victimRan = true; }, 300ms);
  std::atomic<uint32_t> self{0};
  self = executor.Execute(
      [&] {
        // Both calls re-enter the executor from its own thread, which would block if the action
        // ran with a non-recursive lock held.
        executor.Cancel(victim);
        executor.Cancel(self);  // its own run goes on
        const uint32_t extra = executor.Execute([] {}, 1s);
        executor.Cancel(extra);
        finished.set_value();
      },
      5ms);
  ASSERT_EQ(finished.get_future().wait_for(3s), std::future_status::ready);
  // Sleeps past the victim's 300 ms deadline, so a failed cancel would show.
  std::this_thread::sleep_for(400ms);
  EXPECT_FALSE(victimRan.load());
  EXPECT_FALSE(executor.IsPending(self));
}

TEST(TimerBasedExecutorThreads, EngineWorkIsHandedToTheMainThread) {
  // Empties the shared queue first, so the count of 1 below covers this test's work alone.
  eng::MainThreadQueue::Reset();
  TimerBasedExecutor executor;
  std::atomic<bool> posted{false};
  // No atomic is needed: the posted work writes this during Drain, on the thread that reads it
  // afterwards.
  std::thread::id ranOn;
  executor.Execute(
      [&] {
        eng::MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); });
        posted = true;
      },
      5ms);
  // Draining before the timer thread has posted would find an empty queue.
  ASSERT_TRUE(WaitUntil([&] { return posted.load(); }));
  EXPECT_EQ(eng::MainThreadQueue::Drain(), 1u);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TimerBasedExecutorThreads, RefusesBadDelaysAndDropsPendingRunsOnDestruction) {
  // Declared outside the block so that it outlives the executor whose action refers to it.
  std::atomic<int> runs{0};
  {
    TimerBasedExecutor executor;
    EXPECT_THROW(executor.Execute([] {}, 0ms), std::invalid_argument);
    EXPECT_THROW(executor.Execute([] {}, -1ms), std::invalid_argument);
    EXPECT_THROW(executor.Execute([] {}, std::chrono::hours(24 * 365)), std::invalid_argument);
    // NaN compares false with everything, so a simple test for a delay of zero or less would let
    // it through.
    EXPECT_THROW(executor.Execute([] {}, std::chrono::duration<double>(std::numeric_limits<double>::quiet_NaN())),
                 std::invalid_argument);
    EXPECT_EQ(executor.Execute([&] { ++runs; }, 50ms), 1u);  // refused calls draw no id
  }
  // The executor was destroyed well before the 50 ms were up; waiting 100 ms shows that the
  // pending run was dropped and not merely late.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(runs.load(), 0);
}

}  // namespace
