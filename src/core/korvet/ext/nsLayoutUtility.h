#pragma once
// Where to place n equal items centred in a strip.

#include <cstdint>

namespace Korvet {

class nsLayoutUtility {
 public:
  // _start: the first item's centre from the strip's centre; _offset: from one centre to the next. Items
  // wider in total than the strip are squeezed so that the span is the strip. _n == 0 is a
  // std::invalid_argument "n == 0"; a single item wider than the strip gets offset 0.
  static void CalcLayoutCenter(float _space, float _size, float _width, int32_t _n, float& _start, float& _offset);
};

}  // namespace Korvet
