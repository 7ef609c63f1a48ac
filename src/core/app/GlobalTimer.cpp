#include "core/app/GlobalTimer.h"

#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {
// At most this many periods are worked off per frame; the rest of a long stall waits for later frames.
constexpr int kMaxCatchUp = 12;
}  // namespace

GlobalTimer::GlobalTimer(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {
  targets[static_cast<int32_t>(TimerType::Tick_1_5)] = TimerParam{TimerType::Tick_1_5, 1.5f, 0.0f, false};
}

bool GlobalTimer::IsOn(TimerType type) const { return targets.at(static_cast<int32_t>(type)).on; }

void GlobalTimer::OnUpdateState() {
  // The engine's own step, whatever step the node's parent reports.
  const float step = eng::Time::fixedDeltaTime();
  for (auto& [key, timer] : targets) {
    timer.time += step;
    timer.on = timer.time > timer.tick;
  }
}

void GlobalTimer::OnPost() {
  for (auto& [key, timer] : targets) {
    if (!timer.on) continue;
    for (int i = 0; i < kMaxCatchUp && timer.time > timer.tick; ++i) timer.time -= timer.tick;
    timer.on = false;
  }
}

}  // namespace Vantor
