#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"

namespace eng {

class Component;
class Engine;

// Things a task can wait for (`co_await NextFrame{};`).
struct NextFrame {};
struct EndOfFrame {};     // after the render step of this frame
struct FixedStepWait {};  // the next fixed step
struct Seconds {          // game time (scaled)
  float s;
};
struct RealSeconds {  // real time, ignores the time scale
  float s;
};
// The condition of Until and While is taken from a named callable, never from a temporary: GCC 12 destroys a
// lambda temporary with captures twice when it stands inside a co_await expression, so
// `co_await Until{[p] {...}}` would corrupt memory. Write `auto ready = [p] {...}; co_await Until{ready};`.
template <class F>
concept NamedCondition = std::is_lvalue_reference_v<F>;
struct Until {
  template <class F>
  Until(F&& done) : done(done) {  // NOLINT(google-explicit-constructor)
    static_assert(NamedCondition<F>, "pass a named callable to Until (see the note above)");
  }
  std::function<bool()> done;
};
struct While {
  template <class F>
  While(F&& busy) : busy(busy) {  // NOLINT(google-explicit-constructor)
    static_assert(NamedCondition<F>, "pass a named callable to While (see the note above)");
  }
  std::function<bool()> busy;
};
// Asked once per frame whether to keep waiting; the object must outlive the wait (a temporary in the
// co_await expression does).
struct CustomWait {
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

// Where in the frame a task is being stepped. Manual: by hand (Task::Step), every frame-bound wait counts
// as over, time waits are read from the current engine. AnyWait: every wait counts as over (a runner that
// resumes its tasks once a frame whatever they await).
enum class TaskPhase { Frame, FixedStep, EndOfFrame, Manual, AnyWait };

// Coroutine return type: lazy (created suspended), owns its frame, movable. A task function takes its
// parameters by value and captures nothing by reference.
class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool valid() const { return static_cast<bool>(h_); }
  bool Done() const;
  // Steps by hand: resumes once when the current wait is over; true while not finished. An exception of the
  // task is rethrown here once, after which the task counts as finished.
  bool Step();
  // Steps in a given phase of the frame (what TaskRunner does); same result and throwing as Step.
  bool Tick(TaskPhase phase);

 private:
  friend struct TaskAccess;
  explicit Task(Handle h) : h_(h) {}
  void Resume();
  Handle h_;
};

namespace detail {
struct WaitState {
  enum class Kind : uint8_t { None, Frame, Fixed, EndOfFrame, GameTime, RealTime, Until, While, Custom, Async, Child };
  Kind kind = Kind::None;
  int64_t mark = 0;
  double due = 0;  // start time of a time wait
  float seconds = 0;
  std::function<bool()> predicate;
  CustomWait* custom = nullptr;
  std::shared_ptr<CustomWait> customOwned;
  AsyncOperation* op = nullptr;
  std::shared_ptr<AsyncOperation> opOwned;
  Task child;
  std::exception_ptr childError;
  void Clear();
};

// Counters the waits are measured against (the current engine's, zero without one).
struct TaskClock {
  int64_t frame = 0;
  int64_t fixedSteps = 0;
  int64_t endOfFrames = 0;
  double time = 0;
  double realtime = 0;
  bool hasEngine = false;
};
TaskClock CurrentTaskClock();

struct SimpleAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

struct ChildAwaiter {
  WaitState* wait;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<>);  // false when the child ended in its first step
  void await_resume();                          // rethrows the child's exception
};
}  // namespace detail

struct Task::promise_type {
  detail::WaitState wait;
  std::exception_ptr error;

  Task get_return_object() { return Task(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  detail::SimpleAwaiter await_transform(NextFrame);
  detail::SimpleAwaiter await_transform(EndOfFrame);
  detail::SimpleAwaiter await_transform(FixedStepWait);
  detail::SimpleAwaiter await_transform(Seconds);
  detail::SimpleAwaiter await_transform(RealSeconds);
  detail::SimpleAwaiter await_transform(Until);
  detail::SimpleAwaiter await_transform(While);
  detail::SimpleAwaiter await_transform(CustomWait&);
  detail::SimpleAwaiter await_transform(CustomWait&& c) { return await_transform(c); }  // a temporary lives across the wait
  detail::SimpleAwaiter await_transform(std::shared_ptr<CustomWait>);
  detail::SimpleAwaiter await_transform(AsyncOperation&);
  detail::SimpleAwaiter await_transform(const std::shared_ptr<AsyncOperation>&);
  template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op>
  detail::SimpleAwaiter await_transform(const std::shared_ptr<Op>& op) {
    return await_transform(std::static_pointer_cast<AsyncOperation>(op));
  }
  detail::ChildAwaiter await_transform(Task child);
};

// Lets the holder of a started task ask about it or stop it; empty handles are Done.
class CoroutineHandle {
 public:
  struct Slot;
  CoroutineHandle() = default;
  explicit CoroutineHandle(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
  bool Done() const;
  void Stop();
  bool operator==(const CoroutineHandle& other) const { return !slot_.owner_before(other.slot_) && !other.slot_.owner_before(slot_); }

 private:
  friend class TaskRunner;
  std::weak_ptr<Slot> slot_;
};

// Runs tasks: each started task is stepped once at once, then in every frame by the current engine (it
// registers itself on first Start), or by hand with Step(). An exception ends the task and is written as one
// Exception line naming the owner. Used by Behaviour, shared runners and rx's routine runner.
class TaskRunner {
 public:
  struct State;
  TaskRunner();
  // The component named in exception lines (Behaviour's own runner).
  explicit TaskRunner(const Component* owner);
  // A label for exception lines of a runner that belongs to no component.
  explicit TaskRunner(std::string label);
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;
  ~TaskRunner();  // stops everything

  CoroutineHandle Start(Task t);
  void Stop(const CoroutineHandle& handle);
  void StopAll();
  int count() const;  // tasks not yet finished or stopped
  // Steps every task once in the given phase (by hand, or by the engine).
  void Tick(TaskPhase phase = TaskPhase::Manual);
  // Steps the tasks by hand as one frame.
  void Step() { Tick(TaskPhase::Manual); }

 private:
  std::shared_ptr<State> state_;
};

namespace detail {
// Used by the engine to tick the registered runners.
void TickRunner(const std::shared_ptr<TaskRunner::State>& state, TaskPhase phase);
bool RunnerDead(const TaskRunner::State& state);
void ForgetEngine(TaskRunner::State& state);
}  // namespace detail

}  // namespace eng
