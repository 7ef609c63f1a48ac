#pragma once
// Decimal digits of a number and the squared distance of two grid points.

#include <cstdint>
#include <span>
#include <vector>

#include "core/korvet/ext/nsPoint.h"

namespace Korvet {

class Utility {
 public:
  // As nsUtility::GetDigit.
  static int32_t GetDigit(int32_t _value);
  // GetDigit(_value) entries, the last decimal digit first.
  static std::vector<int32_t> GetNumbers(int32_t _value);
  // The digits of a positive value into array from index 0, the last digit first; returns how
  // many. 0 and negative values write nothing and return 0. An array too short for every digit
  // gets nothing written and is a std::out_of_range error.
  static int32_t GetNumbers(int32_t _value, std::span<int32_t> array);
  // (b.x - a.x)^2 + (b.y - a.y)^2 in 32-bit integers, as a float.
  static float GetDistance(nsPoint _a, nsPoint _b);
};

}  // namespace Korvet
