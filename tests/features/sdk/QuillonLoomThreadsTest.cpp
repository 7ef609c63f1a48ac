/*
 * Queues 40000 items on QuillonLoom from four threads while the test thread runs host frames, then
 * counts how often each item ran and on which thread.
 */
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <thread>
#include <vector>

#include "features/sdk/QuillonLoom.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::QuillonLoom;

TEST(QuillonLoomThreads, FourProducersLoseNothingAndEachItemRunsOnceOnTheMainThread) {
  eng::testing::Host host;
  QuillonLoom::Initialize();
  ASSERT_NE(QuillonLoom::ins(), nullptr);
  constexpr int kThreads = 4;
  constexpr int kEach = 10000;
  std::vector<int> seen(kThreads * kEach, 0);  // touched on the main thread only
  std::atomic<int> offMain{0};
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Every tenth item with a delay, queued off the main thread.
        const float delay = i % 10 == 0 ? 0.05f : 0.0f;
        // The payload is the item's own slot in seen: t = 2 and i = 5 give 20005, so two items
        // never share a counter.
        QuillonLoom::QueueOnMainThread(
            [&](std::any p) {
              if (std::this_thread::get_id() != main) ++offMain;
              ++seen[std::any_cast<int>(p)];
            },
            t * kEach + i, delay);
      }
    });
  // Frames run while the producers queue.
  for (int f = 0; f < 50; ++f) host.Frame(0.01);
  for (auto& p : producers) p.join();
  // Items queued last with a delay are not due until 0.05 seconds later, so frames must go on
  // after the join before the counts are read.
  host.Seconds(0.2);
  EXPECT_EQ(offMain.load(), 0);
  int missing = 0, twice = 0;
  for (int n : seen) {
    missing += n == 0;
    twice += n > 1;
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(twice, 0);
  EXPECT_EQ(QuillonLoom::ins()->pendingCount(), 0u);
}

}  // namespace
