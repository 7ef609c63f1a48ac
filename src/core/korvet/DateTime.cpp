/*
 * Converts between microsecond counts, calendar fields and two families of text forms, using the
 * proleptic Gregorian calendar of std::chrono. The parsers read fields from left to right through
 * one shared position, and hand back only fields that IsValid accepts. FromFields does not check
 * its input, so fields from elsewhere must pass IsValid first.
 */
#include "core/korvet/DateTime.h"

namespace Korvet::datetime_detail {

using namespace std::chrono;

DateTime MinValue() { return DateTime(local_days(year(1) / January / 1).time_since_epoch()); }

DateTime MaxValue() {
  // The start of the last day plus one day, less one microsecond, is that day's final tick.
  return DateTime(local_days(year(9999) / December / 31).time_since_epoch()) + days(1) - TimeSpan(1);
}

bool IsValid(const CalendarFields& f) {
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1) return false;
  if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59) return false;
  // The range checks above make the casts to unsigned harmless; ok() then compares the day with
  // the length of the month, so 2023-02-29 is refused and 2024-02-29 accepted.
  const year_month_day ymd{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
  return ymd.ok();
}

DateTime FromFields(const CalendarFields& f) {
  const year_month_day ymd{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
  return DateTime(local_days(ymd).time_since_epoch()) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
}

CalendarFields ToFields(DateTime value) {
  // floor rounds towards the past, also for negative counts before 1970. One microsecond before
  // 1970-01-01 thus gives the date 1969-12-31 and the time 23:59:59; the fraction of a second is
  // dropped.
  const local_days date = floor<days>(value);
  const year_month_day ymd{date};
  const hh_mm_ss<TimeSpan> tod{value - date};
  return {static_cast<int32_t>(int(ymd.year())), static_cast<int32_t>(unsigned(ymd.month())),
          static_cast<int32_t>(unsigned(ymd.day())), static_cast<int32_t>(tod.hours().count()),
          static_cast<int32_t>(tod.minutes().count()), static_cast<int32_t>(tod.seconds().count())};
}

DayOfWeek WeekdayOf(DateTime value) {
  // c_encoding() counts from Sunday = 0, which matches the values of DayOfWeek.
  return static_cast<DayOfWeek>(weekday(floor<days>(value)).c_encoding());
}

DateTime AddSeconds(DateTime value, int64_t secs) {
  // Bounds checked in seconds first, so no microsecond count can overflow.
  const int64_t lo = duration_cast<seconds>(MinValue() - value).count() - 1;
  const int64_t hi = duration_cast<seconds>(MaxValue() - value).count() + 1;
  // These bounds are one second wider than the range, and the exact check below decides. From
  // MaxValue, hi is 1, so adding 1 passes here and is refused there.
  if (secs < lo || secs > hi) throw std::out_of_range("The added seconds leave the representable date-times");
  const DateTime out = value + seconds(secs);
  if (out < MinValue() || out > MaxValue()) throw std::out_of_range("The added seconds leave the representable date-times");
  return out;
}

}  // namespace Korvet::datetime_detail

namespace Korvet::datetime_detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads minDigits to maxDigits digits at pos.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int32_t& out) {
  int count = 0;
  int32_t value = 0;
  while (pos < text.size() && count < maxDigits && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count < minDigits) return false;
  // A longer run of digits than allowed is not this form.
  if (pos < text.size() && IsDigit(text[pos])) return false;
  // out is written only on success, whereas pos may have moved on a failed read; callers give up
  // at the first failure.
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

bool ParseExact(std::string_view text, CalendarFields& out) {
  CalendarFields f;
  size_t pos = 0;
  // && runs the reads strictly in order, each starting where the last one stopped.
  const bool ok = ReadNumber(text, pos, 4, 4, f.year) && Expect(text, pos, '-') &&
                  ReadNumber(text, pos, 2, 2, f.month) && Expect(text, pos, '-') &&
                  ReadNumber(text, pos, 2, 2, f.day) && Expect(text, pos, ' ') &&
                  ReadNumber(text, pos, 2, 2, f.hour) && Expect(text, pos, ':') &&
                  ReadNumber(text, pos, 2, 2, f.minute) && Expect(text, pos, ':') &&
                  ReadNumber(text, pos, 2, 2, f.second) && pos == text.size() && IsValid(f);
  if (ok) out = f;
  return ok;
}

bool ParseGeneral(std::string_view text, CalendarFields& out) {
  CalendarFields f;
  size_t pos = 0;
  if (!ReadNumber(text, pos, 4, 4, f.year) || pos >= text.size()) return false;
  // The first separator is kept and demanded again after the month, so "2024/3-5" fails.
  const char sep = text[pos];
  if (sep != '-' && sep != '/') return false;
  ++pos;
  if (!ReadNumber(text, pos, 1, 2, f.month) || !Expect(text, pos, sep) || !ReadNumber(text, pos, 1, 2, f.day))
    return false;
  // A date alone leaves the time fields at their defaults, 00:00:00. Once a separator follows, a
  // time is required, so a trailing space fails.
  if (pos < text.size()) {
    if (text[pos] != ' ' && text[pos] != 'T') return false;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, f.hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, f.minute))
      return false;
    if (pos < text.size() && (!Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, f.second))) return false;
    if (pos != text.size()) return false;
  }
  if (!IsValid(f)) return false;
  out = f;
  return true;
}

}  // namespace Korvet::datetime_detail
