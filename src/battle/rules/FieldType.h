#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// What a unit on the board is.
enum class FieldType : int32_t { Player = 0, Minion = 1, Relic = 2 };
KORVET_ENUM_NAMES(FieldType, {FieldType::Player, "Player"}, {FieldType::Minion, "Minion"}, {FieldType::Relic, "Relic"})

}  // namespace Vantor
