#include "core/app/_TimeData.h"

#include <cstdint>

namespace Vantor::Utility {

namespace {
constexpr int64_t kWeekSeconds = 604800;
}

bool _TimeData::IsSameDay(const TimeData& a, const TimeData& b) {
  return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

bool _TimeData::IsSameWeek(const TimeData& a, const TimeData& b) {
  // The Monday on or before `a` keeps a's time of day; the week starts at that Monday's midnight.
  const TimeData monday = TimeData::GetWeekStartTimeDate(a.Timestamp, TimeData::DayOfWeek::Monday);
  const int64_t start = monday.Timestamp -
                        (static_cast<int64_t>(monday.Hour) * 3600 + static_cast<int64_t>(monday.Min) * 60 + monday.Sec);
  return b.Timestamp >= start && b.Timestamp < start + kWeekSeconds;
}

bool _TimeData::IsSameMonth(const TimeData& a, const TimeData& b) { return a.Month == b.Month && a.Year == b.Year; }

}  // namespace Vantor::Utility
