#pragma once
// Delayed actions on the client's own clock (the engine's real time since start-up: the steady clock, or the
// stepped clock of a test run), run by their owner on its thread when it calls RunDue, once per frame.
// Unlike the timer thread's executor its delays follow a clock that may run faster than the wall's.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "core/korvet/IDelayedExecutor.h"

namespace Korvet {

class ClockBasedExecutor final : public IDelayedExecutor {
 public:
  // now: seconds on the clock the delays count; none: the engine's real time since start-up.
  explicit ClockBasedExecutor(std::function<double()> now = {});

  // A delay below 0 counts as 0: the action runs at the next RunDue.
  uint32_t Execute(std::function<void()> action, std::chrono::duration<double> delay) override;
  void Cancel(uint32_t id) override;
  // Runs every action whose time has come, in the order of their times (then of their ids); an action may
  // schedule or cancel others (one scheduled now waits for the next call).
  void RunDue() override;

  bool IsPending(uint32_t id) const { return entries_.count(id) != 0; }

 private:
  struct Entry {
    double due = 0;
    std::function<void()> action;
  };
  std::function<double()> now_;
  std::map<uint32_t, Entry> entries_;
  uint32_t next_ = 1;
};

}  // namespace Korvet
