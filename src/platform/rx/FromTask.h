#pragma once
// A stream over a task on the per-frame runner (MainThreadRunner): subscribing makes the task and steps it
// once at once, then once a frame; OnCompleted when it ends, OnError with its exception (no log line);
// Dispose stops it without either.

#include <functional>

#include "platform/engine/core/Task.h"
#include "platform/rx/Observable.h"

namespace rx {

Observable<Unit> FromTask(std::function<eng::Task()> factory);

}  // namespace rx
