/*
 * Checks the helpers that bind actions to a button, with an optional hook before the click and an
 * optional back-key entry. Actions append words to trace, so a test reads both what ran and in
 * which order. A back-key binding lives in two places, the button's click event and the
 * controller's list, and whichever path runs the action must also take the entry out of the list.
 * The hook is global state, set by the fixture's constructor and cleared by its destructor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/BackButtonController.h"
#include "core/korvet/ext/nsButtonExtensions.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace button_ext_test {

using Korvet::BackButtonController;
using Korvet::nsButtonExtensions;

class ButtonExtensionsTest : public ::testing::Test {
 public:
  ButtonExtensionsTest() {
    button = &eng::CreateObject("Button", nullptr, true).AddComponent<eng::ui::Button>();
    nsButtonExtensions::SetPreClickAction([this] { trace.push_back("hook"); });
  }
  // The hook captures this fixture. Replacing it with an empty function keeps a later click from
  // calling into a destroyed object.
  ~ButtonExtensionsTest() override { nsButtonExtensions::SetPreClickAction({}); }
  void AddController() {
    controller = &eng::CreateObject("BackButtonController").AddComponent<BackButtonController>();
    host.Frame();
  }
  size_t Entries() const { return controller->dataList().size(); }

  // Declared first, so it is built before the constructor body creates objects and destroyed after
  // the other members.
  eng::testing::Host host;
  eng::ui::Button* button = nullptr;
  BackButtonController* controller = nullptr;
  std::vector<std::string> trace;
};

TEST_F(ButtonExtensionsTest, SetClickActionLeavesOneBindingAndTheLayoutsListeners) {
  // Stands for a listener set in the layout. SetClickAction replaces the action of an earlier
  // SetClickAction but keeps this one, which runs ahead of the hook and the action.
  button->onClick.AddPersistentListener(eng::Ref<eng::Object>(button), [this](eng::Object&) { trace.push_back("layout"); });
  nsButtonExtensions::SetClickAction(button, [this] { trace.push_back("first"); });
  nsButtonExtensions::SetClickAction<int>(button, [this](int v) { trace.push_back("second " + std::to_string(v)); }, 7);
  button->onClick.Invoke();
  EXPECT_EQ(trace, (std::vector<std::string>{"layout", "hook", "second 7"}));
}

TEST_F(ButtonExtensionsTest, HookOnlyWithSoundFlag) {
  // The last argument turns the hook off for this binding, although the fixture has set one.
  nsButtonExtensions::SetClickAction(button, [this] { trace.push_back("action"); }, false);
  button->onClick.Invoke();
  EXPECT_EQ(trace, (std::vector<std::string>{"action"}));

  trace.clear();
  nsButtonExtensions::SetPreClickAction({});
  // The arguments are bound now and handed over on the click: 1, x and the comparison 2.0 > 1 give
  // 1x1. With the hook cleared, nothing precedes the action.
  nsButtonExtensions::SetClickAction<int, std::string, float>(
      button, [this](int a, std::string b, float c) { trace.push_back(std::to_string(a) + b + std::to_string(c > 1)); },
      1, "x", 2.0f);
  button->onClick.Invoke();
  EXPECT_EQ(trace, (std::vector<std::string>{"1x1"}));
}

TEST_F(ButtonExtensionsTest, BackKeyBindingWithoutController) {
  // Without a controller there is no entry to register, so the id is -1, but the click binding is
  // still made and is not used up by the first click.
  EXPECT_EQ(nsButtonExtensions::SetClickActionWithBackButtonAction(button, [this] { trace.push_back("action"); }), -1);
  button->onClick.Invoke();
  button->onClick.Invoke();
  EXPECT_EQ(trace, (std::vector<std::string>{"hook", "action", "hook", "action"}));
}

TEST_F(ButtonExtensionsTest, WhereFuncGuardsTheBackKeyEntry) {
  struct Case {
    const char* what;
    bool byBackKey;
  };
  for (const Case c : {Case{"click", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.what);
    // The second round reuses the first round's controller, so the list must be empty again when a
    // round ends.
    if (!controller) AddController();
    trace.clear();
    bool allow = false;
    // The condition reads allow through a reference, so the test can change the answer after
    // binding.
    const int32_t id = nsButtonExtensions::SetClickActionWithBackButtonAction(
        button, [this] { trace.push_back("action"); }, [&allow] { return allow; });
    ASSERT_GT(id, 0);
    EXPECT_EQ(controller->dataList().back().id, id);
    EXPECT_FALSE(controller->dataList().back().isLock);

    // While the condition is false, neither path runs the hook or the action, and the entry stays
    // for a later press.
    button->onClick.Invoke();
    host.BackKey();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Entries(), 1u);

    allow = true;
    if (c.byBackKey) host.BackKey(); else button->onClick.Invoke();
    EXPECT_EQ(trace, (std::vector<std::string>{"hook", "action"}));
    EXPECT_EQ(Entries(), 0u);
    // The entry is gone whichever path ran, so another back key adds nothing to the two words in
    // trace.
    host.BackKey();
    EXPECT_EQ(trace.size(), 2u);
    // The bound condition refers to this round's allow, so the binding is removed before that
    // variable goes out of scope.
    nsButtonExtensions::ClearAction(button);
  }
}

TEST_F(ButtonExtensionsTest, LaterClicksLeaveANewEntryWithTheSameIdAlone) {
  AddController();
  const int32_t id = nsButtonExtensions::SetClickActionWithBackButtonAction(button, [] {});
  button->onClick.Invoke();
  const int32_t other = Korvet::nsBackButtonControllerUtility::AddAction({button, [] {}});
  EXPECT_EQ(other, id);  // the counter went back, so the id is handed out again
  // This click must not remove by id again: the id now belongs to the entry just added, which
  // would vanish.
  button->onClick.Invoke();
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(ButtonExtensionsTest, AbsentButtonsAndWarnings) {
  eng::Ref<eng::ui::Button> none;
  struct Case {
    std::function<void()> call;
    const char* line;
    eng::LogType type;
  };
  const std::vector<Case> cases = {
      {[&] { nsButtonExtensions::SetInteractable(none, false); }, "[nsButtonExtensions::SetInteractable] The object was null.", eng::LogType::Log},
      {[&] { nsButtonExtensions::SetButtonImageColor(none, eng::Color::red); }, "[nsButtonExtensions::SetButtonImageColor] The object was null.", eng::LogType::Warning},
      {[&] { nsButtonExtensions::SetText(none, 3); }, "[nsButtonExtensions::SetText] The object was null.", eng::LogType::Warning},
      {[&] { nsButtonExtensions::SetClickAction(none, [] {}); }, "[nsButtonExtensions::SetClickAction] The object was null.", eng::LogType::Warning},
      {[&] { EXPECT_EQ(nsButtonExtensions::SetClickActionWithBackButtonAction(none, [] {}), -1); }, "[nsButtonExtensions::SetClickActionWithBackButtonAction] The object was null.", eng::LogType::Warning},
      {[&] { nsButtonExtensions::SetKeepPressAction(none, [] {}); }, "[nsButtonExtensions::SetKeepPressAction] The object was null.", eng::LogType::Warning},
  };
  for (const Case& c : cases) {
    // Emptied per case because the checks count lines: one message at the right severity and
    // nothing beside it. SetInteractable reports at Log, the other five at Warning.
    host.log().Clear();
    c.call();
    EXPECT_EQ(host.log().Count(c.line, c.type), 1u) << c.line;
    EXPECT_EQ(host.log().lines().size(), 1u) << c.line;
  }
  host.log().Clear();
  // On an existing button this call writes no log line and adds no listener to onClick.
  nsButtonExtensions::SetKeepPressAction(button, [this] { trace.push_back("keep"); });
  button->onClick.Invoke();
  EXPECT_TRUE(host.log().lines().empty());
  EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(ButtonExtensionsTest, TextAndInteractable) {
  // The label is a child of the button, which is where SetText finds it.
  auto& label = eng::CreateObject("Label", &button->transform(), true).AddComponent<eng::ui::Text>();
  nsButtonExtensions::SetText(button, 12);
  EXPECT_EQ(label.text(), "12");
  nsButtonExtensions::SetText(button, "OK");
  EXPECT_EQ(label.text(), "OK");
  nsButtonExtensions::SetInteractable(button, false);
  EXPECT_FALSE(button->interactable());
}

}  // namespace button_ext_test
