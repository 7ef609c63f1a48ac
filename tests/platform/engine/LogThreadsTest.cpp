/*
 * Checks Log and MainThreadQueue while four threads use them at once. The texts and pairs carry a
 * thread number and a running index, so order can be checked within one thread; nothing is
 * expected of the order between threads. Sinks are called while the writers run, whereas listeners
 * and posted actions wait for Drain on the main thread. The fixture resets the shared queue around
 * each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/testing/LogCapture.h"

using namespace eng;

namespace {

// Four threads with 200 items make the 800 that the totals below expect.
constexpr int kThreads = 4;
constexpr int kPerThread = 200;

std::string LineText(int thread, int i) { return "t" + std::to_string(thread) + " #" + std::to_string(i); }

// "t2 #17" -> {2, 17}
std::pair<int, int> Parse(const std::string& s) {
  // In "t2 #17" the hash is at 3, so substr(1, 1) gives "2", leaving out the "t" and the space,
  // and substr(4) gives "17". Text of another shape can make stoi throw, so this fits LineText's
  // output only.
  auto hash = s.find('#');
  return {std::stoi(s.substr(1, hash - 2)), std::stoi(s.substr(hash + 1))};
}

// Clears the queue on both sides of a test, because queued actions may hold references to that
// test's locals.
class LogThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override { MainThreadQueue::Reset(); }
  void TearDown() override { MainThreadQueue::Reset(); }
};

}  // namespace

TEST_F(LogThreadsTest, LinesFromFourThreadsReachSinksAtOnceAndListenersAfterDrain) {
  eng::testing::LogCapture capture;
  std::vector<std::string> heard;
  // A plain bool and vector need no lock here because listeners are called on the main thread
  // alone, which is just what this flag checks.
  bool allOnMain = true;
  int id = Log::AddListener([&](const std::string& m, const std::string&, LogType) {
    allOnMain &= MainThreadQueue::IsMainThread();
    heard.push_back(m);
  });

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) Log::Write(LogType::Warning, LineText(t, i));
    });
  // Joining first means that all lines are written before the counts are compared.
  for (auto& th : threads) th.join();

  // Sinks saw every line while the threads ran; listeners wait for the main thread.
  EXPECT_EQ(capture.Count(" #", LogType::Warning), static_cast<std::size_t>(kThreads * kPerThread));
  // Still empty although the writers are done: joining a thread does not deliver its lines, Drain
  // does.
  EXPECT_TRUE(heard.empty());

  MainThreadQueue::Drain();
  // Removed after the drain that feeds it and before heard and allOnMain go out of scope, since
  // the lambda refers to both.
  Log::RemoveListener(id);
  ASSERT_EQ(heard.size(), static_cast<std::size_t>(kThreads * kPerThread));
  EXPECT_TRUE(allOnMain);
  std::map<int, int> next;
  for (const auto& m : heard) {
    auto [t, i] = Parse(m);
    // A map entry starts at 0, so a thread's first line must have index 0. Setting next to i + 1
    // afterwards lets one gap fail once instead of failing each later line too.
    EXPECT_EQ(i, next[t]) << "thread " << t << " out of order";
    next[t] = i + 1;
  }
  // The capture's lines keep each thread's order too.
  std::map<int, int> nextCaptured;
  for (const auto& line : capture.lines()) {
    auto [t, i] = Parse(line.message);
    EXPECT_EQ(i, nextCaptured[t]);
    nextCaptured[t] = i + 1;
  }
}

TEST_F(LogThreadsTest, PostsFromFourThreadsRunOnTheMainThreadInPerThreadOrder) {
  std::vector<std::pair<int, int>> ran;  // touched on the main thread only
  // Atomic because it would be set from a wrong thread in the very case it is meant to detect.
  std::atomic<bool> offMain{false};
  std::atomic<int> started{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      started.fetch_add(1);
      for (int i = 0; i < kPerThread; ++i)
        MainThreadQueue::Post([&, t, i] {
          if (!MainThreadQueue::IsMainThread()) offMain = true;
          ran.emplace_back(t, i);
        });
    });
  // Drain while the threads are still posting.
  std::size_t total = 0;
  // Ends by the number of actions run, not by joining, so that draining overlaps with posting. The
  // yield gives the posting threads room to run.
  while (total < static_cast<std::size_t>(kThreads * kPerThread)) {
    total += MainThreadQueue::Drain();
    std::this_thread::yield();
  }
  for (auto& th : threads) th.join();
  // All 800 actions are already counted, so anything run here would be a duplicate.
  EXPECT_EQ(MainThreadQueue::Drain(), 0u);
  EXPECT_FALSE(offMain);
  ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread));
  std::map<int, int> next;
  for (auto [t, i] : ran) {
    EXPECT_EQ(i, next[t]);
    next[t] = i + 1;
  }
}

TEST_F(LogThreadsTest, SinkRemovedWhileOtherThreadsWriteIsNeverCalledAfterwards) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([&] {
      while (!stop) Log::Info("busy");
    });
  // Attaches and destroys a sink 50 times while four threads keep writing, to hit the moment when
  // a write and a removal overlap. Removal must not return while a call into the sink can still
  // come.
  for (int round = 0; round < 50; ++round) {
    auto capture = std::make_unique<eng::testing::LogCapture>();
    std::this_thread::yield();
    capture.reset();  // ASan/TSan catch a call into the destroyed capture
  }
  // The writers loop until this is set, so it must come before the joins.
  stop = true;
  for (auto& th : writers) th.join();
  MainThreadQueue::Drain();
}
