#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace MasterData {

// The registry rows of the master records: each record and the array of its table.
std::vector<Vantor::FormatterRow> MasterDataFormatterRows();

}  // namespace MasterData
