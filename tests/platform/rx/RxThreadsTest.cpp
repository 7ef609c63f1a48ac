/*
 * Checks that values published from a second thread reach a main-thread subscriber in order and
 * only when a frame runs, and that subscriptions can come and go while another thread publishes.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/rx/Rx.h"
#include "platform/testing/Host.h"

namespace {

TEST(RxThreadsTest, ValuesPublishedOnAnotherThreadArriveInOrderAtTheNextDrain) {
  eng::testing::Host host;
  rx::ReactiveProperty<int, rx::Notify::Always> state(0);
  std::vector<int> got;
  std::thread::id deliveredOn;
  rx::Disposable d = state.AsObservable().ObserveOnMainThread().Subscribe([&](int v) {
    got.push_back(v);
    deliveredOn = std::this_thread::get_id();
  });
  // This frame delivers the 0 the property already held, so got[i] later lines up with loop step
  // i.
  host.Frame();
  EXPECT_EQ(got, (std::vector<int>{0}));
  std::thread publisher([&] {
    // Steps 9 and 10 both publish 9; Notify::Always passes the repeat on, otherwise fewer than 101
    // values would arrive.
    for (int i = 1; i <= 100; ++i) state.SetValue(i % 10 == 0 ? 9 : i);  // equal values too
  });
  publisher.join();
  EXPECT_EQ(got.size(), 1u);  // nothing before the drain
  host.Frame();
  ASSERT_EQ(got.size(), 101u);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(got[i], i % 10 == 0 ? 9 : i);
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
  d.Dispose();
}

TEST(RxThreadsTest, SubscribingWhilePublishingOnAnotherThreadIsSafe) {
  rx::Subject<int> subject;
  std::atomic<bool> stop{false};
  std::atomic<int> received{0};
  std::thread publisher([&] {
    while (!stop) subject.OnNext(1);
  });
  for (int i = 0; i < 200; ++i) {
    rx::Disposable d = subject.Subscribe([&](int) { ++received; });
    d.Dispose();
  }
  stop = true;
  publisher.join();
  SUCCEED();
}

}  // namespace
