#pragma once
// A complete battle state that the battle server sent to restore, and where the battle stands in it.

#include <cstdint>
#include <optional>

#include "battle/flow/SyncValues.h"

namespace Vantor {

enum class ReversionType : int32_t { Default = 0, SelectSpecial = 1, Mulligan = 2, ActiveTurn = 3 };

struct BattleReversionData {
  ReversionType reversionType = ReversionType::Default;
  // None when the message carried no values: nothing is restored then.
  std::optional<SyncValues> syncValue;
};

}  // namespace Vantor
