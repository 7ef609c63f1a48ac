#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor {

// The registry rows of the records the local tutorial battle writes.
std::vector<FormatterRow> TutorialFormatterRows();

}  // namespace Vantor
