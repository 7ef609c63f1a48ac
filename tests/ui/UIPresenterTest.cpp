/*
 * Pins down what a presenter does from load to destruction: the order and timing of its states,
 * closing and answers, sub-states, activation, hiding and the view's arrival. Many cases compare
 * trace lines of the form "frame:event", where Start sets the frame count to zero and Take
 * discards the lines gathered so far. Others read flags and counters directly, or poll a node
 * reference, which turns false once the node is destroyed. With the default fixture view an opened
 * screen reaches SELECT in frame 5, which is why so many cases begin by pumping five frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/LogCapture.h"
#include "ui/PresenterHarness.h"
#include "ui/presenter/BackKeyObserver.h"
#include "ui/presenter/UIAnswer.h"

namespace presenter_test {
namespace {

using Vantor::UIAnswer;
using Lines = std::vector<std::string>;

// A plain node offered as a sub-state.
class PlainSubState : public Vantor::NUIBehaviour {
 public:
  // Has no transform; the tests only look at whether it is killed and whether the presenter still
  // holds it.
  PlainSubState(Vantor::IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}
};

// The fixture view's open and close animations last 2 frames each; loads take 1 frame unless a case
// delays them. `act` runs after the frame given as `actAfter` (0: before the first frame).
struct TraceCase {
  const char* name;
  bool autoRun;
  int loadFrames;
  int actAfter;
  std::function<void(TracePresenter&)> act;
  Lines expected;
  // False for a screen that is left open, which skips the checks that the node and its view are
  // gone.
  bool ends = true;
};

TEST(UIPresenterTrace, FramesPerStep) {
  auto closeNothing = [](TracePresenter& p) { p.Close(nullptr, false); };
  const TraceCase cases[] = {
      // The load lands in frame 1's pump, before the tree walk: INITIALIZE's routine ends in its first
      // step, so OnLoaded and ENTER follow in the same frame. The open animation runs in frames 1-3; the
      // routine sees it ended in frame 4 (the runner steps after the tree walk), so SELECT comes in frame 5.
      // SELECT was entered from the routine's end, outside the walk, so its loop pass runs in the same frame.
      {"Open(false)", false, 1, 0, nullptr,
       {"1:view Initialize", "1:INITIALIZE", "1:Initialize", "1:OnLoaded", "1:ENTER", "3:in done", "5:SELECT",
        "5:onSetupDone", "5:OnUpdateSelect"},
       false},
      // AutoRun closes at the first SELECT frame with closeOneSelf; LEAVE starts in that frame.
      {"Open(true)", true, 1, 0, nullptr,
       {"1:view Initialize", "1:INITIALIZE", "1:Initialize", "1:OnLoaded", "1:ENTER", "3:in done", "5:SELECT",
        "5:onSetupDone", "5:onClose", "5:Remove", "5:LEAVE", "5:OnClose", "7:out done", "9:END", "9:onKill"}},
      // A close during the enter routine lets it finish; SELECT (set-up done) and LEAVE share frame 5.
      {"close during ENTER", false, 1, 2, closeNothing,
       {"1:view Initialize", "1:INITIALIZE", "1:Initialize", "1:OnLoaded", "1:ENTER", "2:onClose", "2:Remove",
        "3:in done", "5:SELECT", "5:onSetupDone", "5:LEAVE", "5:OnClose", "7:out done", "9:END", "9:onKill"}},
      // A close before the view arrives: LEAVE without a view takes one frame, and the late view is never
      // instantiated.
      {"close before the load", false, 4, 1, closeNothing,
       {"1:INITIALIZE", "1:Initialize", "1:onClose", "1:Remove", "2:LEAVE", "2:OnClose", "4:END", "4:onKill"}},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    // Must come before Open, which requests the load.
    h.host.DelayLoads(c.loadFrames);
    h.trace.Start();
    auto p = h.Open(c.autoRun);
    if (c.act && c.actAfter == 0) c.act(*p);
    // Twelve frames run past the last expected line, at frame 9, so a late or repeated event would
    // show up as an extra line.
    for (int frame = 1; frame <= 12; ++frame) {
      h.host.Frame();
      // Runs after the frame's pump, so its lines carry the number of the frame just finished:
      // acting after frame 2 gives "2:onClose". The reference is tested because the node may
      // already be destroyed.
      if (c.act && c.actAfter == frame && p) c.act(*p);
    }
    EXPECT_EQ(h.trace.lines(), c.expected);
    if (!c.ends) continue;
    EXPECT_FALSE(p) << "the node is destroyed once it has ended";
    EXPECT_EQ(h.controller->transform().childCount(), 0) << "the view goes with its presenter";
  }
}

// Once open, one select pass runs per frame: three frames add exactly three. Set-up is reported
// once, however long the screen stays in SELECT.
TEST(UIPresenterTrace, SelectRunsEveryFrameUntilClosed) {
  Harness h;
  auto p = h.Open(false);
  h.Frames(5);
  ASSERT_EQ(p->uiState(), UIPresenterState::SELECT);
  EXPECT_TRUE(p->IsOpened());
  int before = p->selectFrames;
  h.Frames(3);
  EXPECT_EQ(p->selectFrames, before + 3);
  int setupDone = 0;
  for (const auto& l : h.trace.lines()) setupDone += l.find("onSetupDone") != std::string::npos;
  EXPECT_EQ(setupDone, 1);
}

// The flags have to be set before the first frame, as both routines would otherwise start in it.
// With them SELECT comes in frame 1 instead of 5, and the trace has no "Initialize" line for the
// presenter's routine, though the INITIALIZE state is still passed.
TEST(UIPresenterTrace, HaltFlagsSkipTheirRoutines) {
  Harness h;
  auto p = h.MakePresenter();
  p->AddUIFlag(UIPresenterFlag::HaltInitialize);
  p->AddUIFlag(UIPresenterFlag::HaltEnter);
  p->LoadViewAsync(kViewPath);
  p->Open(false);
  h.trace.Start();
  h.Frames(1);
  // Loaded in frame 1: OnLoaded, ENTER and SELECT in the same frame, with no open animation.
  EXPECT_EQ(h.trace.lines(), (Lines{"1:view Initialize", "1:INITIALIZE", "1:OnLoaded", "1:ENTER", "1:SELECT",
                                    "1:onSetupDone", "1:OnUpdateSelect"}));
  // The view's own opened mark is separate from the presenter's state: the presenter is in SELECT,
  // but the view never ran its open routine.
  EXPECT_FALSE(p->view()->IsOpened());
}

TEST(UIPresenterRoutine, AThrowingRoutineIsOneExceptionLineAndTheScreenGoesOn) {
  for (bool inEnter : {false, true}) {
    SCOPED_TRACE(inEnter ? "Enter" : "Initialize");
    Harness h;
    auto p = h.MakePresenter();
    (inEnter ? p->throwInEnter : p->throwInInitialize) = true;
    p->LoadViewAsync(kViewPath);
    p->Open(false);
    // Reaching SELECT shows that a routine's exit step still runs after it throws; otherwise the
    // screen would hang in the state that started it.
    ASSERT_TRUE(h.host.RunUntil([&] { return p->uiState() == UIPresenterState::SELECT; }, 20));
    EXPECT_EQ(h.host.log().Count("", eng::LogType::Exception), 1u);
    EXPECT_TRUE(h.host.log().Contains("routine failed", eng::LogType::Exception));
    p->Close(nullptr, false);
    EXPECT_TRUE(h.host.RunUntil([&] { return !p; }, 20));
    // Counts the END line and the onKill line together. Exactly 2 rules out a missing one as well
    // as a repeated one, given that both belong to a single close.
    int ends = 0;
    for (const auto& line : h.trace.lines())
      ends += line.ends_with(":END") || line.ends_with(":onKill");
    EXPECT_EQ(ends, 2) << "END is entered and onKill raised";
  }
}

// Only the latest routine may run its exit callback. Starting B discards A's exit, and a state set
// while C runs discards C's. Each routine waits 5 frames, so pumping 8 leaves time for an exit
// that was wrongly kept.
TEST(UIPresenterRoutine, ANewRoutineOrAStateChangeDropsTheOldOnesExit) {
  Harness h;
  auto p = h.MakePresenter();
  int exitsA = 0, exitsB = 0, exitsC = 0;
  auto longRoutine = []() -> eng::Task {
    for (int i = 0; i < 5; ++i) co_await eng::NextFrame{};
  };
  p->StartCoroutine(longRoutine, [&] { ++exitsA; });
  p->StartCoroutine(longRoutine, [&] { ++exitsB; });
  h.Frames(8);
  EXPECT_EQ(exitsA, 0);
  EXPECT_EQ(exitsB, 1);
  p->StartCoroutine(longRoutine, [&] { ++exitsC; });
  // The presenter was never opened and is already in NOP, so setting the same state again is
  // enough to drop the pending exit.
  p->SetUiState(UIPresenterState::NOP);
  h.Frames(8);
  EXPECT_EQ(exitsC, 0);
}

TEST(UIPresenterClose, AnswersReachOnCloseAndOnKill) {
  struct Case {
    const char* name;
    std::function<void(TracePresenter&)> close;
    // How many times onClose is expected. The two flags below choose the answer expected at
    // onKill; with both false it is the dialog itself.
    size_t closeEvents;
    bool killAnswerIsCloseOneSelf;
    bool killAnswerIsNone;
  };
  // One shared object for the table and the check, because answers are compared by pointer and not
  // by content.
  auto dialog = std::make_shared<UIAnswer::SystemDialog>();
  const Case cases[] = {
      {"Close(nothing, false)", [](TracePresenter& p) { p.Close(nullptr, false); }, 1, true, false},
      {"Close(nothing, true)", [](TracePresenter& p) { p.Close(nullptr, true); }, 1, true, false},
      {"Close(true) without an answer", [](TracePresenter& p) { p.Close(true); }, 0, false, true},
      {"Close(answer, false)", [dialog](TracePresenter& p) { p.Close(dialog, false); }, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    auto p = h.Open(false);
    h.Frames(5);
    TracePresenter* raw = p.get();
    // Points into the presenter, so it may be read only before the frames that destroy the node.
    // Even a forced close leaves the node in place until the next frame.
    auto closeAnswers = &raw->closeAnswers;
    // Kept outside the presenter, whose own killAnswers list is gone by the time the result is
    // checked.
    std::vector<Vantor::UIAnswerPtr> killAnswers;
    raw->onKill().AddListener([&](Vantor::UIAnswerPtr a) { killAnswers.push_back(a); });
    std::vector<Vantor::UIAnswerPtr> seenClose;
    raw->onClose().AddListener([&](Vantor::UIAnswerPtr a) { seenClose.push_back(a); });
    c.close(*raw);
    EXPECT_EQ(closeAnswers->size(), c.closeEvents);
    EXPECT_TRUE(h.host.RunUntil([&] { return !p; }, 20));
    ASSERT_EQ(killAnswers.size(), 1u);
    // A null answer passed with Close(nullptr, ...) arrives as the shared closeOneSelf record,
    // while Close(true) raises no onClose and hands null to onKill.
    Vantor::UIAnswerPtr expected = dialog;
    if (c.killAnswerIsCloseOneSelf) expected = UIAnswer::closeOneSelf;
    if (c.killAnswerIsNone) expected = nullptr;
    EXPECT_EQ(killAnswers[0], expected);
    for (const auto& a : seenClose) EXPECT_EQ(a, killAnswers[0]);
  }
}

// All three events carry frame 0, so they are raised inside the Close call itself. There is no
// LEAVE, OnClose hook or closing animation, and the node is gone after one more frame.
TEST(UIPresenterClose, ForceKillsAtOnceWithoutLeave) {
  Harness h;
  auto p = h.Open(false);
  h.Frames(5);
  h.trace.Start();
  // Drops the lines from opening the screen, so the comparison sees only what the close causes.
  h.trace.Take();
  p->Close(nullptr, true);
  EXPECT_TRUE(p->IsClosing());
  h.Frames(1);
  EXPECT_FALSE(p);
  EXPECT_EQ(h.trace.lines(), (Lines{"0:onClose", "0:Remove", "0:onKill"}));
}

TEST(UIPresenterClose, ChildrenFirstContextToldAndClearedSubStateKilled) {
  Harness h;
  auto parent = h.Open(false);
  // Its parent node is the presenter, not the controller, though it sits under the controller's
  // transform. The null trace silences its own hooks, so only the listener added below writes for
  // it.
  auto child = Vantor::MakeNode<TracePresenter>(*parent, &h.controller->transform(), nullptr);
  child->onClose().AddListener([&](Vantor::UIAnswerPtr) { h.trace.Mark("child onClose"); });
  parent->SetUiContext(std::make_shared<RecordingContext>(*h.controller, h.trace));
  h.Frames(5);
  ASSERT_EQ(parent->uiState(), UIPresenterState::SELECT);
  auto sub = Vantor::MakeNode<PlainSubState>(*parent);
  parent->StartSubState(*sub);
  h.trace.Start();
  h.trace.Take();
  child->SetUiAnswer(UIAnswer::closeOneSelf);
  parent->Close(nullptr, false);
  // The order matters: the child closes before its parent's onClose, and the context is told while
  // the presenter still refers to it. The check after this one shows the reference cleared by the
  // time Close returns.
  EXPECT_EQ(h.trace.lines(), (Lines{"0:child onClose", "0:onClose", "0:Remove", "0:context OnClosePresenter(still set)"}))
      << "the child is not under the controller, so only the parent leaves its stack";
  EXPECT_EQ(parent->uiContext(), nullptr);
  EXPECT_TRUE(sub->IsKilled());
  EXPECT_FALSE(parent->uiSubState());

  h.trace.Take();
  parent->Close(nullptr, false);  // again: nothing is raised twice
  EXPECT_TRUE(h.trace.lines().empty());
}

// An ordinary close raises onClose but does not move a screen out of NOP, so five frames later it
// is still alive. Only the forced close ends it.
TEST(UIPresenterClose, AScreenNeverOpenedStaysUntilForced) {
  Harness h;
  auto p = h.MakePresenter();
  p->Close(nullptr, false);
  h.Frames(5);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->uiState(), UIPresenterState::NOP);
  EXPECT_EQ(p->closeAnswers.size(), 1u);
  p->Close(true);
  h.Frames(1);
  EXPECT_FALSE(p);
}

TEST(UIPresenterSubState, AcceptedOnlyInSelectWithNoneRunning) {
  Harness h;
  auto p = h.Open(false);
  // One frame loads the view and reaches ENTER; the open animation keeps the presenter there until
  // frame 5.
  h.Frames(1);
  ASSERT_EQ(p->uiState(), UIPresenterState::ENTER);
  auto early = Vantor::MakeNode<PlainSubState>(*p);
  p->StartSubState(*early);
  // A refused sub-state is killed by the presenter, so whoever offers one must not count on it
  // surviving the call.
  EXPECT_TRUE(early->IsKilled()) << "offered in ENTER";
  EXPECT_FALSE(p->uiSubState());

  h.Frames(4);
  ASSERT_EQ(p->uiState(), UIPresenterState::SELECT);
  auto first = Vantor::MakeNode<PlainSubState>(*p);
  auto second = Vantor::MakeNode<PlainSubState>(*p);
  p->StartSubState(*first);
  p->StartSubState(*second);
  EXPECT_FALSE(first->IsKilled());
  EXPECT_TRUE(second->IsKilled()) << "another one runs";

  // The running sub-state holds back the select passes, so the count stays put for three frames.
  // It grows again only after the sub-state is killed and the presenter has let go of it.
  int before = p->selectFrames;
  h.Frames(3);
  EXPECT_EQ(p->selectFrames, before) << "SELECT waits while the sub-state runs";
  first->Kill();
  h.Frames(2);
  EXPECT_GT(p->selectFrames, before);
  EXPECT_FALSE(p->uiSubState());
}

// Offers a sub-state (as a toast does) in the frame SELECT begins, before SELECT's first pass.
class EarlySubStatePresenter : public TracePresenter {
 public:
  using TracePresenter::TracePresenter;
  // The offer is made ahead of the base pass. The state is already SELECT, so it is accepted, and
  // SELECT's very first pass finds a sub-state running.
  void OnUpdateState() override {
    if (uiState() == UIPresenterState::SELECT && !sub) {
      sub = Vantor::MakeNode<PlainSubState>(*this);
      StartSubState(*sub);
    }
    TracePresenter::OnUpdateState();
  }
  Vantor::NodeRef<PlainSubState> sub;
};

TEST(UIPresenterSubState, OneOfferedBeforeTheFirstSelectPassStillLeadsToSetUp) {
  Harness h;
  auto p = Vantor::MakeNode<EarlySubStatePresenter>(*h.controller, &h.controller->transform(), &h.trace);
  p->LoadViewAsync(kViewPath);
  p->Open(false);
  // SELECT begins in frame 5, so the sixth frame gives a further pass in which set-up could
  // wrongly happen.
  h.Frames(6);
  ASSERT_TRUE(p->sub);
  EXPECT_FALSE(p->sub->IsKilled());
  EXPECT_EQ(p->selectFrames, 0);
  // Set-up belongs to the first select pass that is free to run, not to entering SELECT. If it
  // were tied to entry alone, a sub-state offered this early could make the screen miss it.
  EXPECT_FALSE(p->HasUIFlag(UIPresenterFlag::SetupDone)) << "set-up waits for the sub-state";
  p->sub->Kill();
  h.Frames(2);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->HasUIFlag(UIPresenterFlag::SetupDone));
  EXPECT_GT(p->selectFrames, 0) << "select runs once the sub-state has ended";
  ASSERT_NE(p->selectState(), nullptr);
}

TEST(UIPresenterActive, SetActiveBeforeSetupWaitsForTheFirstSelectFrame) {
  Harness h;
  auto p = h.Open(false);
  // Called before any frame has run, so there is no view yet and the request has to be remembered.
  p->SetActive(false);
  h.trace.Start();
  h.Frames(4);
  EXPECT_FALSE(h.trace.Has("4:OnChangeActive(false)"));
  ASSERT_NE(p->view(), nullptr);
  EXPECT_TRUE(p->view()->BaseCanvasGroup()->interactable) << "nothing changes before set-up";
  h.Frames(1);
  // The first SELECT pass applies it instead of OnUpdateSelect; the loop pass of that frame then selects.
  const Lines& lines = h.trace.lines();
  // Takes the last four lines only, since the trace also holds the loading and opening steps.
  Lines tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (Lines{"5:SELECT", "5:onSetupDone", "5:OnChangeActive(false)", "5:OnUpdateSelect"}));
  EXPECT_FALSE(p->view()->BaseCanvasGroup()->interactable);
}

// Deactivating a plain screen turns off both touches and its back key observer; with TopPriority
// both stay on. Activating again must leave both on in either case.
TEST(UIPresenterActive, TopPriorityKeepsTheViewInteractiveWhenDeactivated) {
  for (bool top : {false, true}) {
    SCOPED_TRACE(top ? "TopPriority" : "plain");
    Harness h;
    auto p = h.Open(false);
    if (top) p->AddUIFlag(UIPresenterFlag::TopPriority);
    h.Frames(5);
    ASSERT_TRUE(p->HasUIFlag(UIPresenterFlag::SetupDone));
    // Added after set-up, so the result also covers an observer that was not there when the view
    // loaded.
    auto* observer = &p->view()->sceneObject().AddComponent<Vantor::BackKeyObserver>();
    p->SetActive(false);
    EXPECT_EQ(p->view()->BaseCanvasGroup()->interactable, top);
    EXPECT_EQ(observer->active(), top);
    p->SetActive(true);
    EXPECT_TRUE(p->view()->BaseCanvasGroup()->interactable);
    EXPECT_TRUE(observer->active());
  }
}

// No frame is pumped: the calls reach the child at once. The child is not set up yet, so
// deactivation is stored as ReserveChangeActive and not applied as ChangeActive, while hiding sets
// its flag and creates its hide state straight away.
TEST(UIPresenterActive, SetActiveAndSetHideReachChildPresenters) {
  Harness h;
  auto parent = h.Open(false);
  auto child = Vantor::MakeNode<TracePresenter>(*parent, &h.controller->transform(), nullptr);
  parent->SetActive(false);
  EXPECT_FALSE(child->HasUIFlag(UIPresenterFlag::ChangeActive));
  EXPECT_TRUE(child->HasUIFlag(UIPresenterFlag::ReserveChangeActive));
  parent->SetHide(true);
  EXPECT_TRUE(child->HasUIFlag(UIPresenterFlag::Hide));
  EXPECT_TRUE(child->windowHideState());
}

struct HideFixture {
  Harness h;
  Vantor::NodeRef<TracePresenter> p;
  eng::Ref<eng::ui::Canvas> canvas;
  std::vector<std::string> canvasTrace;  // "frame:on" / "frame:off" on each change

  // Leaves the screen in SELECT with an empty trace counted from zero, so frame numbers in the
  // hide tests start at the first SetHide.
  HideFixture() : h(Spec()) {
    p = h.Open(false);
    h.Frames(5);
    canvas = p->view()->GetComponent<eng::ui::Canvas>();
    h.trace.Start();
    h.trace.Take();
  }
  // Static because it is called while the first member is being built. The lengths show in the
  // trace: hiding starts in frame 1 and is done in 4, showing starts in 6 and is done in 8.
  static test_support::FixtureViewSpec Spec() {
    test_support::FixtureViewSpec spec;
    spec.hideFrames = 3;
    spec.showFrames = 2;
    return spec;
  }
  // Compares the canvas before and after each whole frame, so being switched off and on again
  // within one frame leaves no entry. Tests must advance through this method, not the harness's,
  // for changes to be recorded.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      bool before = canvas && canvas->enabled();
      h.host.Frame();
      if (canvas && canvas->enabled() != before)
        canvasTrace.push_back(std::to_string(h.trace.Frame()) + (canvas->enabled() ? ":on" : ":off"));
    }
  }
};

TEST(UIPresenterHide, HiddenAndShownBeforeTheHideRoutineEnds) {
  HideFixture f;
  f.p->SetHide(true);
  f.Frames(1);
  // Comes while the hide routine is still waiting for its animation; it changes what happens
  // afterwards but does not cut that routine short.
  f.p->SetHide(false);
  f.Frames(12);
  // The hide routine runs to its end (its animation ends in frame 4, the routine sees that in frame 5),
  // then in frame 6 Disable turns the canvas off and, with the screen no longer hidden, Show turns it on
  // again and plays the show routine before the state ends.
  EXPECT_EQ(f.h.trace.lines(), (Lines{"1:Hide routine", "4:hide done", "6:Show routine (canvas on)", "8:show done"}));
  EXPECT_TRUE(f.canvas->enabled());
  EXPECT_FALSE(f.p->windowHideState()) << "the hide state has ended and been forgotten";
  EXPECT_EQ(f.p->uiState(), UIPresenterState::SELECT);
}

// The danger is the closing path: LEAVE must not bring a hidden screen back into sight. The canvas
// is sampled after each frame until the screen is gone, and no show routine may appear in the
// trace.
TEST(UIPresenterHide, AHiddenScreenThatClosesKeepsItsCanvasOff) {
  HideFixture f;
  f.p->SetHide(true);
  f.Frames(6);
  ASSERT_EQ(f.canvasTrace, (Lines{"6:off"}));
  auto* group = f.p->view()->BaseCanvasGroup();
  EXPECT_EQ(group->alpha, 0.0f);
  f.p->Close(nullptr, false);
  std::vector<bool> canvasDuringLeave;
  for (int i = 0; i < 12 && f.p; ++i) {
    f.Frames(1);
    // Both references are tested because the frame just run may have destroyed the presenter and
    // its view.
    if (f.p && f.canvas) canvasDuringLeave.push_back(f.canvas->enabled());
  }
  EXPECT_FALSE(f.p) << "the screen still ends";
  EXPECT_EQ(f.canvasTrace, (Lines{"6:off"}));
  for (const auto& line : f.h.trace.lines()) EXPECT_EQ(line.find("Show routine"), std::string::npos) << line;
  for (bool on : canvasDuringLeave) EXPECT_FALSE(on);
}

// Open is never called, so the view arrives while the state stays NOP. The context hears of the
// view before the view initializes, and both happen before the presenter's first state pass in
// that frame.
TEST(UIPresenterView, LoadHooksRunInOrderAndTheViewJoinsTheTree) {
  Harness h;
  auto p = h.MakePresenter();
  p->SetUiContext(std::make_shared<RecordingContext>(*h.controller, h.trace));
  p->LoadViewAsync(kViewPath);
  h.trace.Start();
  EXPECT_FALSE(p->IsLoadingDone());
  h.Frames(1);
  EXPECT_EQ(h.trace.lines(), (Lines{"1:context OnCreateView", "1:view Initialize", "1:NOP"}));
  ASSERT_NE(p->view(), nullptr);
  // The cast gives both sides the same base pointer type, so the comparison is of the same node.
  EXPECT_EQ(p->view()->parent(), static_cast<Vantor::IBehaviour*>(p.get()));
  EXPECT_EQ(p->view()->vm(), h.vm);
  EXPECT_EQ(p->view()->transform().parent(), &h.controller->transform());
  EXPECT_FALSE(p->IsOpened()) << "not set up yet";
}

TEST(UIPresenterView, AttributeElementsShowWhileNoScreenStandsInFront) {
  test_support::FixtureViewSpec spec;
  // Must be set before the harness is built, because its constructor registers the view from this
  // spec.
  spec.withAttr = true;
  Harness h(spec);
  auto p = h.Open(false);
  h.Frames(1);
  ASSERT_NE(p->view(), nullptr);
  ASSERT_EQ(p->view()->attrs().size(), 1u);
  Vantor::UIAttr* attr = p->view()->attrs()[0].get();
  ASSERT_NE(attr, nullptr);
  // The attribute must hang under the loaded view itself; a reference still pointing into the
  // registered source would have another parent.
  EXPECT_EQ(&attr->transform().parent()->sceneObject(), &p->view()->sceneObject()) << "the copy's own element";
  EXPECT_TRUE(attr->sceneObject().activeSelf());
}

// The first check shows that two enumerators share one value, so a switch cannot tell them apart.
// closeOneSelf is held through a base pointer, so its real type is confirmed with a dynamic cast.
TEST(UIAnswerRecords, OkIsSelect01AndCloseOneSelfIsShared) {
  UIAnswer::SystemDialog ok, first;
  ok.answerType = UIAnswer::SystemDialog::AnswerType::OK;
  first.answerType = UIAnswer::SystemDialog::AnswerType::Select01;
  EXPECT_EQ(ok.answerType, first.answerType);
  EXPECT_NE(UIAnswer::closeOneSelf, nullptr);
  EXPECT_NE(dynamic_cast<UIAnswer::CloseOneSelf*>(UIAnswer::closeOneSelf.get()), nullptr);
  UIAnswer::FirstPurchaseDone fresh;
  EXPECT_FALSE(fresh.received);
  EXPECT_FALSE(fresh.allFinished);
}

}  // namespace
}  // namespace presenter_test
