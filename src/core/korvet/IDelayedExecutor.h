#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Korvet {

// Runs an action once after a delay. Ids start at 1; 0 is never issued, so callers keep 0 for "nothing
// scheduled".
class IDelayedExecutor {
 public:
  virtual ~IDelayedExecutor() = default;
  virtual uint32_t Execute(std::function<void()> action, std::chrono::duration<double> delay) = 0;
  // Unknown, fired or cancelled ids (and 0) are ignored; a run already started is not interrupted.
  virtual void Cancel(uint32_t id) = 0;
  // An executor its owner drives runs its due actions here; one with a thread of its own does nothing.
  virtual void RunDue() {}
};

}  // namespace Korvet
