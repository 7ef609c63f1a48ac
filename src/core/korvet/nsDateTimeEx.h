#pragma once

#include <string_view>

#include "core/korvet/DateTime.h"

namespace Korvet {

class nsDateTimeEx {
 public:
  static constexpr std::string_view TimeFormat = "yyyy-MM-dd HH:mm:ss";

  // Parses exactly "yyyy-MM-dd HH:mm:ss" (e.g. "2021-03-04 05:06:07"; every field with its full digit
  // count, nothing around it, a valid date-time). FormatException for any other text.
  static DateTime ToFormattedTime(std::string_view time);
};

}  // namespace Korvet
