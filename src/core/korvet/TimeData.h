#pragma once
// The server clock and the calendar record of the server's zone.
//
// Every calendar value is a wall-clock date-time of UTC+8: Unix time 0 is 1970-01-01 08:00:00, and every
// conversion counts from UNIX_EPOCH_CNT. The clock is an anchor (a server-zone date-time) plus the engine's
// real time elapsed since it was set; server times within 20 seconds of the clock are absorbed, and an anchor
// made from the device clock is always replaced by the first server time. NowDatetime adds the same 8 hours
// to the device's UTC time, so NowUnixTime is the device's own Unix time. A Unix time whose date-time falls
// outside the years 1 to 9999 is a std::out_of_range error wherever one is converted. Main thread only.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/korvet/DateTime.h"

namespace Vantor {

class TimeData {
 public:
  using DateTime = Korvet::DateTime;
  using TimeSpan = Korvet::TimeSpan;
  using DayOfWeek = Korvet::DayOfWeek;

  // The clock's anchor.
  struct DateTimeData {
    DateTime GameStartDateTime{};
    bool AutoCreated = false;  // made from the device clock, not from a server time

    // From the device clock (NowDatetime).
    static DateTimeData Create();
    static DateTimeData Create(DateTime value);
  };

  int32_t Year = 0;
  int32_t Month = 0;
  int32_t Day = 0;
  int32_t Hour = 0;
  int32_t Min = 0;
  int32_t Sec = 0;
  int64_t Timestamp = 0;

  static constexpr std::string_view FORMAT_DEFAULT = "YYYY-MM-DD hh:mm:ss";
  static constexpr std::string_view FORMAT_YMD = "YYYY-MM-DD";
  static constexpr std::string_view FORMAT_MD_hhmm = "MM/DD hh:mm";
  static constexpr DateTime UNIX_EPOCH{};
  static constexpr DateTime UNIX_EPOCH_CNT = UNIX_EPOCH + std::chrono::hours(8);
  static constexpr DateTime UNIX_EPOCH_JST = UNIX_EPOCH + std::chrono::hours(9);

  // ---- the clock
  // Re-anchors the clock on a server time unless it lies within 20 seconds of the clock (and the anchor came
  // from a server). std::out_of_range, with the anchor unchanged, for a time outside the years 1 to 9999.
  static void SetTimestamp(int64_t unixTime);
  // The clock's Unix time: anchor plus the engine's real time since the anchor was set.
  static int64_t NowTimestamp();
  // The anchor; made from the device clock when there is none.
  static DateTime GameStartDateTime();
  static float TimestampRealtimeSinceStartup() { return SetTimestampRealtimeSinceStartup; }
  // The device's UTC time plus 8 hours.
  static DateTime NowDatetime();
  // The device's Unix time.
  static int64_t NowUnixTime();
  static int32_t TotalDayFromNow();
  // Day number of the value's date, 1970-01-01 being day 0 (earlier dates negative).
  static int32_t TotalDay(DateTime targetDateTime);
  // No anchor, as at application start (tests).
  static void ResetClock();

  // ---- making records
  static TimeData CreateTimeData(int64_t timestamp);
  // Timestamp 0 when the fields are no valid date-time.
  static TimeData CreateTimeData(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t min, int32_t sec);
  static TimeData CreateTimeDataFromNow();
  static TimeData CreateTimeDataWithAddSec(int64_t sec);
  // Today (server clock) at 00:00:00.
  static TimeData CreateTimeDataFromStartDay();
  static TimeData CreateTimeDataFromDateTime(DateTime datetime);
  // Accepted forms: "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd"; month, day and hour
  // may have one digit, the time may leave out the seconds ("HH:mm") and may follow "T" instead of the space.
  // The fields must form a valid date-time, with nothing before or after. Korvet::FormatException for any
  // other text.
  static TimeData CreateTimeDataFromString(std::string_view timeString);
  void CalcTimestamp();

  // ---- formatting and comparing
  // Replaces, in this order and wherever they occur (case-sensitive): "YYYY" (at least four digits), "MM",
  // "DD", "hh", "mm", "ss" (at least two digits each).
  std::string ToDatetimeString(std::string_view format) const;
  std::string ToDatetimeString() const { return ToDatetimeString(FORMAT_DEFAULT); }
  std::string ToDatetimeStringYMD() const { return ToDatetimeString(FORMAT_YMD); }
  std::string ToDateTimeStrigMMDD_hhmm() const { return ToDatetimeString(FORMAT_MD_hhmm); }
  // to - this (positive when `to` is later).
  TimeSpan SubTimeSpan(const TimeData& toTimeData) const { return SubTimeSpan(*this, toTimeData); }
  static TimeSpan SubTimeSpan(const TimeData& fromTimeData, const TimeData& toTimeData);

  // ---- weekdays (Sunday 0 to Saturday 6)
  static DayOfWeek GetDayOfWeek(int64_t timestamp);
  // One character: 日 月 火 水 木 金 土.
  static std::string GetDayOfWeekToJa(int64_t timestamp);
  static DayOfWeek GetTargetDayOfWeek(int32_t daysLater);
  // From now to 00:00:00 / 23:59:59 of the next day (today included) that is `target`.
  static TimeSpan GetNearDayOfWeekSpanToStart(DayOfWeek target);
  static TimeSpan GetNearDayOfWeekSpan(DayOfWeek target);
  // The latest day on or before the time that is `week`, at the time's time of day.
  static TimeData GetWeekStartTimeDate(int64_t unixTime, DayOfWeek week);

 private:
  static DateTime FromUnixTime(int64_t unixTime);
  static int64_t FromDateTime(DateTime cntDateTime);
  static void SetGameStartDateTime(DateTime value);
  // Anchor plus elapsed real time.
  static DateTime ClockNow();

  static inline std::optional<DateTimeData> p_GameStartDateTimeData;
  static inline float SetTimestampRealtimeSinceStartup = 0.0f;
};

}  // namespace Vantor
