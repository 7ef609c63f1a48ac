/*
 * Carries callbacks from other threads to the main thread, either for the next frame update or
 * after a delay. QueueOnMainThread files each item in one of two lists, each behind its own lock,
 * and OnFrameUpdate empties them. OnWake publishes the instance under insLock_ and OnDisabled
 * withdraws it; an item queued while none is published is dropped, so Initialize has to come
 * first.
 */
#include "features/sdk/QuillonLoom.h"

#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

namespace Vantor {

void QuillonLoom::Initialize() {
  if (initialized_ || !eng::Engine::HasCurrent() || !eng::MainThreadQueue::IsMainThread()) return;
  initialized_ = true;
  eng::SceneObject& object = eng::CreateObject("QuillonLoom");
  object.AddComponent<QuillonLoom>();
  eng::DontDestroyOnLoad(object);
}

QuillonLoom* QuillonLoom::ins() {
  {
    std::lock_guard lock(insLock_);
    if (_ins) return _ins;
  }
  // Called with insLock_ released, because OnWake takes the same non-recursive lock. Off the main
  // thread Initialize does nothing, so the result can be null.
  Initialize();
  std::lock_guard lock(insLock_);
  return _ins;
}

void QuillonLoom::OnWake() {
  std::lock_guard lock(insLock_);
  _ins = this;
  initialized_ = true;
}

void QuillonLoom::OnDisabled() {
  std::lock_guard lock(insLock_);
  if (_ins != this) return;
  _ins = nullptr;
  initialized_ = false;
}

void QuillonLoom::QueueOnMainThread(Action action, std::any param, float time) {
  QuillonLoom* loom = nullptr;
  {
    std::lock_guard lock(insLock_);
    loom = _ins;
  }
  if (!loom) return;  // made on the main thread before any answer can arrive
  if (time != 0) {
    // Game time is read on the main thread only: the due time is fixed by the frame that takes the item.
    const bool main = eng::MainThreadQueue::IsMainThread();
    // A delay of 2 queued on the main thread at time 10 is due at 12. From another thread it stays
    // 2 until a frame, say at 10.5, makes it 12.5.
    DelayedItem item{std::move(action), std::move(param), main ? eng::Time::timeAsDouble() + time : time, !main};
    std::lock_guard lock(loom->delayedLock_);
    loom->listDelayedActions.push_back(std::move(item));
    return;
  }
  std::lock_guard lock(loom->noDelayLock_);
  loom->listNoDelayActions.push_back({std::move(action), std::move(param)});
}

size_t QuillonLoom::pendingCount() {
  std::scoped_lock lock(noDelayLock_, delayedLock_);
  return listNoDelayActions.size() + listDelayedActions.size();
}

void QuillonLoom::OnFrameUpdate() {
  {
    std::lock_guard lock(noDelayLock_);
    currentActions.clear();
    currentActions.swap(listNoDelayActions);
  }
  // Run without the lock, so an action may queue another one without deadlock; a new undelayed
  // item waits for the next frame.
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

}  // namespace Vantor
