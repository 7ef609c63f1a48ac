/*
 * Pins down the order in which slots, component hooks and coroutines run within a frame, how many
 * fixed steps a frame gets, and how exceptions, pause and quit are handled. The tests build a
 * Trace, then a Host, attach Tracer components that write to the trace, and step the engine by
 * calling Frame. A trace line starts with the frame number, which is 0 before the first frame.
 * Take returns the lines and empties the trace, so a later comparison sees just what came after
 * it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Tracer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

using enginetest::Trace;
using enginetest::Tracer;

namespace {

// The label is taken by value so that the coroutine keeps its own copy between frames. It writes
// before it waits, so the first line appears inside StartCoroutine and later ones when the task is
// resumed after the updates.
eng::Task Loop(Trace* trace, std::string label) {
  for (;;) {
    trace->Add(label);
    co_await eng::NextFrame{};
  }
}
// Waits before it writes, so starting it in a frame without a fixed step leaves no line until a
// later frame has one. deltaTime is read during the fixed step and is therefore the fixed 0.02.
eng::Task FixedLoop(Trace* trace) {
  for (;;) {
    co_await eng::FixedStepWait{};
    trace->Add("fixed-task dt=" + std::to_string(eng::Time::deltaTime()));
  }
}
// Also waits first. It resumes after the Gui slot but ahead of the EndOfFrame slot callback.
eng::Task EndLoop(Trace* trace) {
  for (;;) {
    co_await eng::EndOfFrame{};
    trace->Add("eof-task");
  }
}

TEST(FrameOrder, TwoFramesAtSixtyHertz) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& e = host.engine();
  // FixedStepEnd runs only when a frame has a fixed step, so "physics" is missing from frame 1
  // below.
  for (auto [slot, name] : std::vector<std::pair<eng::FrameSlot, const char*>>{
           {eng::FrameSlot::Input, "input"},
           {eng::FrameSlot::FixedStepEnd, "physics"},
           {eng::FrameSlot::Tweens, "tweens"},
           {eng::FrameSlot::Animation, "animation"},
           {eng::FrameSlot::Canvas, "canvas"},
           {eng::FrameSlot::Render, "render"},
           {eng::FrameSlot::Gui, "gui"},
           {eng::FrameSlot::EndOfFrame, "eof-slot"}})
    e.AddSlot(slot, [&trace, name = std::string(name)] { trace.Add(name); });

  auto& a = eng::CreateObject("A");
  // B is a child of A, so that its destruction can also be seen in A's childCount at the end.
  auto& b = eng::CreateObject("B", &a.transform());
  auto& ta = a.AddComponent<Tracer>(trace, "A");
  auto& tb = b.AddComponent<Tracer>(trace, "B");
  // The Ref turns false once B is really destroyed, which makes it the way to ask about B when the
  // plain references may no longer be used.
  eng::Ref<Tracer> bRef(tb);
  ta.onStart = [&trace](Tracer& self) {
    self.StartCoroutine(Loop(&trace, "task"));
    self.StartCoroutine(FixedLoop(&trace));
    self.StartCoroutine(EndLoop(&trace));
  };
  // In frame 2's fixed step A makes C; in frame 2's update A destroys B.
  ta.onFixed = [&trace](Tracer&) {
    // C wakes at once inside the fixed step, then starts and gets its first update in the same
    // frame.
    auto& c = eng::CreateObject("C");
    // traceUpdates silences the Tracer's own fixed, update and late lines, while hooks such as
    // onUpdate still run.
    c.AddComponent<Tracer>(trace, "C").traceUpdates = false;
    c.GetComponent<Tracer>()->onUpdate = [&trace](Tracer&) { trace.Add("C.update"); };
  };
  ta.onUpdate = [&](Tracer&) {
    if (eng::Time::frameCount() == 2) {
      // Destroy is deferred: B still counts as present here and in the late pass, and its disabled
      // and destroyed lines come between the late pass and the canvas slot.
      eng::Destroy(b);
      trace.Add(std::string("B present after Destroy: ") + (bRef ? "yes" : "no"));
    }
  };
  ta.onLate = [&](Tracer&) { trace.Add(std::string("B present in late pass: ") + (bRef ? "yes" : "no")); };
  tb.traceUpdates = false;

  // Wake and enable run inside AddComponent without waiting for a frame, hence the frame number 0.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 A.wake", "0 A.enabled", "0 B.wake", "0 B.enabled"}));
  // One frame is 0.0167 s, short of the 0.02 s step, so frame 1 has no fixed step. After two
  // frames the time is 0.0333, enough for one step but not for a second at 0.04.
  host.Frame(1.0 / 60);
  host.Frame(1.0 / 60);
  std::vector<std::string> expected = {
      "1 input", "1 A.start", "1 task", "1 B.start", "1 A.update", "1 tweens", "1 animation", "1 A.late",
      "1 B present in late pass: yes", "1 canvas", "1 render", "1 gui", "1 eof-task", "1 eof-slot",
      // One fixed step in the second frame (time 0.0333 >= 0.02).
      "2 input", "2 A.fixed", "2 C.wake", "2 C.enabled", "2 physics", "2 fixed-task dt=0.020000", "2 C.start",
      "2 A.update", "2 B present after Destroy: yes", "2 C.update", "2 task", "2 tweens", "2 animation", "2 A.late",
      "2 B present in late pass: yes", "2 B.disabled", "2 B.destroyed", "2 canvas", "2 render", "2 gui",
      "2 eof-task", "2 eof-slot"};
  EXPECT_EQ(trace.Take(), expected);
  EXPECT_FALSE(bRef);
  EXPECT_EQ(a.transform().childCount(), 0);
}

// One row describes a single frame run in a new host: its real length, the cap on game time, and
// the step count and update delta that must follow. With 1.0 s capped at 1/3 s, 0.3333 / 0.02 is
// 16.7, so 16 steps run.
struct FixedCountCase {
  double frame;
  float maximumDeltaTime;
  int steps;
  float updateDelta;
};

TEST(FrameOrder, FixedStepsPerFrame) {
  for (const auto& c : std::vector<FixedCountCase>{
           {0.11, 1.0f / 3.0f, 5, 0.11f},      // 5 x 0.02f = 0.0999999977 <= 0.11 < 6 x 0.02f
           {1.0, 1.0f / 3.0f, 16, 1.0f / 3},  // the stall is capped at 1/3 s of game time
           {1.0, 2.0f, 50, 1.0f},
           {1.0 / 60, 1.0f / 3.0f, 0, 1.0f / 60}}) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << " max " << c.maximumDeltaTime);
    Trace trace;
    eng::testing::Host host;
    // The cap has to be set before Frame, which works out both the steps and the update delta from
    // it.
    eng::Time::SetMaximumDeltaTime(c.maximumDeltaTime);
    auto& t = eng::CreateObject("X").AddComponent<Tracer>(trace, "X");
    int fixed = 0;
    float fixedDelta = 0, updateDelta = 0;
    bool inFixed = false;
    t.onFixed = [&](Tracer&) {
      ++fixed;
      fixedDelta = eng::Time::deltaTime();
      inFixed = eng::Time::inFixedStep();
    };
    t.onUpdate = [&](Tracer&) { updateDelta = eng::Time::deltaTime(); };
    host.Frame(c.frame);
    EXPECT_EQ(fixed, c.steps);
    // With no fixed step the hook never ran, so fixedDelta and inFixed still hold their starting
    // values and say nothing.
    if (c.steps > 0) {
      EXPECT_EQ(fixedDelta, 0.02f);
      EXPECT_TRUE(inFixed);
    }
    EXPECT_FLOAT_EQ(updateDelta, c.updateDelta);
    // The flag must be down again once the steps are over, or later code would take itself to be
    // in a fixed step.
    EXPECT_FALSE(eng::Time::inFixedStep());
    // The cap applies to deltaTime alone: a 1.0 s frame capped at 1/3 still reports 1.0 here.
    EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), static_cast<float>(c.frame));
  }
}

TEST(FrameOrder, AddComponentHooks) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& a = eng::CreateObject("A");
  auto& ta = a.AddComponent<Tracer>(trace, "A");
  // Added during the update of frame 1: wakes at once, starts in frame 2, no late pass in frame 1.
  ta.onUpdate = [&](Tracer&) {
    if (eng::Time::frameCount() == 1) eng::CreateObject("D").AddComponent<Tracer>(trace, "D");
  };
  // Keeps A's per-frame lines out, so the expected list follows D. D's start comes before its
  // first fixed step, not merely before its first update.
  ta.traceUpdates = false;
  host.Frame();
  host.Frame();
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 A.wake", "0 A.enabled", "1 A.start", "1 D.wake",
                                                    "1 D.enabled", "2 D.start", "2 D.fixed", "2 D.update", "2 D.late"}));
}

TEST(FrameOrder, ExecutionOrderThenCreationOrder) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& o = eng::CreateObject("O");
  // The number is the execution order: lower runs first, and equal numbers keep the order of
  // adding. So c (-5) leads, a and d (both 0) follow as added, and b (10) is last.
  for (auto [label, order] : std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 10}, {"c", -5}, {"d", 0}}) {
    auto& t = o.AddComponent<Tracer>(trace, label, order);
    // The init capture copies the label, since the loop variable is gone by the time the hook
    // runs.
    t.onUpdate = [&trace, label = label](Tracer&) { trace.Add(label); };
    t.traceUpdates = false;
  }
  host.Frame();
  // Throws away the wake, start and frame 1 lines so that the comparison holds one plain update
  // pass.
  trace.Take();
  host.Frame();
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"2 c", "2 a", "2 d", "2 b"}));
}

TEST(FrameOrder, ExceptionInHookIsOneLineAndTheFrameGoesOn) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& bad = eng::CreateObject("Bad").AddComponent<Tracer>(trace, "bad");
  auto& good = eng::CreateObject("Good").AddComponent<Tracer>(trace, "good");
  bad.traceUpdates = good.traceUpdates = false;
  // Throws in every update. The component is not switched off after the first failure, which is
  // why two frames give two log entries.
  bad.onUpdate = [](Tracer&) { throw std::runtime_error("boom"); };
  int goodUpdates = 0, lates = 0;
  good.onUpdate = [&](Tracer&) { ++goodUpdates; };
  good.onLate = [&](Tracer&) { ++lates; };
  host.Frames(2);
  // Good was created after Bad and so updates after it; a count of 2 shows that the throw does not
  // cut the pass short.
  EXPECT_EQ(goodUpdates, 2);
  EXPECT_EQ(lates, 2);
  EXPECT_EQ(host.log().Count("boom", eng::LogType::Exception), 2u);
  EXPECT_TRUE(host.log().Contains("Exception in enginetest::Tracer.OnFrameUpdate on \"Bad\": boom",
                                  eng::LogType::Exception));
}

TEST(FrameOrder, PauseAndQuit) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& a = eng::CreateObject("A");
  a.AddComponent<Tracer>(trace, "A").traceUpdates = false;
  auto& off = eng::CreateObject("Off").AddComponent<Tracer>(trace, "Off");
  // A disabled component hears no pause, resume, quit or disable, but it is still told of its
  // destruction.
  off.SetEnabled(false);
  eng::Ref<eng::SceneObject> ref(a);
  host.Frame();
  trace.Take();
  host.Pause(true);
  host.Pause(false);
  host.Quit();
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"1 A.pause", "1 A.resume", "1 A.quit", "1 A.disabled",
                                                    "1 A.destroyed", "1 Off.destroyed"}));
  // Quit destroys the scene objects before it returns, so the Ref is already empty.
  EXPECT_FALSE(ref);
  // After quitting, Frame does nothing: the frame count stays at 1 and no hook runs.
  host.Frame();
  EXPECT_EQ(eng::Time::frameCount(), 1);
  EXPECT_TRUE(trace.Take().empty());
}

TEST(FrameOrder, QuitRequestedInAFrameRunsAtItsEnd) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& t = eng::CreateObject("A").AddComponent<Tracer>(trace, "A");
  t.traceUpdates = false;
  // Quit merely makes a request here. The late pass of this frame still runs, and the quit hooks
  // follow before Frame returns.
  t.onUpdate = [](Tracer&) { eng::Application::Quit(); };
  t.onLate = [&](Tracer&) { trace.Add("late"); };
  host.Frame();
  EXPECT_TRUE(host.engine().hasQuit());
  auto lines = trace.Take();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 4], "1 late");
  EXPECT_EQ(lines[lines.size() - 3], "1 A.quit");
}

}  // namespace
