#pragma once
// Date-time types of the time utilities. A DateTime is a wall-clock date and time without a zone (what it
// means is up to its user: the server zone in TimeData, the device's local time in UnixTime); a
// UtcDateTime is marked as UTC. Both count microseconds; years 1 to 9999 are valid.

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/korvet/Format.h"

namespace Korvet {

using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::local_time<TimeSpan>;
using UtcDateTime = std::chrono::sys_time<TimeSpan>;

enum class DayOfWeek : int32_t { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };
KORVET_ENUM_NAMES(DayOfWeek, {DayOfWeek::Sunday, "Sunday"}, {DayOfWeek::Monday, "Monday"},
                  {DayOfWeek::Tuesday, "Tuesday"}, {DayOfWeek::Wednesday, "Wednesday"},
                  {DayOfWeek::Thursday, "Thursday"}, {DayOfWeek::Friday, "Friday"},
                  {DayOfWeek::Saturday, "Saturday"})

// A text that is not a date and time of an accepted form.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The six calendar fields of a date-time.
struct CalendarFields {
  int32_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

namespace datetime_detail {
// The earliest and latest representable values (0001-01-01 00:00:00 and 9999-12-31 23:59:59.999999).
DateTime MinValue();
DateTime MaxValue();
// Whether the fields make a valid date-time (years 1 to 9999).
bool IsValid(const CalendarFields& f);
// The date-time of valid fields.
DateTime FromFields(const CalendarFields& f);
CalendarFields ToFields(DateTime value);
DayOfWeek WeekdayOf(DateTime value);
// value + seconds; std::out_of_range when the result leaves the valid years.
DateTime AddSeconds(DateTime value, int64_t seconds);
}  // namespace datetime_detail

}  // namespace Korvet

namespace Korvet::datetime_detail {
// Exactly "yyyy-MM-dd HH:mm:ss" (every field with its full digit count). False for anything else.
bool ParseExact(std::string_view text, CalendarFields& out);
// The general forms: a date "yyyy-M-d" or "yyyy/M/d" (four-digit year, one- or two-digit month and day, the
// same separator twice), alone or followed by one space or "T" and a time "H:mm" or "H:mm:ss" (one- or
// two-digit hour, two-digit minutes and seconds). Nothing before or after. The fields must form a valid
// date-time. False for anything else.
bool ParseGeneral(std::string_view text, CalendarFields& out);
}  // namespace Korvet::datetime_detail
