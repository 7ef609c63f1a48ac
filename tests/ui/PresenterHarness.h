/*
 * Turns a presenter's life into an ordered list of frame-stamped lines that tests can compare.
 * Harness builds the tree from the VM down to the controller and gives one recorder to the fixture
 * view, the controller and the presenters it makes, so their lines interleave in call order.
 * TracePresenter marks its hooks and hands its routines and state passes on to the base class, so
 * the real state machine runs underneath. A test makes or opens a presenter, advances frames and
 * then reads the trace.
 */
#pragma once
// A headless screen setting: a VM with its sound manager, a screen controller that records removals, and
// a presenter over the fixture view that writes its steps to a trace.

#include <memory>
#include <string>
#include <vector>

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "support/FixtureView.h"
#include "support/TraceRecorder.h"
#include "ui/presenter/UIContext.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/presenter/WindowHideState.h"
#include "ui/screens/UIController.h"

namespace presenter_test {

using test_support::FixtureView;
using test_support::TraceRecorder;
using Vantor::UIPresenterFlag;
using Vantor::UIPresenterState;

// These strings appear word for word in the expected traces, so changing one breaks those
// comparisons. A value outside the enumerators gives "?".
inline const char* StateName(UIPresenterState s) {
  switch (s) {
    case UIPresenterState::NOP: return "NOP";
    case UIPresenterState::INITIALIZE: return "INITIALIZE";
    case UIPresenterState::ENTER: return "ENTER";
    case UIPresenterState::SELECT: return "SELECT";
    case UIPresenterState::LEAVE: return "LEAVE";
    case UIPresenterState::END: return "END";
  }
  return "?";
}

class RecordingController : public eng::ComponentT<RecordingController, Vantor::UIController> {
 public:
  // The base version is not called: a removal is only marked and counted.
  void Remove(Vantor::IUIPresenter& presenter) override {
    if (trace) trace->Mark("Remove");
    ++removed;
  }
  // Null until the harness sets it after Init; without a recorder, removals are still counted.
  TraceRecorder* trace = nullptr;
  int removed = 0;
};

class RecordingContext : public Vantor::UIContext {
 public:
  RecordingContext(Vantor::UIController& controller, TraceRecorder& trace) : UIContext(controller), trace_(trace) {}
  void OnCreateView(Vantor::IUIPresenter&, Vantor::ViewBase* view) override {
    trace_.Mark(view ? "context OnCreateView" : "context OnCreateView(none)");
  }
  void OnClosePresenter(Vantor::IUIPresenter& presenter) override {
    // The presenter clears its context right after this call.
    trace_.Mark(presenter.uiContext() ? "context OnClosePresenter(still set)" : "context OnClosePresenter");
  }

 private:
  // Held by reference, so the recorder must outlive every presenter that still holds this context.
  TraceRecorder& trace_;
};

// Marks each state in the first pass that runs it, and every hook.
class TracePresenter : public Vantor::UIPresenter<FixtureView> {
 public:
  // A null trace gives a silent presenter, which tests use for children whose lines would clutter
  // the parent's. The listeners are added here, ahead of those a test adds later.
  TracePresenter(Vantor::IBehaviour* parent, eng::Transform* transform, TraceRecorder* trace)
      : UIPresenter(parent, transform, Vantor::UISetting{}), trace_(trace) {
    onSetupDone().AddListener([this] { Mark("onSetupDone"); });
    onClose().AddListener([this](Vantor::UIAnswerPtr answer) {
      closeAnswers.push_back(answer);
      Mark("onClose");
    });
    onKill().AddListener([this](Vantor::UIAnswerPtr answer) {
      killAnswers.push_back(answer);
      Mark("onKill");
    });
  }

  void OnUpdateState() override {
    UIPresenterState now = uiState();
    // Marked before the base pass, so a state's line comes ahead of whatever that pass causes.
    // Since last_ starts as NOP, seen_ is needed for a presenter whose first pass is in NOP to
    // leave a line at all.
    if (!seen_ || now != last_) Mark(StateName(now));
    seen_ = true;
    last_ = now;
    UIPresenter::OnUpdateState();
  }
  void OnLoaded(FixtureView&) override { Mark("OnLoaded"); }
  void OnUpdateSelect(Vantor::SubState&) override {
    // Only the first pass leaves a line, which keeps traces short; selectFrames counts them all.
    if (selectFrames == 0) Mark("OnUpdateSelect");
    ++selectFrames;
    if (closeInSelect) Close(nullptr, false);
  }
  void OnClose() override { Mark("OnClose"); }
  void OnChangeActive(bool active) override {
    Mark(active ? "OnChangeActive(true)" : "OnChangeActive(false)");
    UIPresenter::OnChangeActive(active);
  }
  eng::Task Initialize() override {
    Mark("Initialize");
    if (throwInInitialize) return Throwing();
    return UIPresenter::Initialize();
  }
  eng::Task Show() override {
    // The canvas is read before the base routine starts, so the line shows whether it was already
    // on when Show was called. A missing view or canvas reads as off.
    auto* canvas = view() ? view()->GetComponent<eng::ui::Canvas>() : nullptr;
    Mark(canvas && canvas->enabled() ? "Show routine (canvas on)" : "Show routine (canvas off)");
    return UIPresenter::Show();
  }
  eng::Task Hide() override {
    Mark("Hide routine");
    return UIPresenter::Hide();
  }
  // Leaves no line of its own; the ENTER line from the state pass marks this step.
  eng::Task Enter() override {
    if (throwInEnter) return Throwing();
    return UIPresenter::Enter();
  }

  void Mark(const std::string& what) {
    if (trace_) trace_->Mark(what);
  }

  std::vector<Vantor::UIAnswerPtr> closeAnswers;
  std::vector<Vantor::UIAnswerPtr> killAnswers;
  int selectFrames = 0;
  bool closeInSelect = false;
  bool throwInInitialize = false;
  bool throwInEnter = false;

 private:
  static eng::Task Throwing() {
    // Waiting first puts the throw in a later resumption of the routine, not in the step that
    // starts it.
    co_await eng::NextFrame{};
    throw std::runtime_error("routine failed");
  }

  TraceRecorder* trace_;
  UIPresenterState last_ = UIPresenterState::NOP;
  bool seen_ = false;
};

inline const std::string kViewPath = "test/FixtureView";

struct Harness {
  explicit Harness(test_support::FixtureViewSpec spec = {}) {
    // The client turns automatic tween start off at start-up; the engine plays queued tweens itself.
    tw::settings().autoPlay = false;
    // The spec is a by-value copy, so the caller's own spec is not given this pointer. It must be
    // set before the view is registered.
    spec.trace = &trace;
    test_support::RegisterFixtureView(kViewPath, spec);
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);  // what the VM's Setup does first
    sound = Vantor::MakeNode<Vantor::SoundManager>(*vm, &vm->transform());
    vm->soundManager = sound;
    controller = &eng::CreateObject("SingleDisplay").AddComponent<RecordingController>();
    controller->Init(*vm);
    controller->trace = &trace;
  }

  // Neither loads nor opens, so a test can set flags or a context before the first step.
  Vantor::NodeRef<TracePresenter> MakePresenter() {
    return Vantor::MakeNode<TracePresenter>(*controller, &controller->transform(), &trace);
  }
  // Loads the view and opens the screen in the same frame, as a feature's Setup does.
  Vantor::NodeRef<TracePresenter> Open(bool autoRun) {
    auto p = MakePresenter();
    p->LoadViewAsync(kViewPath);
    p->Open(autoRun);
    return p;
  }
  void Frames(int n) { host.Frames(n); }

  // Declared first, so the host exists before the other members and is destroyed after them,
  // including the node reference below.
  eng::testing::Host host;
  TraceRecorder trace;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<Vantor::SoundManager> sound;
  RecordingController* controller = nullptr;
};

}  // namespace presenter_test
