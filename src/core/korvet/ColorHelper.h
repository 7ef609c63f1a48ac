#pragma once
// Conversions between packed numbers, hexadecimal text and colours.

#include <cstdint>
#include <string>

#include "platform/engine/core/Math.h"

class ColorHelper {
 public:
  // Below 0x1000000: RRGGBB, opaque; otherwise RRGGBBAA.
  static eng::Color GetRgbColor(uint32_t color);
  // "RRGGBBAA", upper case.
  static std::string ColorToHex(eng::Color32 color);
};
