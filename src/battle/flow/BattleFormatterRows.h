#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor {

// The registry rows of the battle records: every record, the arrays and the list of them, int[][] and
// SkillType.
std::vector<FormatterRow> BattleFormatterRows();

}  // namespace Vantor
