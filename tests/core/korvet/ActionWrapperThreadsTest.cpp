#include "core/korvet/ext/nsUIActionWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Korvet::Delegate;
using Korvet::nsUIActionWrapper;

namespace {

struct Sink {
  std::atomic<int> calls{0};
  void Hit() { calls.fetch_add(1, std::memory_order_relaxed); }
};

// Two threads add and remove their own callbacks while a third invokes. Afterwards the chain must
// hold exactly what each adder left in (no lost or doubled entries), and Clear must take out
// exactly the recorded ones.
TEST(ActionWrapperThreads, ConcurrentAddRemoveAndInvoke) {
  constexpr int kRounds = 500;
  constexpr int kKept = 20;
  nsUIActionWrapper<> w;
  Sink sinks[2];
  std::atomic<bool> done{false};

  auto adder = [&](Sink& sink) {
    const Delegate<> d(&sink, &Sink::Hit);
    for (int i = 0; i < kRounds; ++i) {
      w + d;
      w + d;
      w - d;
    }
    // Leave kRounds in, then take out all but kKept.
    for (int i = 0; i < kRounds - kKept; ++i) w.Event() -= d;
  };

  std::thread invoker([&] {
    while (!done.load()) w.Invoke();
  });
  std::thread t1(adder, std::ref(sinks[0]));
  std::thread t2(adder, std::ref(sinks[1]));
  t1.join();
  t2.join();
  done.store(true);
  invoker.join();

  for (Sink& s : sinks) s.calls.store(0);
  w.Invoke();
  EXPECT_EQ(sinks[0].calls.load(), kKept);
  EXPECT_EQ(sinks[1].calls.load(), kKept);

  // The record matched the chain: Clear leaves none of the added callbacks.
  w.Clear();
  for (Sink& s : sinks) s.calls.store(0);
  w.Invoke();
  EXPECT_EQ(sinks[0].calls.load(), 0);
  EXPECT_EQ(sinks[1].calls.load(), 0);

  // And one more removal of a callback no longer recorded changes nothing.
  w + Delegate<>(&sinks[0], &Sink::Hit);
  w - Delegate<>(&sinks[1], &Sink::Hit);
  w.Invoke();
  EXPECT_EQ(sinks[0].calls.load(), 1);
}

}  // namespace
