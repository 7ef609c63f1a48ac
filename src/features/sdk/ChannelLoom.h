#pragma once
// The main-thread dispatcher of a channel library's answers: actions queued from any thread run on the
// main thread in a later frame, at once or after a delay of game time. Two queues, each under its own
// lock, which is held only while appending or copying: an action may queue more (they run in a later
// frame). Each channel layer has its own (Derived names its object, Derived::kObjectName), made on the main
// thread and kept across scenes.

#include <any>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

namespace Vantor {

template <class Derived>
class ChannelLoom : public eng::ComponentT<Derived, Korvet::BaseBehaviour> {
 public:
  using Action = std::function<void(std::any)>;

  ChannelLoom() = default;
  // A copy starts with empty queues.
  ChannelLoom(const ChannelLoom& other) : eng::ComponentT<Derived, Korvet::BaseBehaviour>(other) {}

  // Makes the dispatcher unless it exists; only on the main thread while an engine runs.
  static void Initialize() {
    if (initialized_ || !eng::Engine::HasCurrent() || !eng::MainThreadQueue::IsMainThread()) return;
    initialized_ = true;
    eng::SceneObject& object = eng::CreateObject(Derived::kObjectName);
    object.AddComponent<Derived>();
    eng::DontDestroyOnLoad(object);
  }
  // The dispatcher, made first when there is none (main thread only; null elsewhere without one).
  static Derived* ins() {
    {
      std::lock_guard lock(insLock_);
      if (_ins) return _ins;
    }
    Initialize();
    std::lock_guard lock(insLock_);
    return _ins;
  }
  static bool isInitialized() { return initialized_; }

  // Any thread. `time` seconds of game time later, or in the next frame for 0.
  static void QueueOnMainThread(Action action, std::any param, float time = 0) {
    Derived* loom = nullptr;
    {
      std::lock_guard lock(insLock_);
      loom = _ins;
    }
    if (!loom) return;  // made on the main thread before any answer can arrive
    if (time != 0) {
      // Game time is read on the main thread only: the due time is fixed by the frame that takes the item.
      const bool main = eng::MainThreadQueue::IsMainThread();
      DelayedItem item{std::move(action), std::move(param), main ? eng::Time::timeAsDouble() + time : time, !main};
      std::lock_guard lock(loom->delayedLock_);
      loom->listDelayedActions.push_back(std::move(item));
      return;
    }
    std::lock_guard lock(loom->noDelayLock_);
    loom->listNoDelayActions.push_back({std::move(action), std::move(param)});
  }

  size_t pendingCount() {
    std::scoped_lock lock(noDelayLock_, delayedLock_);
    return listNoDelayActions.size() + listDelayedActions.size();
  }

 protected:
  void OnWake() override {
    std::lock_guard lock(insLock_);
    _ins = static_cast<Derived*>(this);
    initialized_ = true;
  }
  void OnDisabled() override {
    std::lock_guard lock(insLock_);
    if (_ins != this) return;
    _ins = nullptr;
    initialized_ = false;
  }
  void OnDestroyed() override { OnDisabled(); }
  void OnFrameUpdate() override {
    {
      std::lock_guard lock(noDelayLock_);
      currentActions.clear();
      currentActions.swap(listNoDelayActions);
    }
    for (NoDelayItem& item : currentActions)
      if (item.action) item.action(std::move(item.param));
    currentActions.clear();

    const double now = eng::Time::timeAsDouble();
    {
      std::lock_guard lock(delayedLock_);
      currentDelayed.clear();
      std::vector<DelayedItem> waiting;
      for (DelayedItem& item : listDelayedActions) {
        if (item.startsNextFrame) {
          item.time += now;
          item.startsNextFrame = false;
        }
        (item.time <= now ? currentDelayed : waiting).push_back(std::move(item));
      }
      listDelayedActions.swap(waiting);
    }
    for (DelayedItem& item : currentDelayed)
      if (item.action) item.action(std::move(item.param));
    currentDelayed.clear();
  }

 private:
  struct NoDelayItem {
    Action action;
    std::any param;
  };
  struct DelayedItem {
    Action action;
    std::any param;
    double time;                   // due, in game time
    bool startsNextFrame = false;  // queued off the main thread: `time` holds the delay until a frame takes it
  };

  std::mutex noDelayLock_;
  std::vector<NoDelayItem> listNoDelayActions;
  std::mutex delayedLock_;
  std::vector<DelayedItem> listDelayedActions;
  std::vector<NoDelayItem> currentActions;
  std::vector<DelayedItem> currentDelayed;

  static inline bool initialized_ = false;
  static inline Derived* _ins = nullptr;
  static inline std::mutex insLock_;
};

}  // namespace Vantor
