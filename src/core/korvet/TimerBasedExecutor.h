#pragma once
// Delayed actions on a timer thread of their own, independent of the frame rate and of a busy main thread.
//
// The action runs on the timer thread, never on the main thread: anything it touches must be safe between
// threads, and work on engine objects is handed to the main thread with eng::MainThreadQueue::Post.
// One lock guards the id counter and the table; the action runs outside it, so it may call Execute and
// Cancel. An action that throws is logged as an exception line and its entry removed like any other.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/korvet/IDelayedExecutor.h"

namespace Korvet {

class TimerBasedExecutor final : public IDelayedExecutor {
 public:
  TimerBasedExecutor();
  // Pending runs are dropped; a running action is waited for (unless this is called from it).
  ~TimerBasedExecutor() override;
  TimerBasedExecutor(const TimerBasedExecutor&) = delete;
  TimerBasedExecutor& operator=(const TimerBasedExecutor&) = delete;

  // The delay must be more than 0 and at most 2^31 - 1 ms, the platform timer's range; others throw
  // std::invalid_argument and draw no id.
  uint32_t Execute(std::function<void()> action, std::chrono::duration<double> delay) override;
  void Cancel(uint32_t id) override;

  // Whether the id is in the table: scheduled, or running and not yet removed.
  bool IsPending(uint32_t id) const;

 private:
  struct State;
  static void Run(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace Korvet
