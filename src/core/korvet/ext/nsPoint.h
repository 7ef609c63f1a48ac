#pragma once
// An integer grid point. Arithmetic wraps on overflow.

#include <cstdint>

namespace Korvet {

struct nsPoint {
  int32_t x = 0;
  int32_t y = 0;

  nsPoint() = default;
  nsPoint(int32_t _x, int32_t _y) : x(_x), y(_y) {}

  friend nsPoint operator+(nsPoint a, nsPoint b) { return {Wrap(uint32_t(a.x) + uint32_t(b.x)), Wrap(uint32_t(a.y) + uint32_t(b.y))}; }
  friend nsPoint operator-(nsPoint a, nsPoint b) { return {Wrap(uint32_t(a.x) - uint32_t(b.x)), Wrap(uint32_t(a.y) - uint32_t(b.y))}; }
  friend nsPoint operator*(nsPoint a, int32_t scale) {
    return {Wrap(uint32_t(a.x) * uint32_t(scale)), Wrap(uint32_t(a.y) * uint32_t(scale))};
  }

  // Both components divided (toward zero) by the larger of |x| and |y|; (0, 0) stays (0, 0).
  nsPoint Normalize() const;
  bool Equals(nsPoint a) const { return x == a.x && y == a.y; }
  // The squared distance, without a root.
  static int32_t Distance(nsPoint a, nsPoint b);

 private:
  static int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

}  // namespace Korvet
