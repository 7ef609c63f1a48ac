#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// What the replay control panel asks of the replay player.
enum class ReplayControllEventType : int32_t { Pause = 0, Play = 1, Step = 2 };
KORVET_ENUM_NAMES(ReplayControllEventType, {ReplayControllEventType::Pause, "Pause"},
                  {ReplayControllEventType::Play, "Play"}, {ReplayControllEventType::Step, "Step"})

}  // namespace Vantor
