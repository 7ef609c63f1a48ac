/*
 * Checks the reactive streams by recording what handlers receive and comparing the record with an
 * exact list. The first half covers subscriptions: delivery order, disposal, completion, errors,
 * adapters for events, and delivery deferred to the main thread. The second half runs coroutine
 * tasks under a host of 64 frames per second, where tasks write the current frame number into a
 * shared record. Nothing deferred moves until the test steps the host, so the frame numbers are
 * exact and also show which step ran inside the call that started it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/rx/Rx.h"
#include "platform/testing/Host.h"

namespace {

// ---- subscriptions

TEST(RxTest, EachSubscriptionIsItsOwnHandler) {
  rx::Subject<int> subject;
  std::vector<int> got;
  auto handler = [&](int v) { got.push_back(v); };
  rx::Disposable first = subject.Subscribe(handler);
  // The same callable subscribed twice makes two entries, so a value arrives twice.
  rx::Disposable second = subject.Subscribe(handler);
  subject.OnNext(1);
  EXPECT_EQ(got, (std::vector<int>{1, 1}));
  first.Dispose();
  // The repeat must not take away the second subscription, although its handler is equal.
  first.Dispose();  // idempotent
  subject.OnNext(2);
  EXPECT_EQ(got, (std::vector<int>{1, 1, 2}));
  EXPECT_TRUE(subject.HasObservers());
  second.Dispose();
  EXPECT_FALSE(subject.HasObservers());
  subject.OnNext(3);
  EXPECT_EQ(got.size(), 3u);
}

TEST(RxTest, DeliveryRunsOverASnapshot) {
  rx::Subject<int> subject;
  std::vector<std::string> got;
  // Declared ahead because the first handler captures them by reference and uses them when it
  // runs, after all but late have been assigned.
  rx::Disposable self, victim, late;
  self = subject.Subscribe([&](int v) {
    got.push_back("self" + std::to_string(v));
    self.Dispose();  // disposing itself while it runs
    victim.Dispose();
    late = subject.Subscribe([&](int w) { got.push_back("late" + std::to_string(w)); });
  });
  victim = subject.Subscribe([&](int v) { got.push_back("victim" + std::to_string(v)); });
  // The returned handle is dropped, yet "other2" still arrives: letting go of a Disposable does
  // not unsubscribe.
  subject.Subscribe([&](int v) { got.push_back("other" + std::to_string(v)); });
  // For value 1, self removes itself and victim before victim's turn, and late misses the value
  // already under way. Value 2 then reaches other and late, in order of subscription.
  subject.OnNext(1);
  subject.OnNext(2);
  // A handler disposed during a delivery is skipped; one added during it sees only later values.
  EXPECT_EQ(got, (std::vector<std::string>{"self1", "other1", "other2", "late2"}));
}

TEST(RxTest, NothingIsReplayedButTheEndIs) {
  rx::Subject<int> subject;
  // Sent before anyone subscribed, so it is lost.
  subject.OnNext(1);
  std::vector<int> got;
  int completed = 0;
  subject.Subscribe([&](int v) { got.push_back(v); }, {}, [&] { ++completed; });
  subject.OnNext(2);
  subject.OnCompleted();
  subject.OnNext(3);
  // Subscribing after the end calls the completion handler at once, which brings the count to 2.
  // The values 2 and 3 are not delivered to it.
  subject.Subscribe([&](int v) { got.push_back(v); }, {}, [&] { ++completed; });
  EXPECT_EQ(got, (std::vector<int>{2}));
  EXPECT_EQ(completed, 2);

  rx::Subject<int> failing;
  std::string error;
  failing.Subscribe([](int) {}, [&](std::exception_ptr e) {
    try {
      // An exception_ptr gives no direct access to its message; it has to be rethrown and caught.
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      error = ex.what();
    }
  });
  failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
  EXPECT_EQ(error, "boom");
  // Without an error handler the error goes back to the publisher.
  rx::Subject<int> unobserved;
  unobserved.Subscribe([](int) {});
  EXPECT_THROW(unobserved.OnError(std::make_exception_ptr(std::runtime_error("x"))), std::runtime_error);
}

TEST(RxTest, ReactivePropertyDeliversItsValueAndNotifiesByItsRule) {
  rx::ReactiveProperty<int> onChange(1);
  rx::ReactiveProperty<int, rx::Notify::Always> always(1);
  std::vector<int> a, b;
  onChange.Subscribe([&](int v) { a.push_back(v); });
  always.Subscribe([&](int v) { b.push_back(v); });
  // Both properties start at 1 and deliver it on subscription. Setting 1 again and the second 2
  // are equal to the value held: onChange stays silent for them, while always reports each
  // assignment.
  for (int v : {1, 2, 2, 3}) {
    onChange.SetValue(v);
    always.SetValue(v);
  }
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b, (std::vector<int>{1, 1, 2, 2, 3}));
  EXPECT_EQ(onChange.Value(), 3);
  std::vector<int> late;
  onChange.Subscribe([&](int v) { late.push_back(v); });
  // A late subscriber gets the current value, not the earlier ones.
  EXPECT_EQ(late, (std::vector<int>{3}));
}

TEST(RxTest, FromEventAddsAndRemovesExactlyItsOwnHandler) {
  // An event with tokens, as the game's event lists are.
  struct Event {
    std::vector<std::pair<int, std::function<void(const std::string&)>>> handlers;
    int next = 1;
    // Returns the token that Remove needs; std::function objects cannot be compared with each
    // other, so a handler is found by number.
    int Add(std::function<void(const std::string&)> h) {
      handlers.emplace_back(next, std::move(h));
      return next++;
    }
    void Remove(int token) {
      std::erase_if(handlers, [&](const auto& e) { return e.first == token; });
    }
    void Raise(const std::string& s) {
      // Iterates over a copy, so a handler may add or remove entries without invalidating the
      // loop.
      auto copy = handlers;
      for (auto& [id, h] : copy) h(s);
    }
  } event;
  // Each Subscribe calls the first function and keeps its token, and Dispose hands that token to
  // the second. Both capture the event by reference, so it has to outlive the stream's use.
  auto stream = rx::FromEvent<std::string>([&](auto h) { return event.Add(h); }, [&](int token) { event.Remove(token); });
  std::vector<std::string> got;
  rx::Disposable one = stream.Subscribe([&](const std::string& s) { got.push_back("1" + s); });
  rx::Disposable two = stream.Subscribe([&](const std::string& s) { got.push_back("2" + s); });
  EXPECT_EQ(event.handlers.size(), 2u);
  event.Raise("a");
  one.Dispose();
  one.Dispose();
  EXPECT_EQ(event.handlers.size(), 1u);
  event.Raise("b");
  EXPECT_EQ(got, (std::vector<std::string>{"1a", "2a", "2b"}));

  // A payload-less event.
  std::function<void()> stored;
  int removed = 0, units = 0;
  auto unitStream = rx::FromEvent<rx::Unit>(
      [&](std::function<void()> h) {
        stored = h;
        // An arbitrary token. The sum in removed is 7 only if the remover ran once with this
        // token; a second run would make it 14.
        return 7;
      },
      [&](int token) { removed += token; });
  rx::Disposable u = unitStream.Subscribe([&] { ++units; });
  stored();
  u.Dispose();
  EXPECT_EQ(units, 1);
  EXPECT_EQ(removed, 7);
}

TEST(RxTest, CompositeDisposesEverythingAndLaterAdditionsAtOnce) {
  rx::Subject<int> subject;
  int got = 0;
  rx::CompositeDisposable all;
  all.Add(subject.Subscribe([&](int) { ++got; }));
  all.Add(subject.Subscribe([&](int) { ++got; }));
  subject.OnNext(0);
  all.Dispose();
  subject.OnNext(0);
  // The composite is already disposed, so the new subscription is ended inside Add and misses the
  // next value. The total stays at the two deliveries of the first OnNext.
  all.Add(subject.Subscribe([&](int) { ++got; }));
  subject.OnNext(0);
  EXPECT_EQ(got, 2);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxTest, ObserveOnMainThreadWaitsForTheDrainAndStopsOnDispose) {
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  rx::Subject<int> subject;
  std::vector<int> got;
  rx::Disposable d = subject.AsObservable().ObserveOnMainThread().Subscribe([&](int v) { got.push_back(v); });
  subject.OnNext(1);
  subject.OnNext(2);
  // The values are queued, even though they were published on the main thread.
  EXPECT_TRUE(got.empty());
  host.Frame();
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  subject.OnNext(3);
  // Disposal is honoured when the queue is drained, not just when a value is queued.
  d.Dispose();  // already queued, but no longer wanted
  host.Frame();
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

// ---- tasks

struct Trace {
  std::vector<std::string> steps;
  bool destroyed = false;
  // A local of the coroutine: its destructor reports that the coroutine's locals are gone, whether
  // it finished, threw or was destroyed while waiting.
  struct Guard {
    Trace* t;
    ~Guard() { t->destroyed = true; }
  };
};

// The trace is taken by value so that the coroutine holds a share of it. The guard, a local, is
// destroyed before that parameter, so its raw pointer stays valid.
eng::Task Steps(std::shared_ptr<Trace> trace, int frames, bool fail) {
  Trace::Guard guard{trace.get()};
  trace->steps.push_back("first@" + std::to_string(eng::Time::frameCount()));
  for (int i = 0; i < frames; ++i) co_await eng::NextFrame{};
  if (fail) throw std::runtime_error("task failed");
  trace->steps.push_back("end@" + std::to_string(eng::Time::frameCount()));
}

TEST(RxTest, FromTaskStepsAtSubscriptionThenOncePerFrame) {
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  host.Frame();  // frame 1
  struct Case {
    const char* name;
    bool fail;
    bool dispose;
    std::vector<std::string> steps;
    int completed, errors;
  };
  // Two NextFrame waits from frame 1 end in frame 3. The failing task throws after the same waits,
  // before its end entry, and the disposed one is stopped after one of them.
  for (const Case& c : {Case{"completes", false, false, {"first@1", "end@3"}, 1, 0},
                        Case{"fails", true, false, {"first@1"}, 0, 1}, Case{"disposed", false, true, {"first@1"}, 0, 0}}) {
    SCOPED_TRACE(c.name);
    // The loop's own host is at frame 1 after one step, so each case starts with the same frame
    // number.
    eng::testing::Host h(eng::testing::AtFrameRate(64));
    h.Frame();
    auto trace = std::make_shared<Trace>();
    int completed = 0, errors = 0;
    std::string what;
    rx::Disposable d = rx::FromTask([trace, c] { return Steps(trace, 2, c.fail); })
                           .Subscribe([](rx::Unit) {},
                                      [&](std::exception_ptr e) {
                                        ++errors;
                                        try {
                                          std::rethrow_exception(e);
                                        } catch (const std::exception& ex) {
                                          what = ex.what();
                                        }
                                      },
                                      [&] { ++completed; });
    EXPECT_EQ(trace->steps.size(), 1u);  // the first step ran inside Subscribe
    if (c.dispose) {
      // One frame in, the task is suspended at its second wait; Dispose must destroy it there and
      // then, without waiting for another frame.
      h.Frame();
      d.Dispose();
      EXPECT_TRUE(trace->destroyed);
    }
    h.Frames(5);
    EXPECT_EQ(trace->steps, c.steps);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(errors, c.errors);
    EXPECT_TRUE(trace->destroyed);
    if (c.fail) {
      EXPECT_EQ(what, "task failed");
    }
    EXPECT_EQ(h.log().Count("", eng::LogType::Exception), 0u);
  }
}

// An empty behaviour, needed just as an owner for a coroutine.
class Plain : public eng::ComponentT<Plain, eng::Behaviour> {};

eng::Task WaitPointTwo(std::shared_ptr<std::vector<int>> frames) {
  frames->push_back(eng::Time::frameCount());
  co_await eng::Seconds{0.2f};
  frames->push_back(eng::Time::frameCount());
}

TEST(RxTest, RunnerResumesOncePerFrameWhateverTheTaskWaitsFor) {
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  host.Frame();  // frame 1
  auto onRunner = std::make_shared<std::vector<int>>();
  auto onBehaviour = std::make_shared<std::vector<int>>();
  // The same task is started twice: the runner holds its first step back until the next frame,
  // while StartCoroutine runs it at once, in frame 1.
  rx::MainThreadRunner::Instance().Start(WaitPointTwo(onRunner));
  eng::CreateObject("owner").AddComponent<Plain>().StartCoroutine(WaitPointTwo(onBehaviour));
  EXPECT_TRUE(onRunner->empty());  // starts at the runner's next frame
  // Enough frames to pass the longer wait: 0.2 * 64 = 12.8, so the behaviour resumes 13 frames
  // after frame 1, in frame 14.
  host.Frames(20);
  EXPECT_EQ(*onRunner, (std::vector<int>{2, 3}));      // the 0.2 s wait lasts one frame there
  EXPECT_EQ(*onBehaviour, (std::vector<int>{1, 14}));  // and 0.2 s (12.8 frames) on a behaviour
  // Finished tasks leave the runner.
  EXPECT_EQ(rx::MainThreadRunner::Instance().count(), 0);
}

eng::Task Nested(std::shared_ptr<std::vector<std::string>> log) {
  log->push_back("child@" + std::to_string(eng::Time::frameCount()));
  co_await eng::Seconds{5};
  log->push_back("child end@" + std::to_string(eng::Time::frameCount()));
}

// Awaits the child, so its own entry can follow only when the child has ended.
eng::Task Parent(std::shared_ptr<std::vector<std::string>> log) {
  co_await Nested(log);
  log->push_back("parent@" + std::to_string(eng::Time::frameCount()));
  throw std::runtime_error("late failure");
}

TEST(RxTest, RunnerStepsNestedTasksTheSameWayAndLogsAnUnobservedFailure) {
  eng::testing::Host host(eng::testing::AtFrameRate(64));
  auto log = std::make_shared<std::vector<std::string>>();
  rx::MainThreadRunner::Instance().Start(Parent(log));
  // Four frames are far less than the child's 5 seconds, but the runner resumes it one frame
  // later. The parent goes on in that same frame 2, without losing another one.
  host.Frames(4);
  EXPECT_EQ(*log, (std::vector<std::string>{"child@1", "child end@2", "parent@2"}));
  // No subscriber is there to take the exception, so the runner writes it to the log and the frame
  // loop carries on.
  EXPECT_TRUE(host.log().Contains("late failure", eng::LogType::Exception));
}

}  // namespace
