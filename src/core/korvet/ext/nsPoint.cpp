/*
 * Scales a grid point down by its larger magnitude and measures squared distances, in integers
 * throughout.
 */
#include "core/korvet/ext/nsPoint.h"

namespace Korvet {

nsPoint nsPoint::Normalize() const {
  // 64-bit so that |INT32_MIN| is representable.
  const int64_t ax = x < 0 ? -static_cast<int64_t>(x) : x;
  const int64_t ay = y < 0 ? -static_cast<int64_t>(y) : y;
  const int64_t m = ax > ay ? ax : ay;
  if (m == 0) return {0, 0};
  // (6, -3) gives m = 6 and so (1, 0); the smaller component stays nonzero only on a tie.
  return {static_cast<int32_t>(x / m), static_cast<int32_t>(y / m)};
}

int32_t nsPoint::Distance(nsPoint a, nsPoint b) {
  // Unsigned, since signed overflow would be undefined.
  const uint32_t dx = uint32_t(a.x) - uint32_t(b.x);
  const uint32_t dy = uint32_t(a.y) - uint32_t(b.y);
  return static_cast<int32_t>(dx * dx + dy * dy);
}

}  // namespace Korvet
