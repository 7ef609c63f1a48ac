#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

// The registry rows of the battle start, room, result, replay list and weekend challenge replies.
std::vector<FormatterRow> BattleApiFormatterRows();

}  // namespace Vantor::ConnectionDatas
