#pragma once
// Shared periodic pulses for frame logic that blinks in step across many objects: poll IsOn instead of
// keeping a timer of one's own. Lives under the fixed-step root, so its update runs every fixed step.

#include <cstdint>
#include <map>

#include "core/korvet/Format.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class GlobalTimer : public NUIBehaviour {
 public:
  enum class TimerType : int32_t { Tick_1_5 = 0 };
  friend KORVET_ENUM_NAMES(TimerType, {TimerType::Tick_1_5, "Tick_1_5"})

  struct TimerParam {
    TimerType type = TimerType::Tick_1_5;
    float tick = 0;  // the period, in seconds
    float time = 0;  // seconds accumulated
    bool on = false;
  };

  // Registers Tick_1_5 (1.5 s).
  explicit GlobalTimer(IBehaviour* parent);

  // std::out_of_range (key not found) for a type that is not registered.
  bool IsOn(TimerType type) const;

  // Each fixed step: the engine's fixed step is added, `on` once the period is exceeded.
  void OnUpdateState() override;
  // Once per frame: a pulsed timer gives back up to 12 periods and clears `on`.
  void OnPost() override;

  std::map<int32_t, TimerParam> targets;
};

}  // namespace Vantor
