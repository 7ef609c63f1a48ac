/*
 * Checks that a toast or dialog run as a sub-state holds up the screen that owns it, and what
 * remains when it ends, is cut off or is refused. Owner runs a callback in one of its interactive
 * frames, and there the test makes a sub-state and starts it. OwnerWorld loads that owner and
 * counts presenters by type. The tests then step frames and follow the sub-state and its screen
 * through NodeRefs, which turn false once the node is gone, and the owner through its count of
 * interactive frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/LogCapture.h"
#include "support/FixtureView.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using dialog_test::DialogWorld;
using Vantor::NodeRef;
using Vantor::UIType;

// A screen that counts its interactive frames and starts what a test hands it in its next one.
class Owner : public Vantor::UIPresenter<Vantor::ViewBase> {
 public:
  using UIPresenter::UIPresenter;
  // The count goes up before the callback runs, so the frame that starts a sub-state is included.
  // The callback is moved out and cleared first, so it runs once and may itself set start for a
  // later frame.
  void OnUpdateSelect(Vantor::SubState&) override {
    ++selects;
    if (start) {
      auto s = std::move(start);
      start = nullptr;
      s(*this);
    }
  }
  int selects = 0;
  std::function<void(Owner&)> start;
};

struct OwnerWorld : DialogWorld {
  // The base has already built the controller. The view and the presenter type are registered
  // before Create and LoadViewAsync ask for them. Loading is not finished when this returns, so a
  // test that needs an interactive owner calls UntilSelect first.
  OwnerWorld() {
    test_support::FixtureViewSpec spec;
    spec.withAnimation = false;
    test_support::RegisterFixtureView("test/OwnerView", spec);
    Vantor::UIPresenterFactory::Register<Owner>(UIType::Home_Top);
    owner = dynamic_cast<Owner*>(controller->Create(UIType::Home_Top));
    owner->LoadViewAsync("test/OwnerView");
    owner->Open(false);
  }
  ~OwnerWorld() { Vantor::UIPresenterFactory::Unregister(UIType::Home_Top); }

  int Count(UIType type) const {
    int n = 0;
    for (const auto& entry : controller->presenters())
      if (entry && entry->uiType() == type) ++n;
    return n;
  }

  Owner* owner = nullptr;
};

TEST(ToastSubState, OwnerWaitsUntilTheToastScreenIsGone) {
  OwnerWorld w;
  ASSERT_TRUE(w.UntilSelect(*w.owner));
  NodeRef<Vantor::UISubState::Toast> sub;
  std::vector<std::string> order;
  // The listener captures sub by reference while it is still empty; the start callback below fills
  // it before the toast can close.
  auto data = Vantor::ToastData::Build(Vantor::ToastType::CommonSuccess, "t", "")->CloseListener([&](Vantor::UIAnswerPtr a) {
    Vantor::ToastPresenter* toast = sub->presenter();
    order.push_back(std::string("listener ") + (toast && !toast->IsClosing() ? "before closing" : "late"));
    order.push_back(a == Vantor::UIAnswer::closeOneSelf ? "default answer" : "other answer");
  });
  w.owner->start = [&](Owner& o) {
    sub = data->SubState(o);
    o.StartSubState(sub);
  };
  eng::testing::LogCapture log;
  ASSERT_TRUE(w.host.RunUntil([&] { return sub && sub->presenter(); }, 5));
  // While the sub-state runs the owner gets no interactive frames, so the first rise above this
  // number marks the moment it resumes.
  const int selectsAtStart = w.owner->selects;
  NodeRef<Vantor::IBehaviour> toast(&sub->presenter()->node());
  int toastGoneFrame = -1;
  // Stops at the owner's first new interactive frame; the limit of 200 ends the loop if it never
  // resumes.
  for (int frame = 0; frame < 200 && w.owner->selects == selectsAtStart; ++frame) {
    w.host.Frame();
    if (!toast && toastGoneFrame < 0) toastGoneFrame = frame;
    // As long as the toast's node exists, the sub-state has to be alive too.
    if (toast) {
      EXPECT_FALSE(sub.killed()) << frame;
    }
  }
  ASSERT_GE(toastGoneFrame, 0);
  // Fails both when the owner never resumed and when it got more than one interactive frame in a
  // single step.
  EXPECT_EQ(w.owner->selects, selectsAtStart + 1);
  EXPECT_EQ(order, (std::vector<std::string>{"listener before closing", "default answer"}));
  EXPECT_EQ(log.Count("UIToastSubState"), 1u);
  EXPECT_TRUE(!sub);
}

TEST(DialogSubState, AnswerIsKeptAndTheDialogGoesAtOnce) {
  OwnerWorld w;
  ASSERT_TRUE(w.UntilSelect(*w.owner));
  NodeRef<Vantor::UISubState::Dialog> sub;
  w.owner->start = [&](Owner& o) {
    sub = Vantor::UISubState::Dialog::Make(o, Vantor::SystemDialogViewModel::BuildMulti("T", "M", "a", "b", "c"));
    o.StartSubState(sub);
  };
  // The presenter exists before its view does, and the press below goes through the view, so both
  // are awaited.
  ASSERT_TRUE(w.host.RunUntil([&] { return sub && sub->presenter() && sub->presenter()->view(); }, 10));
  Vantor::SystemDialogPresenter* dialog = sub->presenter();
  EXPECT_EQ(w.Count(UIType::SystemDialog), 1);
  ASSERT_TRUE(w.UntilSelect(*dialog));
  NodeRef<Vantor::IBehaviour> dialogNode(&dialog->node());
  eng::testing::LogCapture log;
  dialog->view()->OnPressSelect02();
  ASSERT_NE(sub->answer(), nullptr);
  EXPECT_EQ(sub->answer()->answerType, Vantor::UIAnswer::SystemDialog::AnswerType::Select02);
  EXPECT_TRUE(log.Contains("Complete:UIDialogSubState Select02"));
  const auto answer = sub->answer();
  // Two frames are far fewer than the closing animation takes; SystemDialogTest.cpp allows it up
  // to 90.
  w.host.Frames(2);
  EXPECT_TRUE(!sub);
  // Ending the sub-state cut the closing animation short.
  EXPECT_TRUE(!dialogNode);
  EXPECT_GE(w.owner->selects, 1);
}

TEST(DialogSubState, OwnerClosedWhileShownRemovesTheDialogWithoutAnAnswer) {
  OwnerWorld w;
  ASSERT_TRUE(w.UntilSelect(*w.owner));
  NodeRef<Vantor::UISubState::Dialog> sub;
  w.owner->start = [&](Owner& o) {
    sub = Vantor::UISubState::Dialog::Make(o, Vantor::SystemDialogViewModel::BuildYesNo("T", "M"));
    o.StartSubState(sub);
  };
  ASSERT_TRUE(w.host.RunUntil([&] { return sub && sub->presenter() && sub->presenter()->view(); }, 10));
  NodeRef<Vantor::IBehaviour> dialogNode(&sub->presenter()->node());
  Vantor::SystemDialogPresenter* dialog = sub->presenter();
  eng::testing::LogCapture log;
  // The null first argument closes the owner without an answer, and the dialog must not make one
  // up.
  w.owner->Close(nullptr, false);
  EXPECT_TRUE(dialog->killed() || !dialogNode);
  EXPECT_EQ(w.Count(UIType::SystemDialog), 0);
  EXPECT_FALSE(log.Contains("Complete:UIDialogSubState"));
  // The sub-state may be gone by now or not; if it is still there, it must hold no answer.
  if (sub) {
    EXPECT_EQ(sub->answer(), nullptr);
  }
}

TEST(MessageSubStates, ASecondSubStateIsRefusedAndShowsNothing) {
  OwnerWorld w;
  ASSERT_TRUE(w.UntilSelect(*w.owner));
  NodeRef<Vantor::UISubState::Toast> first;
  NodeRef<Vantor::UISubState::Dialog> second;
  // Both are offered in the same interactive frame. The toast takes the owner, so the dialog is
  // refused before it has created a screen.
  w.owner->start = [&](Owner& o) {
    first = Vantor::ToastData::Build(Vantor::ToastType::CommonSuccess, "t", "")->SubState(o);
    o.StartSubState(first);
    second = Vantor::UISubState::Dialog::Make(o, Vantor::SystemDialogViewModel::Build("T", "M"));
    o.StartSubState(second);
  };
  w.host.Frames(3);
  EXPECT_TRUE(!second || second.killed());
  EXPECT_EQ(w.Count(UIType::SystemDialog), 0);
  EXPECT_EQ(w.Count(UIType::Toast), 1);
}

TEST(MessageSubStates, OfferedOutsideSelectCreatesNoScreen) {
  OwnerWorld w;  // still loading
  // Making the sub-state creates no screen by itself. No frame has been stepped yet, so the owner
  // is not interactive, and the refused sub-state is gone a few frames later.
  auto sub = Vantor::ToastData::Build(Vantor::ToastType::CommonSuccess, "t", "")->SubState(*w.owner);
  w.owner->StartSubState(sub);
  w.host.Frames(3);
  EXPECT_TRUE(!sub);
  EXPECT_EQ(w.Count(UIType::Toast), 0);
}

}  // namespace
