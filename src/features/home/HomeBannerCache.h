#pragma once
// The hint a tapped home banner leaves for the next screen (cache entry under CacheKey::HomeBanner).

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor {

struct HomeBannerCache {
  std::optional<std::string> subParam;

  // The hint as a 32-bit integer, else as a decimal number truncated toward zero, else 0.
  int32_t GetSubParamToInt() const;
};

}  // namespace Vantor
