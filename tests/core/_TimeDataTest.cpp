#include <gtest/gtest.h>

#include "core/app/_TimeData.h"
#include "core/korvet/TimeData.h"

namespace {

using Vantor::TimeData;
using Vantor::Utility::_TimeData;

TimeData At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return TimeData::CreateTimeData(y, mo, d, h, mi, s);
}

TEST(_TimeDataTest, IsSameWeekTestsTheSecondAgainstTheMondayMidnightWeekOfTheFirst) {
  // 2024-03-11 is a Monday (server zone).
  struct Case {
    TimeData a, b;
    bool same;
    const char* what;
  };
  const Case cases[] = {
      {At(2024, 3, 10, 12), At(2024, 3, 11, 0), false, "Sunday, then the next Monday"},
      {At(2024, 3, 11, 0), At(2024, 3, 10, 23, 59, 59), false, "Monday, then the Sunday before"},
      {At(2024, 3, 13, 10), At(2024, 3, 11, 0), true, "Wednesday, then its week's first second"},
      {At(2024, 3, 13, 10), At(2024, 3, 17, 23, 59, 59), true, "Wednesday, then its week's last second"},
      {At(2024, 3, 13, 10), At(2024, 3, 18, 0), false, "Wednesday, then the next week's first second"},
      {At(2024, 3, 11, 10), At(2024, 3, 11, 9), true, "Monday, then earlier that Monday"},
      {At(2024, 3, 17, 8), At(2024, 3, 18, 7), false, "Sunday, then the next Monday before that time of day"},
      {At(2024, 12, 31, 12), At(2025, 1, 5, 12), true, "a week across the new year"},
  };
  for (const Case& c : cases) EXPECT_EQ(_TimeData::IsSameWeek(c.a, c.b), c.same) << c.what;
}

TEST(_TimeDataTest, IsSameDayAndMonthCompareFieldsNotTimestamps) {
  const TimeData morning = At(2024, 3, 11, 0);
  const TimeData night = At(2024, 3, 11, 23, 59, 59);
  EXPECT_TRUE(_TimeData::IsSameDay(morning, night));

  TimeData shifted = morning;  // same timestamp, other day field
  shifted.Day = 12;
  EXPECT_FALSE(_TimeData::IsSameDay(morning, shifted));
  EXPECT_TRUE(_TimeData::IsSameMonth(morning, shifted));

  TimeData fieldsOnly = morning;  // same fields, timestamp far away
  fieldsOnly.Timestamp += 40 * 86400;
  EXPECT_TRUE(_TimeData::IsSameDay(morning, fieldsOnly));

  EXPECT_FALSE(_TimeData::IsSameDay(At(2024, 3, 11), At(2023, 3, 11)));
  EXPECT_FALSE(_TimeData::IsSameMonth(At(2024, 3, 1), At(2023, 3, 1)));
  EXPECT_FALSE(_TimeData::IsSameMonth(At(2024, 3, 31), At(2024, 4, 1)));
}

}  // namespace
