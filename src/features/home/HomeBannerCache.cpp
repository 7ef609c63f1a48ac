/*
 * Turns the text hint into an integer by trying a whole number first and a decimal second.
 */
#include "features/home/HomeBannerCache.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Vantor {

int32_t HomeBannerCache::GetSubParamToInt() const {
  if (!subParam || subParam->empty()) return 0;
  const std::string& text = *subParam;
  int32_t whole = 0;
  const char* end = text.data() + text.size();
  // The entire text must parse: "12" returns here, "12.9" stops at the point and becomes 12 below,
  // and "12abc" fails both ways and gives 0.
  if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) return whole;
  float number = 0;
  if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end) {
    // from_chars also accepts "inf" and "nan", which have no integer value.
    if (!std::isfinite(number)) return 0;
    const float truncated = std::trunc(number);
    // Out of the 32-bit range: no usable hint.
    if (truncated < static_cast<float>(std::numeric_limits<int32_t>::min()) ||
        truncated >= static_cast<float>(std::numeric_limits<int32_t>::max()))
      return 0;
    return static_cast<int32_t>(truncated);
  }
  return 0;
}

}  // namespace Vantor
