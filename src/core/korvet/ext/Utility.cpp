/*
 * Splits integers into decimal digits by repeated division by 10 and measures grid points by their
 * squared distance. Nothing is kept between calls; the span overload counts its digits itself,
 * while the vector one takes its length from GetDigit.
 */
#include "core/korvet/ext/Utility.h"

#include <stdexcept>

#include "core/korvet/ext/nsUtility.h"

namespace Korvet {

int32_t Utility::GetDigit(int32_t _value) { return nsUtility::GetDigit(_value); }

std::vector<int32_t> Utility::GetNumbers(int32_t _value) {
  std::vector<int32_t> numbers;
  numbers.reserve(16);
  const int32_t digits = GetDigit(_value);
  for (int32_t i = 0; i < digits; ++i) {
    numbers.push_back(_value % 10);
    _value /= 10;
  }
  return numbers;
}

int32_t Utility::GetNumbers(int32_t _value, std::span<int32_t> array) {
  if (_value <= 0) return 0;
  int32_t count = 0;
  for (int32_t v = _value; v > 0; v /= 10) ++count;
  if (array.size() < static_cast<std::size_t>(count))
    throw std::out_of_range("Utility.GetNumbers: the array is too short for the value's digits");
  for (int32_t i = 0; i < count; ++i) {
    array[static_cast<std::size_t>(i)] = _value % 10;
    _value /= 10;
  }
  return count;
}

float Utility::GetDistance(nsPoint _a, nsPoint _b) {
  // Unsigned arithmetic wraps instead of overflowing, and a negative difference still squares
  // correctly: from x 5 to x 2, dx is 2^32 - 3 and dx * dx is 9.
  const uint32_t dx = uint32_t(_b.x) - uint32_t(_a.x);
  const uint32_t dy = uint32_t(_b.y) - uint32_t(_a.y);
  return static_cast<float>(static_cast<int32_t>(dx * dx + dy * dy));
}

}  // namespace Korvet
