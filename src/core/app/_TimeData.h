#pragma once
// Calendar comparisons of server-clock records, for daily, weekly and monthly limits.

#include "core/korvet/TimeData.h"

namespace Vantor::Utility {

class _TimeData {
 public:
  // Same day, month and year fields (the timestamps are not looked at).
  static bool IsSameDay(const TimeData& a, const TimeData& b);
  // `b` lies in the week of `a`: from the Monday 00:00 that begins it, for seven days.
  static bool IsSameWeek(const TimeData& a, const TimeData& b);
  // Same month and year fields.
  static bool IsSameMonth(const TimeData& a, const TimeData& b);
};

}  // namespace Vantor::Utility
