/*
 * Checks the listeners that the toggle helpers attach, using a trace that records each callback in
 * the order it ran. Changing the toggle with SetIsOn notifies listeners, while the silent setter
 * changes only the state. The hook that runs before the actions is shared by the whole helper
 * class, so the fixture sets it for each test and removes it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/ext/nsToggleExtensions.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/testing/Host.h"

namespace toggle_ext_test {

using Korvet::nsToggleExtensions;

class ToggleExtensionsTest : public ::testing::Test {
 public:
  ToggleExtensionsTest() {
    toggle = &eng::CreateObject("Toggle", nullptr, true).AddComponent<eng::ui::Toggle>();
    // Starts from a known off state without notifying anyone, so the first SetIsOn(true) in a test
    // is a real change.
    toggle->SetIsOnWithoutNotify(false);
    nsToggleExtensions::SetPreClickAction([this] { trace.push_back("hook"); });
  }
  // The hook captures this fixture and would outlive it if it were not replaced here.
  ~ToggleExtensionsTest() override { nsToggleExtensions::SetPreClickAction({}); }

  eng::testing::Host host;
  eng::ui::Toggle* toggle = nullptr;
  std::vector<std::string> trace;
};

TEST_F(ToggleExtensionsTest, OnOffAndOnOffListenersAddUp) {
  nsToggleExtensions::SetOnAction(toggle, [this] { trace.push_back("on"); });
  nsToggleExtensions::SetOffAction<int>(toggle, [this](int v) { trace.push_back("off " + std::to_string(v)); }, 4);
  nsToggleExtensions::SetOnOffAction(toggle, [this](bool on) { trace.push_back(on ? "state on" : "state off"); });
  toggle->SetIsOn(true);
  // Each setter adds a listener of its own, and each one that acts runs the hook first, hence two
  // hooks for one change. The off listener does not act on this change, so it adds no hook either.
  EXPECT_EQ(trace, (std::vector<std::string>{"hook", "on", "hook", "state on"}));
  trace.clear();
  toggle->SetIsOn(false);
  EXPECT_EQ(trace, (std::vector<std::string>{"hook", "off 4", "hook", "state off"}));
}

TEST_F(ToggleExtensionsTest, SetIsOnWithoutNotifyRunsNoListener) {
  nsToggleExtensions::SetOnOffAction(toggle, [this](bool) { trace.push_back("changed"); });
  // The state changes, but not even the hook runs.
  nsToggleExtensions::SetIsOnWithoutNotify(toggle, true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(trace.empty());
}

TEST_F(ToggleExtensionsTest, ClearActionKeepsLayoutListeners) {
  // Registered as a persistent listener, the kind ClearAction leaves alone. It also runs ahead of
  // the listeners added through the helpers.
  toggle->onValueChanged.AddPersistentListener(eng::Ref<eng::Object>(toggle),
                                               [this](eng::Object&, bool) { trace.push_back("layout"); });
  nsToggleExtensions::SetOnOffAction<std::string>(
      toggle, [this](bool on, std::string tag) { trace.push_back(tag + (on ? "1" : "0")); }, "t");
  toggle->SetIsOn(true);
  nsToggleExtensions::ClearAction(toggle);
  toggle->SetIsOn(false);
  // The trace covers both changes: the first runs the layout listener, the hook and the action;
  // the second, after clearing, only the layout listener.
  EXPECT_EQ(trace, (std::vector<std::string>{"layout", "hook", "t1", "layout"}));

  eng::Ref<eng::ui::Toggle> none;
  host.log().Clear();
  nsToggleExtensions::SetOnAction(none, [] {});
  nsToggleExtensions::SetOffAction(none, [] {});
  nsToggleExtensions::SetOnOffAction(none, [](bool) {});
  nsToggleExtensions::ClearAction(none);
  // The warnings carry their own method names, not those of the helpers called: SetOnAction logs
  // as SetClickActionOn, and ClearAction as SetClickAction. Each is expected exactly once.
  for (const char* line : {"[nsToggleExtensions::SetClickActionOn] The object was null.",
                           "[nsToggleExtensions::SetClickActionOff] The object was null.",
                           "[nsToggleExtensions::SetClickActionOnOff] The object was null.",
                           "[nsToggleExtensions::SetClickAction] The object was null."})
    EXPECT_EQ(host.log().Count(line, eng::LogType::Warning), 1u) << line;
}

}  // namespace toggle_ext_test
