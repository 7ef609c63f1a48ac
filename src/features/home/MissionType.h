#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The kind of a mission, as the mission requests and the updated-mission lists number it.
enum class MissionType : int32_t { NONE = 0, ACHIEVEMENT = 1, MISSION = 2, EVENT = 3, RANK = 4 };
KORVET_ENUM_NAMES(MissionType, {MissionType::NONE, "NONE"}, {MissionType::ACHIEVEMENT, "ACHIEVEMENT"},
                  {MissionType::MISSION, "MISSION"}, {MissionType::EVENT, "EVENT"}, {MissionType::RANK, "RANK"})

}  // namespace Vantor
