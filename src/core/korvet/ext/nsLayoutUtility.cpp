#include "core/korvet/ext/nsLayoutUtility.h"

#include <stdexcept>

namespace Korvet {

void nsLayoutUtility::CalcLayoutCenter(float _space, float _size, float _width, int32_t _n, float& _start,
                                       float& _offset) {
  if (_n == 0) throw std::invalid_argument("n == 0");
  const auto n = static_cast<float>(_n);
  const float total = n * _size + (n - 1) * _space;
  float step = _space + _size;
  float span = total;
  if (total > _width) {
    // One item has no neighbour to step to (and n - 1 would be a division by zero).
    step = _n == 1 ? 0.0f : step - (total - _width) / (n - 1);
    span = _width;
  }
  _start = _size * 0.5f - span * 0.5f;
  _offset = step;
}

}  // namespace Korvet
