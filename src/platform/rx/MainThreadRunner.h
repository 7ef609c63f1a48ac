#pragma once
// The per-frame routine runner: a persistent component (on "MainThreadDispatcher", kept across scene loads)
// whose tasks are resumed once a frame whatever they wait for, so a 0.2 s wait lasts one frame here, unlike
// on a Behaviour's runner. A task handed over with Start begins at the runner's next frame; FromTask steps
// its task once at subscription and then once a frame from the next frame on.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Task.h"
#include "platform/rx/Disposable.h"

namespace rx {

class MainThreadRunner final : public eng::ComponentT<MainThreadRunner, eng::Behaviour> {
 public:
  struct State;

  MainThreadRunner();
  MainThreadRunner(const MainThreadRunner& other);  // a copy starts without tasks
  ~MainThreadRunner() override;

  // The current engine's runner, made on first use.
  static MainThreadRunner& Instance();

  // Hands the task over; it starts at the runner's next frame. An exception ends it with an Exception line.
  // Dispose stops it.
  Disposable Start(eng::Task task);
  // Steps the task once now, then once a frame; onEnd runs once when it ends, with its exception if it threw
  // (no log line then). Dispose stops it without onEnd.
  Disposable Run(eng::Task task, std::function<void(std::exception_ptr)> onEnd);
  // Tasks not yet ended or stopped.
  int count() const;

 protected:
  void OnFrameUpdate() override;
  void OnDestroyed() override;

 private:
  eng::Transient<std::shared_ptr<State>> state_;
};

namespace detail {
// Resumes the task once, ignoring what it waits for (a nested task is stepped the same way and its parent
// goes on in the step in which it ends); true while not finished; rethrows the task's exception.
bool StepIgnoringWaits(eng::Task& task);
}  // namespace detail

}  // namespace rx
