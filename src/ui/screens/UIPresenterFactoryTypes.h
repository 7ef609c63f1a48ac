#pragma once
// The types the screen factory has rows for (the gallery run opens each one).

#include <vector>

#include "core/screen/UIType.h"

namespace Vantor {

// Every type with a row, in the order of their numbers.
std::vector<UIType> RegisteredScreenTypes();

}  // namespace Vantor
