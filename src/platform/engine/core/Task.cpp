/*
 * Runs coroutine tasks that pause on frames, time, predicates, async operations or child tasks.
 * Each co_await goes through an await_transform overload, which fills the promise's single
 * WaitState; Task::Tick then tests that state for the given phase and resumes the coroutine when
 * it is ready. TaskRunner keeps its tasks in shared slots, which CoroutineHandle refers to weakly,
 * and logs exceptions that escape a task. Stopping or destroying a runner from inside one of its
 * own tasks is handled by flags and by holding its state alive.
 */
#include "platform/engine/core/Task.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace eng {

// ---- AsyncOperation

AsyncOperation::AsyncOperation() = default;
AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  // On a finished operation the callback runs inside this call, before it returns.
  if (isDone())
    callback(*this);
  else
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  // The exchange lets only the first call through, so callbacks are not run again by a second
  // Complete.
  if (done_.exchange(true, std::memory_order_acq_rel)) return;
  progress_.store(1.0f, std::memory_order_release);
  // Moved to a local list so that a callback touching callbacks_ cannot disturb the loop.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& cb : callbacks) cb(*this);
}

// ---- Task

namespace detail {

void WaitState::Clear() {
  kind = Kind::None;
  predicate = nullptr;
  custom = nullptr;
  customOwned.reset();
  op = nullptr;
  opOwned.reset();
  // Assigning an empty Task destroys the child's coroutine frame, and with it the locals it still
  // holds.
  child = Task();
  childError = nullptr;
}

namespace {
// Frame-bound waits are looked at from the frame after the one they started in.
bool FrameGate(const WaitState& w, TaskPhase phase, const TaskClock& clk) {
  // A wait marked in frame 10 is refused in the Frame phase of frame 10 and passes in frame 11;
  // Manual skips the comparison.
  return phase == TaskPhase::Manual || (phase == TaskPhase::Frame && clk.frame > w.mark);
}
}  // namespace

bool ChildAwaiter::await_suspend(std::coroutine_handle<>) {
  try {
    // Starts the child at once and runs it to its first wait. Returning false resumes the parent
    // without suspending, so a child that finishes immediately costs no frame.
    if (!wait->child.Tick(TaskPhase::Manual)) return false;
  } catch (...) {
    wait->childError = std::current_exception();
    return false;
  }
  return true;
}

void ChildAwaiter::await_resume() {
  // Copied out first because Clear resets childError.
  auto error = wait->childError;
  wait->Clear();
  if (error) std::rethrow_exception(error);
}

}  // namespace detail

using detail::WaitState;
using Kind = WaitState::Kind;

namespace {
detail::SimpleAwaiter Mark(WaitState& w, Kind kind) {
  auto clk = detail::CurrentTaskClock();
  w.Clear();
  w.kind = kind;
  // Each kind is marked with the counter it will later be compared to: fixed steps, ends of frame,
  // or frames.
  switch (kind) {
    case Kind::Fixed: w.mark = clk.fixedSteps; break;
    case Kind::EndOfFrame: w.mark = clk.endOfFrames; break;
    default: w.mark = clk.frame; break;
  }
  return {};
}
}  // namespace

detail::SimpleAwaiter Task::promise_type::await_transform(NextFrame) { return Mark(wait, Kind::Frame); }
detail::SimpleAwaiter Task::promise_type::await_transform(EndOfFrame) { return Mark(wait, Kind::EndOfFrame); }
detail::SimpleAwaiter Task::promise_type::await_transform(FixedStepWait) { return Mark(wait, Kind::Fixed); }
detail::SimpleAwaiter Task::promise_type::await_transform(Seconds s) {
  auto a = Mark(wait, Kind::GameTime);
  // Holds the start time, not the deadline: a 0.2 s wait begun at 5.0 stores 5.0, and Tick
  // compares the time since then with 0.2.
  wait.due = detail::CurrentTaskClock().time;
  wait.seconds = s.s;
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(RealSeconds s) {
  auto a = Mark(wait, Kind::RealTime);
  wait.due = detail::CurrentTaskClock().realtime;
  wait.seconds = s.s;
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(Until u) {
  auto a = Mark(wait, Kind::Until);
  wait.predicate = std::move(u.done);
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(While w) {
  auto a = Mark(wait, Kind::While);
  wait.predicate = std::move(w.busy);
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(CustomWait& c) {
  auto a = Mark(wait, Kind::Custom);
  // Only the address is kept, so the object must outlive the wait; the shared_ptr overload holds a
  // share instead.
  wait.custom = &c;
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(std::shared_ptr<CustomWait> c) {
  auto a = Mark(wait, Kind::Custom);
  wait.custom = c.get();
  wait.customOwned = std::move(c);
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(AsyncOperation& op) {
  auto a = Mark(wait, Kind::Async);
  wait.op = &op;
  // Shares ownership when the operation is managed by a shared_ptr. Otherwise lock() gives null
  // and the caller must keep it alive.
  wait.opOwned = op.weak_from_this().lock();
  return a;
}
detail::SimpleAwaiter Task::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
  auto a = Mark(wait, Kind::Async);
  wait.op = op.get();
  wait.opOwned = op;
  return a;
}
detail::ChildAwaiter Task::promise_type::await_transform(Task child) {
  wait.Clear();
  wait.kind = Kind::Child;
  wait.child = std::move(child);
  return detail::ChildAwaiter{&wait};
}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (h_) h_.destroy();
    h_ = std::exchange(other.h_, {});
  }
  return *this;
}

Task::~Task() {
  if (h_) h_.destroy();
}

bool Task::Done() const { return !h_ || h_.done(); }

bool Task::Step() { return Tick(TaskPhase::Manual); }

void Task::Resume() {
  h_.resume();
  if (h_.done() && h_.promise().error) {
    // Taken out of the promise so that the same error is thrown once.
    auto error = std::exchange(h_.promise().error, nullptr);
    std::rethrow_exception(error);
  }
}

// Returns true while the task has more to do, and false once it is finished or empty. An exception
// from the coroutine body leaves through Resume.
bool Task::Tick(TaskPhase phase) {
  if (!h_ || h_.done()) return false;
  WaitState& w = h_.promise().wait;
  // AnyWait drops whatever the task waits for and resumes it. A child wait goes on to the switch
  // instead, which passes the phase down to the innermost waiting task.
  if (phase == TaskPhase::AnyWait && w.kind != Kind::Child) {
    w.Clear();
    Resume();
    return !h_.done();
  }
  bool ready = false;
  auto clk = detail::CurrentTaskClock();
  switch (w.kind) {
    case Kind::None: ready = true; break;
    case Kind::Frame: ready = detail::FrameGate(w, phase, clk); break;
    case Kind::Fixed:
      ready = phase == TaskPhase::Manual || (phase == TaskPhase::FixedStep && clk.fixedSteps > w.mark);
      break;
    case Kind::EndOfFrame:
      ready = phase == TaskPhase::Manual || (phase == TaskPhase::EndOfFrame && clk.endOfFrames > w.mark);
      break;
    case Kind::GameTime:
      // Elapsed time compared in single precision, so 12 frames of 1/60 s make 0.2f.
      ready = detail::FrameGate(w, phase, clk) && (!clk.hasEngine || static_cast<float>(clk.time - w.due) >= w.seconds);
      break;
    case Kind::RealTime:
      ready = detail::FrameGate(w, phase, clk) &&
              (!clk.hasEngine || static_cast<float>(clk.realtime - w.due) >= w.seconds);
      break;
    case Kind::Until: ready = detail::FrameGate(w, phase, clk) && (!w.predicate || w.predicate()); break;
    case Kind::While: ready = detail::FrameGate(w, phase, clk) && (!w.predicate || !w.predicate()); break;
    case Kind::Custom: ready = detail::FrameGate(w, phase, clk) && (!w.custom || !w.custom->KeepWaiting()); break;
    case Kind::Async: ready = detail::FrameGate(w, phase, clk) && (!w.op || w.op->isDone()); break;
    case Kind::Child:
      try {
        ready = !w.child.Tick(phase);
      } catch (...) {
        // Stored rather than thrown here, so that it surfaces at the parent's co_await, where the
        // parent can catch it.
        w.childError = std::current_exception();
        ready = true;
      }
      break;
  }
  if (!ready) return true;
  // Cleared before resuming, because the coroutine may write its next wait into the same object. A
  // child wait is left for ChildAwaiter::await_resume, which still needs childError.
  if (w.kind != Kind::Child) w.Clear();
  Resume();
  return !h_.done();
}

// ---- CoroutineHandle and TaskRunner

struct CoroutineHandle::Slot {
  Task task;
  bool running = false;
  bool over = false;  // finished or stopped
};

// Held by shared_ptr so that a tick in progress can outlive the TaskRunner it belongs to.
struct TaskRunner::State {
  std::vector<std::shared_ptr<CoroutineHandle::Slot>> slots;
  const Component* owner = nullptr;
  std::string label;
  Engine* engine = nullptr;
  bool dead = false;
  // Number of TickRunner calls now on the stack; Prune leaves the list alone until it is zero.
  int ticking = 0;
};

bool CoroutineHandle::Done() const {
  auto s = slot_.lock();
  return !s || s->over;
}

void CoroutineHandle::Stop() {
  auto s = slot_.lock();
  if (!s || s->over) return;
  s->over = true;
  // A running coroutine's frame must not be destroyed, so a task that stops itself is only marked
  // here and StepSlot frees it after Tick returns.
  if (!s->running) s->task = Task();
}

namespace {

void LogTaskException(const TaskRunner::State& st) {
  std::string what = CurrentExceptionMessage();
  std::string where;
  if (st.owner) {
    where = TypeName(*st.owner) + ".task on \"" + st.owner->sceneObject().name() + "\"";
  } else {
    where = (st.label.empty() ? std::string("TaskRunner") : st.label) + ".task";
  }
  Log::Write(LogType::Exception, "Exception in " + where + ": " + what);
}

void StepSlot(TaskRunner::State& st, const std::shared_ptr<CoroutineHandle::Slot>& s, TaskPhase phase) {
  if (s->over || s->running) return;
  s->running = true;
  bool alive = false;
  try {
    alive = s->task.Tick(phase);
  } catch (...) {
    alive = false;
    LogTaskException(st);
  }
  s->running = false;
  if (!alive) s->over = true;
  // Tested apart from `alive`, as Stop may have set it during the tick while the task still had
  // work left.
  if (s->over) s->task = Task();
}

void Prune(TaskRunner::State& st) {
  if (st.ticking > 0) return;
  std::erase_if(st.slots, [](const auto& s) { return s->over && !s->running; });
}

}  // namespace

namespace detail {
void TickRunner(const std::shared_ptr<TaskRunner::State>& state, TaskPhase phase) {
  auto keep = state;
  TaskRunner::State& st = *keep;
  if (st.dead || st.slots.empty()) return;
  ++st.ticking;
  // Tasks added during this pass lie beyond n and wait for the next one; Start has already run
  // them to their first wait.
  size_t n = st.slots.size();
  for (size_t i = 0; i < n && i < st.slots.size() && !st.dead; ++i) {
    auto s = st.slots[i];
    StepSlot(st, s, phase);
  }
  --st.ticking;
  Prune(st);
}
bool RunnerDead(const TaskRunner::State& state) { return state.dead; }
void ForgetEngine(TaskRunner::State& state) { state.engine = nullptr; }
}  // namespace detail

TaskRunner::TaskRunner() : state_(std::make_shared<State>()) {}
TaskRunner::TaskRunner(const Component* owner) : TaskRunner() { state_->owner = owner; }
TaskRunner::TaskRunner(std::string label) : TaskRunner() { state_->label = std::move(label); }

TaskRunner::~TaskRunner() {
  StopAll();
  state_->dead = true;
  // A task still on the stack may throw later, and LogTaskException must not then read a destroyed
  // owner.
  state_->owner = nullptr;
}

CoroutineHandle TaskRunner::Start(Task t) {
  if (!t.valid() || t.Done()) return {};
  if (Engine::HasCurrent() && state_->engine != &Engine::Current()) {
    state_->engine = &Engine::Current();
    // Registers again only when the current engine differs from the one remembered.
    Engine::Current().RegisterRunner(state_);
  }
  // The first step may destroy this runner, so everything after it uses the local copy and not the
  // member.
  auto keep = state_;
  auto slot = std::make_shared<CoroutineHandle::Slot>();
  slot->task = std::move(t);
  keep->slots.push_back(slot);
  StepSlot(*keep, slot, TaskPhase::Manual);
  Prune(*keep);
  return CoroutineHandle(slot);
}

void TaskRunner::Stop(const CoroutineHandle& handle) {
  auto s = handle.slot_.lock();
  if (!s) return;
  auto& slots = state_->slots;
  // A handle from another runner is ignored.
  if (std::find(slots.begin(), slots.end(), s) == slots.end()) return;
  CoroutineHandle(s).Stop();
  Prune(*state_);
}

void TaskRunner::StopAll() {
  auto keep = state_;
  auto slots = keep->slots;  // a stopped frame's destructors may start tasks
  for (auto& s : slots) CoroutineHandle(s).Stop();
  Prune(*keep);
}

int TaskRunner::count() const {
  int n = 0;
  for (const auto& s : state_->slots)
    if (!s->over) ++n;
  return n;
}

void TaskRunner::Tick(TaskPhase phase) { detail::TickRunner(state_, phase); }

}  // namespace eng
