#pragma once
// The main-thread dispatcher of the channel libraries' answers: actions queued from any thread run on the
// main thread in a later frame, at once or after a delay of game time. Two queues, each under its own
// lock, which is held only while appending or copying: an action may queue more (they run in a later
// frame). Its object "QuillonLoom" is made on the main thread and kept across scenes.

#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class QuillonLoom : public eng::ComponentT<QuillonLoom, Korvet::BaseBehaviour> {
 public:
  using Action = std::function<void(std::any)>;

  QuillonLoom() = default;
  // A copy starts with empty queues.
  QuillonLoom(const QuillonLoom& other) : ComponentT(other) {}

  // Makes the dispatcher unless it exists; only on the main thread while an engine runs.
  static void Initialize();
  // The dispatcher, made first when there is none (main thread only; null elsewhere without one).
  static QuillonLoom* ins();
  static bool isInitialized() { return initialized_; }

  // Any thread. `time` seconds of game time later, or in the next frame for 0.
  static void QueueOnMainThread(Action action, std::any param, float time = 0);

  size_t pendingCount();

 protected:
  void OnWake() override;
  void OnDisabled() override;
  void OnDestroyed() override { OnDisabled(); }
  void OnFrameUpdate() override;

 private:
  struct NoDelayItem {
    Action action;
    std::any param;
  };
  struct DelayedItem {
    Action action;
    std::any param;
    double time;                // due, in game time
    bool startsNextFrame = false;  // queued off the main thread: `time` holds the delay until a frame takes it
  };

  std::mutex noDelayLock_;
  std::vector<NoDelayItem> listNoDelayActions;
  std::mutex delayedLock_;
  std::vector<DelayedItem> listDelayedActions;
  std::vector<NoDelayItem> currentActions;
  std::vector<DelayedItem> currentDelayed;

  static inline bool initialized_ = false;
  static inline QuillonLoom* _ins = nullptr;
  static inline std::mutex insLock_;
};

}  // namespace Vantor
