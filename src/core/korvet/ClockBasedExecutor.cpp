/*
 * Stores each action under its id with an absolute due time. RunDue first collects the due ids and
 * then looks each one up again before running it, so actions may change the map while the pass is
 * under way.
 */
#include "core/korvet/ClockBasedExecutor.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/core/Time.h"

namespace Korvet {

ClockBasedExecutor::ClockBasedExecutor(std::function<double()> now) : now_(std::move(now)) {
  if (!now_) now_ = [] { return eng::Time::realtimeSinceStartupAsDouble(); };
}

uint32_t ClockBasedExecutor::Execute(std::function<void()> action, std::chrono::duration<double> delay) {
  uint32_t id = next_++;
  if (id == 0) id = next_++;  // 0 stays "nothing scheduled" after a wrap
  entries_[id] = Entry{now_() + std::max(0.0, delay.count()), std::move(action)};
  return id;
}

void ClockBasedExecutor::Cancel(uint32_t id) { entries_.erase(id); }

void ClockBasedExecutor::RunDue() {
  const double now = now_();
  std::vector<std::pair<double, uint32_t>> due;
  for (const auto& [id, entry] : entries_)
    if (entry.due <= now) due.emplace_back(entry.due, id);
  std::sort(due.begin(), due.end());
  for (const auto& [time, id] : due) {
    // Cancelled by an action that ran before it.
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    // The action is moved out and its entry erased before the call, so it no longer counts as
    // pending while it runs, and cancelling its own id is harmless.
    std::function<void()> action = std::move(it->second.action);
    entries_.erase(it);
    if (action) action();
  }
}

}  // namespace Korvet
