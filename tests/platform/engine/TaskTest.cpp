/*
 * Checks when coroutine tasks resume, how they end and who sees their errors. A test starts tasks
 * on a component or on a standalone TaskRunner, advances the host a set number of frames and
 * compares frame numbers or step counters written by the tasks. The first step runs inside the
 * starting call, at frame 0 on a new host, so expected counts include one step before any frame
 * has run. The tasks write through raw pointers to locals of the test, which must stay valid as
 * long as the task can still be resumed.
 */
#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>

#include "Tracer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

using enginetest::Trace;
using enginetest::Tracer;

namespace {

// Adds nothing to the behaviour; it exists so that tasks have an owning component whose name and
// lifetime the tests can observe.
class Runner : public eng::ComponentT<Runner, eng::Behaviour> {};

// The wait is taken by value and so lives in the coroutine's frame, since a reference to the
// caller's temporary would dangle after the first suspension. The frame number stays at its
// initial 0 if the wait never ends.
template <class Wait>
eng::Task WaitThenRecord(Wait wait, int* frame) {
  co_await std::move(wait);
  *frame = eng::Time::frameCount();
}

struct TimeWaitCase {
  const char* name;
  float timeScale;
  bool real;
  int frame;  // the frame in which the task goes on; 0: not within 100 frames
};

// At 60 frames a second 0.2 s are 12 frames. Scale 0.5 doubles that to 24 and scale 0 stops scaled
// time altogether, while the real-time wait gives 12 at any scale.
TEST(Task, TimeWaitsUnderTimeScale) {
  for (const auto& c : std::vector<TimeWaitCase>{{"Seconds(0.2) at 1", 1.0f, false, 12},
                                                  {"Seconds(0.2) at 0.5", 0.5f, false, 24},
                                                  {"Seconds(0.2) at 0", 0.0f, false, 0},
                                                  {"RealSeconds(0.2) at 0", 0.0f, true, 12},
                                                  {"RealSeconds(0.2) at 2", 2.0f, true, 12}}) {
    SCOPED_TRACE(c.name);
    // A new host per case restarts the frame count at 0, which the expected frames rely on.
    eng::testing::Host host;
    auto& r = eng::CreateObject("R").AddComponent<Runner>();
    eng::Time::SetTimeScale(c.timeScale);
    int frame = 0;
    if (c.real)
      r.StartCoroutine(WaitThenRecord(eng::RealSeconds{0.2f}, &frame));
    else
      r.StartCoroutine(WaitThenRecord(eng::Seconds{0.2f}, &frame));
    host.Frames(100);
    EXPECT_EQ(frame, c.frame);
  }
}

struct AskTwice : eng::CustomWait {
  int* asks;
  explicit AskTwice(int* a) : asks(a) {}
  // Answers true on asks 1 and 2 and false on the third, which ends the wait.
  bool KeepWaiting() override { return ++*asks < 3; }
};

eng::Task CustomThenRecord(int* asks, int* frame) {
  co_await AskTwice(asks);
  *frame = eng::Time::frameCount();
}

TEST(Task, FrameBoundWaits) {
  eng::testing::Host host;
  auto& r = eng::CreateObject("R").AddComponent<Runner>();
  auto op = std::make_shared<eng::AsyncOperation>();
  int next = 0, until = 0, whileF = 0, custom = 0, asks = 0, async = 0, eof = 0, fixed = 0;
  r.StartCoroutine(WaitThenRecord(eng::NextFrame{}, &next));
  // The two conditions are opposites, so Until and While must both let go in frame 3.
  auto third = [] { return eng::Time::frameCount() >= 3; };
  auto beforeThird = [] { return eng::Time::frameCount() < 3; };
  r.StartCoroutine(WaitThenRecord(eng::Until{third}, &until));
  r.StartCoroutine(WaitThenRecord(eng::While{beforeThird}, &whileF));
  r.StartCoroutine(CustomThenRecord(&asks, &custom));
  r.StartCoroutine(WaitThenRecord(op, &async));
  r.StartCoroutine(WaitThenRecord(eng::EndOfFrame{}, &eof));
  r.StartCoroutine(WaitThenRecord(eng::FixedStepWait{}, &fixed));
  host.Frames(2);
  // Completed between frames 2 and 3, so the waiting task can go on in frame 3 at the earliest.
  op->Complete();
  host.Frames(3);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(until, 3);
  EXPECT_EQ(whileF, 3);
  EXPECT_EQ(custom, 3);
  EXPECT_EQ(asks, 3);  // once per frame
  EXPECT_EQ(async, 3);
  EXPECT_EQ(eof, 1);
  EXPECT_EQ(fixed, 2);  // the first fixed step comes in frame 2 at 60 frames a second
}

eng::Task Child(Trace* trace) {
  trace->Add("child 1");
  co_await eng::NextFrame{};
  trace->Add("child 2");
  co_await eng::NextFrame{};
  trace->Add("child end");
}
eng::Task Parent(Trace* trace) {
  trace->Add("parent 1");
  co_await Child(trace);
  trace->Add("parent 2");
  co_await Child(trace);
  trace->Add("parent end");
}

// Neither starting a child nor returning from one costs a frame. The first child ends in frame 2,
// and in that same frame the parent goes on and runs the first step of the second child.
TEST(Task, NestedTaskResumesParentInTheFrameTheChildEnds) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& r = eng::CreateObject("R").AddComponent<Runner>();
  auto h = r.StartCoroutine(Parent(&trace));
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 parent 1", "0 child 1"}));
  host.Frames(5);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"1 child 2", "2 child end", "2 parent 2", "2 child 1", "3 child 2",
                                                    "4 child end", "4 parent end"}));
  EXPECT_TRUE(h.Done());
}

eng::Task Thrower(int* steps) {
  ++*steps;
  co_await eng::NextFrame{};
  ++*steps;
  throw std::runtime_error("task failed");
}
// The second wait stands after the handler because C++ does not allow co_await inside a catch
// block. The counter is shared with the child: two steps there and one here make 3.
eng::Task Catcher(int* steps, std::string* caught) {
  try {
    co_await Thrower(steps);
  } catch (const std::exception& e) {
    *caught = e.what();
  }
  co_await eng::NextFrame{};
  ++*steps;
}

TEST(Task, ThrowingTaskLogsOnceAndEnds) {
  eng::testing::Host host;
  auto& r = eng::CreateObject("Owner").AddComponent<Runner>();
  int steps = 0, other = 0, caughtSteps = 0;
  std::string caught;
  auto h = r.StartCoroutine(Thrower(&steps));
  r.StartCoroutine(WaitThenRecord(eng::Seconds{0.05f}, &other));
  r.StartCoroutine(Catcher(&caughtSteps, &caught));
  host.Frames(5);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(h.Done());
  // Two tasks threw the same text, but only the uncaught one may reach the log, hence exactly one
  // entry.
  EXPECT_EQ(host.log().Count("task failed", eng::LogType::Exception), 1u);
  // The text holds the component's qualified type name, so renaming Runner or moving it out of the
  // unnamed namespace changes the expected string.
  EXPECT_TRUE(host.log().Contains("Exception in (anonymous namespace)::Runner.task on \"Owner\": task failed"));
  EXPECT_EQ(other, 3);  // the others go on
  EXPECT_EQ(caught, "task failed");  // a parent can catch its child's exception
  EXPECT_EQ(caughtSteps, 3);
}

eng::Task Counter(int* steps) {
  for (;;) {
    ++*steps;
    co_await eng::NextFrame{};
  }
}
// The object that owns the task is destroyed from within the task. The coroutine's frame has to
// survive until this step reaches its next suspension, because the code after the call still uses
// it.
eng::Task DestroyOwnObject(eng::Ref<eng::SceneObject> self, int* after) {
  co_await eng::NextFrame{};
  eng::DestroyImmediate(*self);
  ++*after;  // still running this step; never resumed again
  co_await eng::NextFrame{};
  ++*after;
}

TEST(Task, DeadComponentsTaskNeverResumes) {
  eng::testing::Host host;
  auto& o = eng::CreateObject("O");
  auto& r = o.AddComponent<Runner>();
  int steps = 0;
  auto h = r.StartCoroutine(Counter(&steps));
  host.Frames(2);
  // One step inside StartCoroutine and one in each of the two frames.
  EXPECT_EQ(steps, 3);
  eng::Destroy(r);
  host.Frame();  // present until the flush of this frame
  EXPECT_EQ(steps, 4);
  host.Frames(3);
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(h.Done());

  auto& o2 = eng::CreateObject("O2");
  int after = 0;
  o2.AddComponent<Runner>().StartCoroutine(DestroyOwnObject(eng::Ref<eng::SceneObject>(o2), &after));
  host.Frames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(eng::FindObject("O2"), nullptr);
}

// The handle is passed by pointer because it does not exist yet while the first step runs inside
// Start. It may be used only after the first suspension, when the caller has assigned it. Stop
// does not cut the running step short; it prevents the next resume, so the count ends at 2.
eng::Task StopsItself(eng::CoroutineHandle* self, int* steps) {
  ++*steps;
  co_await eng::NextFrame{};
  ++*steps;
  self->Stop();
  co_await eng::NextFrame{};
  ++*steps;
}

TEST(Task, HandlesAndStandaloneRunner) {
  eng::testing::Host host;
  eng::TaskRunner runner("Shared");
  int a = 0, b = 0;
  auto ha = runner.Start(Counter(&a));
  eng::CoroutineHandle hb;
  hb = runner.Start(StopsItself(&hb, &b));
  EXPECT_EQ(a, 1);  // first step inside Start
  EXPECT_EQ(runner.count(), 2);
  host.Frames(3);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 2);
  EXPECT_TRUE(hb.Done());
  ha.Stop();
  EXPECT_TRUE(ha.Done());
  host.Frame();
  EXPECT_EQ(a, 4);
  EXPECT_EQ(runner.count(), 0);
  // The first step raises the count from 4 to 5 inside Start; StopAll then has to keep the next
  // frame from adding another.
  runner.Start(Counter(&a));
  runner.StopAll();
  host.Frame();
  EXPECT_EQ(a, 5);
}

eng::Task Steps(int* n) {
  ++*n;
  co_await eng::Seconds{100};  // stepping by hand: time waits are read from the engine
  ++*n;
  co_await eng::NextFrame{};
  ++*n;
  throw std::runtime_error("by hand");
}

// Drives a task without a runner. Step returns true while the task is suspended and false once it
// is done, and an exception goes straight to the caller instead of the log.
TEST(Task, SteppedByHand) {
  int n = 0;
  {
    eng::Task t = Steps(&n);  // lazy
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(t.Step());
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(t.Step());  // no engine: the time wait counts as over
    EXPECT_EQ(n, 2);
    EXPECT_THROW(t.Step(), std::runtime_error);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(t.Done());
    EXPECT_FALSE(t.Step());
  }
  // Created only after the block above, which depends on there being no engine. The counter goes
  // on from 3, so the first step of the new task brings it to 4.
  eng::testing::Host host;
  eng::Task t = Steps(&n);
  t.Step();
  EXPECT_TRUE(t.Step());
  EXPECT_EQ(n, 4);  // with an engine the 100 s wait holds
}

}  // namespace

// A condition that captures owned state keeps it alive for the wait and releases it once.
eng::Task WaitOnShared(std::shared_ptr<int> value, int* seen) {
  // The lambda holds its own copy of the pointer, so during the wait both the coroutine's
  // parameter and the condition keep the value alive.
  auto ready = [value] { return *value > 0; };
  co_await eng::Until{ready};
  *seen = *value;
}

TEST(Task, CapturingConditionIsReleasedOnce) {
  eng::testing::Host host;
  auto& r = eng::CreateObject("R").AddComponent<Runner>();
  auto value = std::make_shared<int>(0);
  int seen = 0;
  r.StartCoroutine(WaitOnShared(value, &seen));
  host.Frames(2);
  EXPECT_EQ(seen, 0);
  *value = 7;
  host.Frames(2);
  EXPECT_EQ(seen, 7);
  // Only the test's own pointer is left once the task has ended. A higher count would mean a
  // leaked copy of the condition, and a lower one a double release.
  EXPECT_EQ(value.use_count(), 1);
}
