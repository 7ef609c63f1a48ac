#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

// The registry rows of the login, player data, title and report replies.
std::vector<FormatterRow> PlayerTitleFormatterRows();

}  // namespace Vantor::ConnectionDatas
