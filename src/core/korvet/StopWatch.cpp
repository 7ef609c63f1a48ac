#include "core/korvet/StopWatch.h"

#include <utility>

#include "core/korvet/Format.h"
#include "platform/engine/core/Log.h"

namespace Korvet {

StopWatch::StopWatch(std::string label) : text(std::move(label)) {
  stopWatch.start = std::chrono::steady_clock::now();
}

StopWatch::~StopWatch() { Dispose(); }

double StopWatch::GetResult() const {
  const auto end = stopWatch.running ? std::chrono::steady_clock::now() : stopWatch.stop;
  return std::chrono::duration<double>(end - stopWatch.start).count();
}

void StopWatch::Dispose() {
  if (!stopWatch.running) return;
  stopWatch.stop = std::chrono::steady_clock::now();
  stopWatch.running = false;
  eng::Log::Info(Format("{0} Time:{1}", text, static_cast<float>(GetResult())));
}

}  // namespace Korvet
