#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Base of loads, web requests and scene loads. Held by std::shared_ptr so a task can wait on it safely
// (`co_await op;` with a std::shared_ptr<AsyncOperation> or an AsyncOperation&).
// isDone/progress may be read from any thread; completion callbacks run on the thread that calls Complete()
// (the main thread for every operation of this engine).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  AsyncOperation();
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;
  virtual ~AsyncOperation();

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  float progress() const { return progress_.load(std::memory_order_acquire); }
  int priority = 0;

  // Runs once the operation is done; at once when it already is.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // For implementers.
  void SetProgress(float p) { progress_.store(p, std::memory_order_release); }
  // Marks done (progress 1) and runs the completion callbacks; later calls do nothing.
  void Complete();
  // Called once per frame in the main-thread queue step while registered with Engine::Pump and not done.
  virtual void Pump() {}

 private:
  std::atomic<bool> done_{false};
  std::atomic<float> progress_{0.0f};
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace eng
