#pragma once

#include <cstdint>

namespace Vantor {

// Which server a battle talks to.
enum class BattleServerType : int32_t { Default = 0, Tutorial = 1, Reply = 2 };

}  // namespace Vantor
