/*
 * Checks when components wake, start, update and stop as objects and components are switched on
 * and off. A Tracer writes its hooks into a Trace, each entry beginning with the number of frames
 * run so far, and Take returns the entries and empties the list. Hooks caused by SetActive or
 * SetEnabled run inside the call, whereas start and updates wait for a frame, so the tests call
 * Take before and after frames to separate the two.
 */
#include <gtest/gtest.h>

#include "Tracer.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/Host.h"

using enginetest::Trace;
using enginetest::Tracer;

namespace {

// Never returns by itself, so a handle that reads done means the task was stopped or never
// started. The counter rises by one for each frame the task is resumed.
eng::Task Count(int* steps) {
  for (;;) {
    ++*steps;
    co_await eng::NextFrame{};
  }
}

// The three flags are the state applied to a component that starts out fully active. The last two
// say whether updates and the coroutine go on afterwards.
struct ActivationCase {
  bool parentActive, childActive, enabled;
  std::vector<std::string> hooks;  // when the case is applied
  bool updates, taskRuns;
};

// Updates need all three flags, but a coroutine depends only on the object being active in the
// hierarchy. Only the row with just the component disabled shows the difference: no updates, yet
// the task runs on.
TEST(Activation, ParentChildEnabledTable) {
  const std::vector<ActivationCase> cases = {
      {true, true, true, {}, true, true},
      {true, true, false, {"1 t.disabled"}, false, true},  // disabling keeps the tasks
      {true, false, true, {"1 t.disabled"}, false, false},
      {true, false, false, {"1 t.disabled"}, false, false},
      {false, true, true, {"1 t.disabled"}, false, false},
      {false, false, true, {"1 t.disabled"}, false, false},
      {false, true, false, {"1 t.disabled"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "parent " << c.parentActive << " child " << c.childActive << " enabled "
                                    << c.enabled);
    Trace trace;  // outlives the host: hooks run while it shuts down
    eng::testing::Host host;
    auto& parent = eng::CreateObject("P");
    auto& child = eng::CreateObject("C", &parent.transform());
    auto& t = child.AddComponent<Tracer>(trace, "t");
    t.traceUpdates = false;
    int updates = 0, steps = 0;
    t.onUpdate = [&](Tracer&) { ++updates; };
    auto handle = t.StartCoroutine(Count(&steps));
    // One frame lets the component wake, start and update. Its entries are then dropped and the
    // counters noted, so the checks below measure only what the case changes.
    host.Frame();
    trace.Take();
    int updates0 = updates, steps0 = steps;

    // Order matters for the hooks only in that each change may run OnDisabled once.
    t.SetEnabled(c.enabled);
    child.SetActive(c.childActive);
    parent.SetActive(c.parentActive);
    // At most one entry is expected even when several flags go off: with parent and component both
    // off, SetEnabled reports the change and the parent's deactivation finds nothing left to
    // disable.
    EXPECT_EQ(trace.Take(), c.hooks);
    EXPECT_EQ(child.activeInHierarchy(), c.parentActive && c.childActive);
    EXPECT_EQ(t.isActiveAndEnabled(), c.parentActive && c.childActive && c.enabled);

    host.Frames(3);
    EXPECT_EQ(updates - updates0, c.updates ? 3 : 0);
    EXPECT_EQ(steps - steps0, c.taskRuns ? 3 : 0);
    EXPECT_EQ(handle.Done(), !c.taskRuns);

    // Back on: OnEnabled again; a stopped task stays stopped.
    parent.SetActive(true);
    child.SetActive(true);
    t.SetEnabled(true);
    // The entry is marked 4 because one settling frame and three measured frames have run. A case
    // that changed nothing has nothing to enable again.
    EXPECT_EQ(trace.Take(), c.hooks.empty() ? std::vector<std::string>{} : std::vector<std::string>{"4 t.enabled"});
    host.Frame();
    // Updates resume in this frame: 3 + 1 = 4 where they never stopped, otherwise 1. Stopped tasks
    // are not revived, so their count stays 0.
    EXPECT_EQ(updates - updates0, c.updates ? 4 : 1);
    EXPECT_EQ(steps - steps0, c.taskRuns ? 4 : 0);
  }
}

TEST(Activation, ParentsBeforeChildrenBothWays) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& a = eng::CreateObject("A");
  auto& b = eng::CreateObject("B", &a.transform());
  auto& c = eng::CreateObject("C", &b.transform());
  auto& d = eng::CreateObject("D", &a.transform());
  for (auto [o, n] : std::vector<std::pair<eng::SceneObject*, const char*>>{{&a, "a"}, {&b, "b"}, {&c, "c"}, {&d, "d"}})
    o->AddComponent<Tracer>(trace, n).traceUpdates = false;
  // C is now off by itself, so switching A off and on does not change its state and it is missing
  // from both lists.
  c.SetActive(false);
  trace.Take();
  a.SetActive(false);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 a.disabled", "0 b.disabled", "0 d.disabled"}));
  a.SetActive(true);
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 a.enabled", "0 b.enabled", "0 d.enabled"}));
}

TEST(Activation, WakeWaitsForFirstActivation) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& parent = eng::CreateObject("P");
  parent.SetActive(false);
  auto& child = eng::CreateObject("C", &parent.transform());
  EXPECT_FALSE(child.activeInHierarchy());
  child.AddComponent<Tracer>(trace, "t").traceUpdates = false;
  host.Frames(2);
  EXPECT_TRUE(trace.Take().empty());
  EXPECT_EQ(eng::FindObject("C"), nullptr);
  EXPECT_EQ(eng::FindObjectOfType<Tracer>(), nullptr);
  // Passing true includes inactive objects in the search; the plain call above does not find the
  // component.
  EXPECT_NE(eng::FindObjectOfType<Tracer>(true), nullptr);
  parent.SetActive(true);
  // Wake and enable run inside SetActive, still marked with frame 2. Start follows in the next
  // frame.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"2 t.wake", "2 t.enabled"}));
  host.Frame();
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"3 t.start"}));
  EXPECT_EQ(eng::FindObject("C"), &child);
  EXPECT_EQ(eng::FindObjectOfType<Tracer>(), child.GetComponent<Tracer>());
}

TEST(Activation, StartWaitsUntilEnabled) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& t = eng::CreateObject("O").AddComponent<Tracer>(trace, "t");
  t.SetEnabled(false);
  host.Frames(2);
  // An active object's component wakes and is enabled as soon as it is added, before
  // SetEnabled(false) is reached. Two frames then pass without a start.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"0 t.wake", "0 t.enabled", "0 t.disabled"}));
  EXPECT_EQ(eng::FindObjectOfType<Tracer>(), nullptr);
  t.SetEnabled(true);
  host.Frame();
  // Update tracing is left on here, so the list also shows that start comes before the first
  // fixed, update and late calls.
  EXPECT_EQ(trace.Take(), (std::vector<std::string>{"2 t.enabled", "3 t.start", "3 t.fixed", "3 t.update", "3 t.late"}));
}

TEST(Activation, StartCoroutineOnInactiveObjectIsRefused) {
  Trace trace;  // outlives the host: hooks run while it shuts down
  eng::testing::Host host;
  auto& o = eng::CreateObject("Off");
  auto& t = o.AddComponent<Tracer>(trace, "t");
  o.SetActive(false);
  int steps = 0;
  auto h = t.StartCoroutine(Count(&steps));
  EXPECT_TRUE(h.Done());
  // The body never runs, not even up to its first suspension, and the handle is done from the
  // beginning.
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(host.log().Contains("Coroutine couldn't be started because the game object 'Off' is inactive!",
                                  eng::LogType::Error));
}

}  // namespace
