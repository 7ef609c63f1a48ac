#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::Tests {

// Bytes as lower-case hex pairs separated by spaces, for readable failures.
inline std::string HexBytes(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace Vantor::Tests
