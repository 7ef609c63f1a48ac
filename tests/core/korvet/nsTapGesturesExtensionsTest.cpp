/*
 * Checks how tap actions are attached to a gesture, alone or together with the back key. Callbacks
 * append a word to a shared trace, so one comparison shows both which ones ran and in what order.
 * The hook that runs before tap actions is set for the helper class as a whole, so the fixture
 * installs it before each test and takes it out afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/korvet/BackButtonController.h"
#include "core/korvet/ext/nsTapGesturesExtensions.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/testing/Host.h"

namespace tap_ext_test {

using Korvet::nsTapGesturesExtensions;
using kit::gesture::GestureEventArgs;
using kit::gesture::TapGesture;

class TapGesturesExtensionsTest : public ::testing::Test {
 public:
  TapGesturesExtensionsTest() {
    tap = &eng::CreateObject("Tap").AddComponent<TapGesture>();
    nsTapGesturesExtensions::SetPreTapGesture([this] { trace.push_back("hook"); });
  }
  // The hook captures this fixture, so leaving it installed would let a later tap call into a
  // destroyed object.
  ~TapGesturesExtensionsTest() override { nsTapGesturesExtensions::SetPreTapGesture({}); }

  // Declared first, so the host exists before the constructor body creates the gesture in it.
  eng::testing::Host host;
  TapGesture* tap = nullptr;
  std::vector<std::string> trace;
};

TEST_F(TapGesturesExtensionsTest, TapsKeepOtherSubscribers) {
  tap->tapped.AddListener([this](kit::gesture::Gesture&, const GestureEventArgs&) { trace.push_back("other"); });
  nsTapGesturesExtensions::SetTapGesture(tap, [this](TapGesture& g, const GestureEventArgs&) {
    trace.push_back(&g == tap ? "action" : "wrong gesture");
  });
  // The last argument, false, leaves out the hook for this action: "quiet 3" has no "hook" of its
  // own in front of it. The 3 is stored with the action and handed back on each tap.
  nsTapGesturesExtensions::SetTapGesture<int>(
      tap, [this](TapGesture&, const GestureEventArgs&, int v) { trace.push_back("quiet " + std::to_string(v)); }, 3,
      false);
  tap->RaiseTapped();
  EXPECT_EQ(trace, (std::vector<std::string>{"other", "hook", "action", "quiet 3"}));
}

TEST_F(TapGesturesExtensionsTest, BackKeyRaisesTheTap) {
  eng::CreateObject("BackButtonController").AddComponent<Korvet::BackButtonController>();
  host.Frame();
  // Captured by reference, so the test can change the answer between two key presses.
  bool allow = false;
  nsTapGesturesExtensions::SetTapGestureWithBackButtonAction(
      tap, [this](TapGesture&, const GestureEventArgs&) { trace.push_back("action"); }, [&allow] { return allow; });
  ASSERT_EQ(Korvet::BackButtonController::Instance()->dataList().size(), 1u);
  // While the condition says no, the press runs neither hook nor action, and the entry stays
  // registered. The second press succeeds only because of that, and it uses the entry up, leaving
  // the list empty.
  host.BackKey();
  EXPECT_TRUE(trace.empty());
  allow = true;
  host.BackKey();
  EXPECT_EQ(trace, (std::vector<std::string>{"hook", "action"}));
  EXPECT_TRUE(Korvet::BackButtonController::Instance()->dataList().empty());
}

TEST_F(TapGesturesExtensionsTest, AbsentGestureWarns) {
  eng::Ref<TapGesture> none;
  // The actions are empty as well; with no gesture the call ends in a warning. The two helpers log
  // different texts, each expected exactly once.
  nsTapGesturesExtensions::SetTapGesture(none, {});
  nsTapGesturesExtensions::SetTapGestureWithBackButtonAction(none, {}, {});
  EXPECT_EQ(host.log().Count("[nsTapGesturesExtensions::SetTapAction] The object was null.", eng::LogType::Warning), 1u);
  EXPECT_EQ(host.log().Count("[SetTapGestureWithBackButtonAction::SetTapAction] The object was null.",
                             eng::LogType::Warning),
            1u);
}

}  // namespace tap_ext_test
