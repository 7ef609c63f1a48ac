/*
 * Compile-time colour constants, given as red, green, blue and alpha fractions from 0 to 1, for
 * use without an instance.
 */
#pragma once
// Plain named colours.

#include "platform/engine/core/Math.h"

namespace Vantor {

struct ColorDefine {
  static constexpr eng::Color Clear{0, 0, 0, 0};
  static constexpr eng::Color White{1, 1, 1, 1};
  static constexpr eng::Color Black{0, 0, 0, 1};
  static constexpr eng::Color Gray{0.5f, 0.5f, 0.5f, 1};
  static constexpr eng::Color Sepia{0.84f, 0.82f, 0.37f, 1};
  static constexpr eng::Color Red{1, 0, 0, 1};
};

}  // namespace Vantor
