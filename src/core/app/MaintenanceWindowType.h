#pragma once
// Which maintenance window the title shows: sent by "title/maintenance", read by the path catalogue.

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

enum class MaintenanceWindowType : int32_t { NORMAL = 0, OBT = 1 };
KORVET_ENUM_NAMES(MaintenanceWindowType, {MaintenanceWindowType::NORMAL, "NORMAL"}, {MaintenanceWindowType::OBT, "OBT"})

}  // namespace Vantor
