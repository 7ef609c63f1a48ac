/*
 * Splits packed numbers into channels by shifting, and prints channels as hexadecimal.
 */
#include "core/korvet/ColorHelper.h"

#include <cstdio>

namespace {
constexpr float kByte = 1.0f / 255.0f;
float Channel(uint32_t v, int shift) { return static_cast<float>((v >> shift) & 0xFFu) * kByte; }
}  // namespace

// 0xFF0000 gives opaque red, while 0xFF000080 gives red with alpha 128/255.
eng::Color ColorHelper::GetRgbColor(uint32_t color) {
  if (color < 0x1000000u) return {Channel(color, 16), Channel(color, 8), Channel(color, 0), 1.0f};
  return {Channel(color, 24), Channel(color, 16), Channel(color, 8), Channel(color, 0)};
}

std::string ColorHelper::ColorToHex(eng::Color32 color) {
  // Eight digits and the terminating zero.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", color.r, color.g, color.b, color.a);
  return buf;
}
