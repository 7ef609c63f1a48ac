/*
 * Runs delayed callbacks on one worker thread that sleeps until the next due time. Execute files
 * an action in two places: the timers map, by id, and the queue, by due time. Run takes the head
 * of the queue once it is due, calls the action unlocked and then removes its map entry. The
 * worker and the executor share the state through a shared_ptr, and the destructor ends the loop
 * through the stop flag.
 */
#include "core/korvet/TimerBasedExecutor.h"

#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/korvet/Debug.h"

namespace Korvet {

using Clock = std::chrono::steady_clock;

struct TimerBasedExecutor::State {
  struct Entry {
    Clock::time_point due;
    std::function<void()> action;
  };

  mutable std::mutex mutex;
  std::condition_variable wake;
  uint32_t id = 1;
  std::map<uint32_t, Entry> timers;
  // Pairs sort by time and then by id, so begin() is the next to fire, and equal times fire in id
  // order.
  std::set<std::pair<Clock::time_point, uint32_t>> queue;  // scheduled and not yet fired
  bool stop = false;
  std::thread worker;
};

TimerBasedExecutor::TimerBasedExecutor() : state_(std::make_shared<State>()) {
  state_->worker = std::thread(&TimerBasedExecutor::Run, state_);
}

TimerBasedExecutor::~TimerBasedExecutor() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
    state_->queue.clear();
    state_->timers.clear();
  }
  state_->wake.notify_all();
  // The thread keeps its own share of the state, so it may finish after the executor is gone.
  if (state_->worker.get_id() == std::this_thread::get_id()) {
    // A thread cannot join itself; std::thread::join would throw.
    state_->worker.detach();
  } else {
    state_->worker.join();
  }
}

uint32_t TimerBasedExecutor::Execute(std::function<void()> action, std::chrono::duration<double> delay) {
  // The platform timer's range: more than 0 and at most 2^31 - 1 milliseconds.
  const double ms = std::chrono::duration<double, std::milli>(delay).count();
  if (!std::isfinite(ms) || ms <= 0 || ms > 2147483647.0)
    throw std::invalid_argument("Execute: the delay must be more than 0 and at most 2147483647 ms");
  const auto wait = std::chrono::duration_cast<Clock::duration>(delay);
  uint32_t id;
  bool earliest;
  {
    std::lock_guard lock(state_->mutex);
    // After a full wrap of the counter, 0 and ids still listed are skipped.
    do {
      id = state_->id++;
    } while (id == 0 || state_->timers.count(id) != 0);
    const Clock::time_point due = Clock::now() + wait;
    state_->timers.emplace(id, State::Entry{due, std::move(action)});
    auto placed = state_->queue.emplace(due, id).first;
    earliest = placed == state_->queue.begin();
  }
  // Only a new head shortens the worker's sleep; a later entry is found when the loop next reads
  // the queue.
  if (earliest) state_->wake.notify_all();
  return id;
}

void TimerBasedExecutor::Cancel(uint32_t id) {
  std::lock_guard lock(state_->mutex);
  auto found = state_->timers.find(id);
  if (found == state_->timers.end()) return;
  // While the action runs, its queue entry is already gone and this erases nothing; the run itself
  // goes on.
  state_->queue.erase({found->second.due, id});
  state_->timers.erase(found);
}

bool TimerBasedExecutor::IsPending(uint32_t id) const {
  std::lock_guard lock(state_->mutex);
  return state_->timers.count(id) != 0;
}

void TimerBasedExecutor::Run(std::shared_ptr<State> state) {
  std::unique_lock lock(state->mutex);
  while (!state->stop) {
    if (state->queue.empty()) {
      state->wake.wait(lock);
      continue;
    }
    const auto [due, id] = *state->queue.begin();
    if (Clock::now() < due) {
      // The wait may end early, for a new head or spuriously, so the loop reads the head and the
      // time again.
      state->wake.wait_until(lock, due);
      continue;
    }
    state->queue.erase(state->queue.begin());
    // A copy, because Cancel or the destructor may erase the entry while the action runs unlocked.
    std::function<void()> action = state->timers.at(id).action;
    lock.unlock();
    try {
      if (action) action();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException(std::runtime_error("a delayed action threw an unknown exception"));
    }
    action = nullptr;  // its captures go before the lock is taken again
    lock.lock();
    state->timers.erase(id);
  }
}

}  // namespace Korvet
