#pragma once

// The member types of the battle records, as the field tables of net/msgpack hold them: a string, array or
// nested record may be absent (nil on the wire), and so may each element of an array of records. Records
// are held by value (std::optional), so a decoded message costs one allocation per list, not per record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/FieldTable.h"

namespace Vantor {

using BattleString = std::optional<std::string>;
using BattleIntArray = std::optional<std::vector<int32_t>>;
using BattleLongArray = std::optional<std::vector<int64_t>>;
using BattleStringArray = std::optional<std::vector<std::optional<std::string>>>;
// int[][]: an array of int arrays, each of which may be absent.
using BattleIntArrays = std::optional<std::vector<std::optional<std::vector<int32_t>>>>;
template <class R>
using BattleRecordArray = std::optional<std::vector<std::optional<R>>>;

// Calls f with every record present in the list; an absent list or element is skipped.
template <class Records, class F>
void EachRecord(const Records& records, F&& f) {
  if (!records) return;
  for (const auto& record : *records)
    if (record) f(*record);
}

}  // namespace Vantor
