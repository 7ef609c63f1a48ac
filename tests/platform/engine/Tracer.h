/*
 * Records engine callbacks as text so that a test can compare their order with a plain list of
 * strings. Each line is the frame number, the label and the hook, as in "0 c.parent". Tracers
 * given the same trace interleave their lines in call order.
 */
#pragma once
// A behaviour that writes its hooks into a shared trace, for the engine's ordering tests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace enginetest {

struct Trace {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(std::to_string(eng::Time::frameCount()) + " " + s); }
  // Hands over the lines and leaves the trace empty, so each check sees only what happened since
  // the last one.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Tracer : public eng::ComponentT<Tracer, eng::Behaviour> {
 public:
  // Keeps only the trace's address, so the trace must outlive the component, including the hooks
  // run at shutdown.
  Tracer(Trace& trace, std::string label, int order = 0) : trace_(&trace), label_(std::move(label)) {
    executionOrder = order;
  }
  std::function<void(Tracer&)> onWake, onStart, onUpdate, onFixed, onLate, onDestroyed;
  bool traceUpdates = true;  // update, fixed step and late pass lines

 protected:
  void OnWake() override { Run("wake", onWake); }
  void OnStart() override { Run("start", onStart); }
  void OnEnabled() override { trace_->Add(label_ + ".enabled"); }
  void OnDisabled() override { trace_->Add(label_ + ".disabled"); }
  void OnFrameUpdate() override { Run("update", onUpdate, traceUpdates); }
  void OnFixedStep() override { Run("fixed", onFixed, traceUpdates); }
  void OnLatePass() override { Run("late", onLate, traceUpdates); }
  void OnDestroyed() override { Run("destroyed", onDestroyed); }
  void OnAppPause(bool paused) override { trace_->Add(label_ + (paused ? ".pause" : ".resume")); }
  void OnAppQuit() override { trace_->Add(label_ + ".quit"); }
  void OnParentChanged() override { trace_->Add(label_ + ".parent"); }

 private:
  // The line is written before the callback runs, so whatever the callback triggers appears after
  // it. With tracing off the callback still runs.
  void Run(const char* hook, const std::function<void(Tracer&)>& f, bool traced = true) {
    if (traced) trace_->Add(label_ + "." + hook);
    if (f) f(*this);
  }
  Trace* trace_;
  std::string label_;
};

}  // namespace enginetest
