#include "core/korvet/TimeData.h"

#include <cmath>
#include <cstdlib>

#include "core/korvet/UnixTime.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

using namespace std::chrono;
namespace dt = Korvet::datetime_detail;

namespace {

// At least `digits` digits, the sign in front.
std::string Padded(int64_t value, int digits) {
  std::string out = std::to_string(value < 0 ? -value : value);
  if (static_cast<int>(out.size()) < digits) out.insert(0, digits - out.size(), '0');
  return value < 0 ? "-" + out : out;
}

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
    text.replace(pos, what.size(), with);
}

TimeData FromFields(const Korvet::CalendarFields& f) {
  TimeData data;
  data.Year = f.year;
  data.Month = f.month;
  data.Day = f.day;
  data.Hour = f.hour;
  data.Min = f.minute;
  data.Sec = f.second;
  return data;
}

// The real time since the anchor was set, as a span rounded to milliseconds.
TimeData::TimeSpan ElapsedSinceAnchor() {
  const float elapsed = eng::Time::realtimeSinceStartup() - TimeData::TimestampRealtimeSinceStartup();
  return duration_cast<TimeData::TimeSpan>(milliseconds(std::llround(static_cast<double>(elapsed) * 1000.0)));
}

}  // namespace

TimeData::DateTimeData TimeData::DateTimeData::Create() { return {NowDatetime(), true}; }

TimeData::DateTimeData TimeData::DateTimeData::Create(DateTime value) { return {value, false}; }

TimeData::DateTime TimeData::FromUnixTime(int64_t unixTime) { return dt::AddSeconds(UNIX_EPOCH_CNT, unixTime); }

int64_t TimeData::FromDateTime(DateTime cntDateTime) { return duration_cast<seconds>(cntDateTime - UNIX_EPOCH_CNT).count(); }

void TimeData::SetGameStartDateTime(DateTime value) { p_GameStartDateTimeData = DateTimeData::Create(value); }

TimeData::DateTime TimeData::GameStartDateTime() {
  if (!p_GameStartDateTimeData) p_GameStartDateTimeData = DateTimeData::Create();
  return p_GameStartDateTimeData->GameStartDateTime;
}

TimeData::DateTime TimeData::ClockNow() { return GameStartDateTime() + ElapsedSinceAnchor(); }

void TimeData::SetTimestamp(int64_t unixTime) {
  const DateTime t = FromUnixTime(unixTime);
  const int64_t now = NowTimestamp();
  const int64_t s = FromDateTime(t);
  const int64_t difference = now - s;
  if (p_GameStartDateTimeData && !p_GameStartDateTimeData->AutoCreated && difference >= -20 && difference <= 20)
    return;
  SetGameStartDateTime(t);
  SetTimestampRealtimeSinceStartup = eng::Time::realtimeSinceStartup();
}

int64_t TimeData::NowTimestamp() { return FromDateTime(ClockNow()); }

TimeData::DateTime TimeData::NowDatetime() {
  return DateTime(Korvet::UnixTime::DeviceUtcNow().time_since_epoch()) + hours(8);
}

int64_t TimeData::NowUnixTime() { return FromDateTime(NowDatetime()); }

int32_t TimeData::TotalDayFromNow() { return TotalDay(ClockNow()); }

int32_t TimeData::TotalDay(DateTime targetDateTime) {
  return static_cast<int32_t>(floor<days>(targetDateTime - UNIX_EPOCH).count());
}

void TimeData::ResetClock() {
  p_GameStartDateTimeData.reset();
  SetTimestampRealtimeSinceStartup = 0.0f;
}

TimeData TimeData::CreateTimeData(int64_t timestamp) {
  TimeData data = FromFields(dt::ToFields(FromUnixTime(timestamp)));
  data.Timestamp = timestamp;
  return data;
}

TimeData TimeData::CreateTimeData(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min, int32_t sec) {
  TimeData data = FromFields({year, month, day, hour, min, sec});
  data.CalcTimestamp();
  return data;
}

TimeData TimeData::CreateTimeDataFromNow() { return CreateTimeData(NowTimestamp()); }

TimeData TimeData::CreateTimeDataWithAddSec(int64_t sec) { return CreateTimeData(NowTimestamp() + sec); }

TimeData TimeData::CreateTimeDataFromStartDay() {
  const TimeData now = CreateTimeDataFromNow();
  return CreateTimeData(now.Year, now.Month, now.Day, 0, 0, 0);
}

TimeData TimeData::CreateTimeDataFromDateTime(DateTime datetime) {
  TimeData data = FromFields(dt::ToFields(datetime));
  data.CalcTimestamp();
  return data;
}

TimeData TimeData::CreateTimeDataFromString(std::string_view timeString) {
  Korvet::CalendarFields fields;
  if (!dt::ParseGeneral(timeString, fields))
    throw Korvet::FormatException("String '" + std::string(timeString) + "' was not recognized as a valid DateTime.");
  return CreateTimeDataFromDateTime(dt::FromFields(fields));
}

void TimeData::CalcTimestamp() {
  const Korvet::CalendarFields fields{Year, Month, Day, Hour, Min, Sec};
  Timestamp = dt::IsValid(fields) ? FromDateTime(dt::FromFields(fields)) : 0;
}

std::string TimeData::ToDatetimeString(std::string_view format) const {
  std::string out(format);
  ReplaceAll(out, "YYYY", Padded(Year, 4));
  ReplaceAll(out, "MM", Padded(Month, 2));
  ReplaceAll(out, "DD", Padded(Day, 2));
  ReplaceAll(out, "hh", Padded(Hour, 2));
  ReplaceAll(out, "mm", Padded(Min, 2));
  ReplaceAll(out, "ss", Padded(Sec, 2));
  return out;
}

TimeData::TimeSpan TimeData::SubTimeSpan(const TimeData& fromTimeData, const TimeData& toTimeData) {
  return duration_cast<TimeSpan>(seconds(toTimeData.Timestamp - fromTimeData.Timestamp));
}

TimeData::DayOfWeek TimeData::GetDayOfWeek(int64_t timestamp) { return dt::WeekdayOf(FromUnixTime(timestamp)); }

std::string TimeData::GetDayOfWeekToJa(int64_t timestamp) {
  static constexpr const char* kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
  return kNames[static_cast<int>(GetDayOfWeek(timestamp))];
}

TimeData::DayOfWeek TimeData::GetTargetDayOfWeek(int32_t daysLater) {
  const int64_t today = static_cast<int64_t>(dt::WeekdayOf(FromUnixTime(NowTimestamp())));
  return static_cast<DayOfWeek>(((today + daysLater) % 7 + 7) % 7);
}

namespace {
// Midnight of the next day on or after `now` that is `target`.
Korvet::DateTime NextDayOf(Korvet::DateTime now, Korvet::DayOfWeek target) {
  const int ahead = (static_cast<int>(target) - static_cast<int>(dt::WeekdayOf(now)) + 7) % 7;
  return floor<days>(now) + days(ahead);
}
}  // namespace

TimeData::TimeSpan TimeData::GetNearDayOfWeekSpanToStart(DayOfWeek target) {
  const DateTime now = FromUnixTime(NowTimestamp());
  return NextDayOf(now, target) - now;
}

TimeData::TimeSpan TimeData::GetNearDayOfWeekSpan(DayOfWeek target) {
  const DateTime now = FromUnixTime(NowTimestamp());
  return NextDayOf(now, target) + hours(23) + minutes(59) + seconds(59) - now;
}

TimeData TimeData::GetWeekStartTimeDate(int64_t unixTime, DayOfWeek week) {
  const DateTime t = FromUnixTime(unixTime);
  const int w = static_cast<int>(dt::WeekdayOf(t));
  const int target = static_cast<int>(week);
  const int shift = w < target ? target - 7 - w : w > target ? target - w : 0;
  return CreateTimeDataFromDateTime(t + days(shift));
}

}  // namespace Vantor
