/*
 * Carries work from whichever threads post it to the thread that calls Drain. One shared
 * QueueState holds the pending list under a mutex, and the main thread's id in an atomic that is
 * read without the lock. Post appends, Drain takes the whole list and runs it, and both Drain and
 * Reset destroy actions with the mutex released, so an action or its captured objects may post
 * again without deadlock.
 */
#include "platform/engine/core/MainThreadQueue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

namespace eng {

namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
  std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};

// Built on first use, so a Post from another file's static initialiser still finds a constructed
// queue.
QueueState& Queue() {
  static QueueState state;
  return state;
}

// Made during static initialisation, so the loading thread is the main thread by default.
[[maybe_unused]] QueueState& g_early = Queue();

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
  if (!action) return;
  QueueState& s = Queue();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
  QueueState& s = Queue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Swapping leaves the shared list empty, so actions posted during the loop cannot grow or
    // reallocate the batch being walked.
    batch.swap(s.actions);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, std::string("MainThreadQueue action: ") + e.what());
    } catch (...) {
      Log::Write(LogType::Exception, "MainThreadQueue action: unknown exception");
    }
  }
  return batch.size();
}

std::size_t MainThreadQueue::pending() {
  QueueState& s = Queue();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.actions.size();
}

void MainThreadQueue::SetMainThread() { Queue().mainThread.store(std::this_thread::get_id()); }

bool MainThreadQueue::IsMainThread() { return Queue().mainThread.load() == std::this_thread::get_id(); }

std::thread::id MainThreadQueue::mainThreadId() { return Queue().mainThread.load(); }

void MainThreadQueue::Reset() {
  QueueState& s = Queue();
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    dropped.swap(s.actions);
  }
  s.mainThread.store(std::this_thread::get_id());
  // dropped actions are destroyed here, outside the lock
}

}  // namespace eng
