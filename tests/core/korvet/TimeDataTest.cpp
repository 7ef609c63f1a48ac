/*
 * Checks the server clock, the calendar records built in its UTC+8 zone, the text parsers, Unix
 * time conversions and the stopwatch. TimeData keeps one static clock: SetTimestamp ties a server
 * time to the real-time counter, and later reads add the time elapsed since then. Tests therefore
 * set an anchor first, advance the host's clock and then read, and the fixture resets the clock
 * around each test. The remaining tests convert fixed values and compare fields or timestamps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/DateTime.h"
#include "core/korvet/StopWatch.h"
#include "core/korvet/TimeData.h"
#include "core/korvet/UnixTime.h"
#include "core/korvet/nsDateTimeEx.h"
#include "platform/testing/Host.h"

namespace time_test {

using namespace std::chrono;
using Korvet::DayOfWeek;
using Korvet::FormatException;
using Vantor::TimeData;

std::string Fields(const TimeData& t) { return t.ToDatetimeString(); }

// Builds a plain wall-clock value with no zone attached; callers choose what zone it stands for.
TimeData::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return TimeData::DateTime(local_days(year(y) / mo / d).time_since_epoch()) + hours(h) + minutes(mi) + seconds(s);
}

// Unix time of a server-zone (UTC+8) wall-clock time.
int64_t Unix(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return TimeData::CreateTimeData(y, mo, d, h, mi, s).Timestamp;
}

// The clock is static and would carry an anchor from one test into the next, so it is reset on
// both sides. The host member is built before the constructor body and destroyed after the
// destructor body, so it exists during both resets.
class TimeDataTest : public ::testing::Test {
 public:
  TimeDataTest() { TimeData::ResetClock(); }
  ~TimeDataTest() override { TimeData::ResetClock(); }

  // A server anchor at `unixTime` set when the real-time counter reads `realtime`.
  void Anchor(int64_t unixTime, double realtime) {
    // Advances by what is missing to the wanted reading. This has to come before SetTimestamp,
    // which records the counter as its mark.
    host.clock().Advance(realtime - eng::Time::realtimeSinceStartupAsDouble());
    TimeData::SetTimestamp(unixTime);
  }

  eng::testing::Host host;
};

TEST_F(TimeDataTest, ClockFollowsRealTimeAndAbsorbsSmallDifferences) {
  Anchor(1'000'000, 100.0);
  host.clock().Advance(30.5);
  // The elapsed 30.5 s count as 30 whole seconds.
  EXPECT_EQ(TimeData::NowTimestamp(), 1'000'030);

  struct Case {
    int64_t server;
    bool reanchors;
  };
  // Each case anchors at 1,000,000 and reads 1,000,030 30.5 s later; now - server between -20 and 20 is
  // absorbed.
  const std::vector<Case> cases = {
      {1'000'050, false}, {1'000'010, false}, {1'000'030, false}, {1'000'051, true}, {1'000'009, true}};
  for (const Case& c : cases) {
    // Dropping the anchor makes the next SetTimestamp be taken as it is; otherwise the previous
    // case could absorb it.
    TimeData::ResetClock();
    // The real-time counter runs on across cases, so the expected mark is relative to its reading
    // here.
    const float mark = eng::Time::realtimeSinceStartup();
    TimeData::SetTimestamp(1'000'000);
    host.clock().Advance(30.5);
    ASSERT_EQ(TimeData::NowTimestamp(), 1'000'030);
    // The clock reads 1,000,030. A server time of 1,000,050 differs by -20 and is absorbed, while
    // 1,000,051 differs by -21 and sets a new anchor.
    TimeData::SetTimestamp(c.server);
    if (c.reanchors) {
      EXPECT_EQ(TimeData::NowTimestamp(), c.server) << c.server;
      EXPECT_FLOAT_EQ(TimeData::TimestampRealtimeSinceStartup(), mark + 30.5f) << c.server;
    } else {
      EXPECT_EQ(TimeData::NowTimestamp(), 1'000'030) << c.server;
      EXPECT_FLOAT_EQ(TimeData::TimestampRealtimeSinceStartup(), mark) << c.server;
    }
  }
}

TEST_F(TimeDataTest, DeviceAnchorIsReplacedByTheFirstServerTime) {
  host.clock().SetUtcNow(system_clock::time_point(seconds(5'000'000)));
  host.clock().Advance(10.0);
  // The first read makes a device-based anchor: the device's Unix time, real-time mark 0.
  EXPECT_EQ(TimeData::GameStartDateTime(), TimeData::DateTime(seconds(5'000'010 + 8 * 3600)));
  // The anchor holds 5,000,010 and the counter has moved 10 s from mark 0, which makes 5,000,020.
  EXPECT_EQ(TimeData::NowTimestamp(), 5'000'020);  // the mark stays 0 while the counter reads 10
  // The 20 s tolerance applies between server times. An anchor that came from the device gives way
  // even to a time 5 s off, and the mark moves to the current counter.
  TimeData::SetTimestamp(5'000'015);               // within 20 s, still taken
  EXPECT_EQ(TimeData::NowTimestamp(), 5'000'015);
  EXPECT_FLOAT_EQ(TimeData::TimestampRealtimeSinceStartup(), 10.0f);
  // 5,000,015 - 5,000,030 is -15, inside the tolerance, so the clock keeps its reading.
  TimeData::SetTimestamp(5'000'030);  // now a server anchor: absorbed
  EXPECT_EQ(TimeData::NowTimestamp(), 5'000'015);
}

TEST_F(TimeDataTest, DeviceTimesUseTheSameEightHours) {
  host.clock().SetUtcNow(system_clock::time_point(seconds(1'600'000'000)));
  EXPECT_EQ(TimeData::NowUnixTime(), 1'600'000'000);
  // The date is the Unix time shifted by 28,800 s, while the Unix time itself carries no shift.
  EXPECT_EQ(TimeData::NowDatetime(), TimeData::DateTime(seconds(1'600'000'000 + 8 * 3600)));
  EXPECT_EQ(Korvet::UnixTime::Now(), 1'600'000'000);
}

TEST_F(TimeDataTest, OutOfRangeServerTimeIsAnErrorAndLeavesTheClock) {
  Anchor(1'000'000, 1.0);
  // The two limits lie far outside the calendar, and 300,000,000,000 s falls after the year 9999.
  // The refusal comes before the clock is touched, so the last check still reads the old anchor.
  for (int64_t bad : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t{300'000'000'000}}) {
    EXPECT_THROW(TimeData::SetTimestamp(bad), std::out_of_range) << bad;
    EXPECT_THROW(TimeData::CreateTimeData(bad), std::out_of_range) << bad;
  }
  EXPECT_EQ(TimeData::NowTimestamp(), 1'000'000);
}

TEST_F(TimeDataTest, RecordsAreServerZoneCalendarTimes) {
  const TimeData zero = TimeData::CreateTimeData(0);
  // Timestamp 0 is 08:00 on the server's calendar, and one second earlier is still the same day
  // there.
  EXPECT_EQ(zero.ToDatetimeString(), "1970-01-01 08:00:00");
  EXPECT_EQ(zero.ToDatetimeStringYMD(), "1970-01-01");
  EXPECT_EQ(zero.ToDateTimeStrigMMDD_hhmm(), "01/01 08:00");
  EXPECT_EQ(zero.Timestamp, 0);
  EXPECT_EQ(TimeData::CreateTimeData(-1).ToDatetimeString(), "1970-01-01 07:59:59");

  const TimeData leap = TimeData::CreateTimeData(2020, 2, 29, 23, 59, 59);
  // 23:59:59 in UTC+8 is 15:59:59 UTC on the same leap day.
  EXPECT_EQ(leap.Timestamp, 1'582'991'999);
  EXPECT_EQ(Fields(TimeData::CreateTimeData(leap.Timestamp)), "2020-02-29 23:59:59");
  // The 900 ms are dropped, not rounded up to the next second.
  EXPECT_EQ(Fields(TimeData::CreateTimeDataFromDateTime(At(2021, 3, 4, 5, 6, 7) + milliseconds(900))),
            "2021-03-04 05:06:07");
}

TEST_F(TimeDataTest, InvalidFieldsGiveTimestampZero) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  // Covers days missing from their month, month 0 and 13, hour 24, minute 60, a negative second,
  // and years outside 1 to 9999.
  const std::vector<Case> cases = {{2020, 2, 30, 0, 0, 0}, {2021, 13, 1, 0, 0, 0}, {2021, 4, 31, 0, 0, 0},
                                   {2021, 0, 1, 0, 0, 0},  {2021, 1, 1, 24, 0, 0}, {2021, 1, 1, 0, 60, 0},
                                   {2021, 1, 1, 0, 0, -1}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}};
  for (const Case& c : cases) {
    const TimeData t = TimeData::CreateTimeData(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(t.Timestamp, 0) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    EXPECT_EQ(t.Month, c.mo);  // the fields stay as given
  }
}

TEST_F(TimeDataTest, TemplatesReplaceEachFieldCaseSensitively) {
  const TimeData t = TimeData::CreateTimeData(2021, 3, 4, 5, 6, 7);
  struct Case {
    const char* format;
    const char* expected;
  };
  // Just the exact two-letter and four-letter marks are replaced. In "MMM" the first two letters
  // become 03 and the last stays, a single M is left alone, and lower-case yyyy or dd is ordinary
  // text, while mm means minutes.
  const std::vector<Case> cases = {
      {"YYYY/MM/DD hh:mm:ss", "2021/03/04 05:06:07"}, {"M", "M"}, {"mm:MM", "06:03"}, {"MMM", "03M"},
      {"DD.DD", "04.04"}, {"yyyy-dd", "yyyy-dd"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(t.ToDatetimeString(c.format), c.expected) << c.format;
  // The year is padded to four digits, so 33 prints as 0033.
  EXPECT_EQ(TimeData::CreateTimeData(33, 1, 2, 3, 4, 5).ToDatetimeString(), "0033-01-02 03:04:05");
}

TEST_F(TimeDataTest, TotalDayTakesTheFloor) {
  struct Case {
    TimeData::DateTime at;
    int32_t day;
  };
  // Times before 1970 need a floor: one second before the epoch is day -1, where cutting toward
  // zero would give 0. Noon on 1969-12-30 is -1.5 days and gives -2.
  const std::vector<Case> cases = {{At(1970, 1, 2), 1},
                                   {At(1970, 1, 1, 23, 59, 59), 0},
                                   {At(1970, 1, 1), 0},
                                   {At(1969, 12, 31, 23, 59, 59), -1},
                                   {At(1969, 12, 31), -1},
                                   {At(1969, 12, 30, 12), -2},
                                   {At(2021, 3, 3, 10), 18689}};
  for (const Case& c : cases) EXPECT_EQ(TimeData::TotalDay(c.at), c.day) << c.day;

  // Around the server's midnight on the clock.
  Anchor(Unix(1970, 1, 2) - 1, 5.0);
  // The anchor is one second before the server's midnight, so the advance below moves the count
  // from day 0 to day 1.
  EXPECT_EQ(TimeData::TotalDayFromNow(), 0);
  host.clock().Advance(1.0);
  EXPECT_EQ(TimeData::TotalDayFromNow(), 1);
}

TEST_F(TimeDataTest, Weekdays) {
  // The list starts at Thursday because 1970-01-01 was one.
  const std::vector<std::string> ja = {"木", "金", "土", "日", "月", "火", "水"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(TimeData::GetDayOfWeekToJa(k * 86400), ja[k]) << k;
    // Sunday is 0 and Thursday 4, so k = 3 gives (4 + 3) % 7 = 0, a Sunday.
    EXPECT_EQ(static_cast<int>(TimeData::GetDayOfWeek(k * 86400)), (4 + k) % 7) << k;
  }
  // The server day starts at 16:00 UTC.
  EXPECT_EQ(TimeData::GetDayOfWeek(16 * 3600 - 1), DayOfWeek::Thursday);
  EXPECT_EQ(TimeData::GetDayOfWeek(16 * 3600), DayOfWeek::Friday);
  // One second before the epoch is 07:59:59 on Thursday in the server zone, although it is still
  // Wednesday in UTC.
  EXPECT_EQ(TimeData::GetDayOfWeek(-1), DayOfWeek::Thursday);
}

TEST_F(TimeDataTest, WeekStartIsTheLatestSuchDayKeepingTheTime) {
  const int64_t wednesday = Unix(2021, 3, 3, 10);  // a Wednesday, 10:00
  struct Case {
    DayOfWeek week;
    const char* expected;
  };
  // The result goes back 0 to 6 days and never forward: Wednesday itself stays, Monday is 2 days
  // back, Friday 5 and Thursday 6.
  const std::vector<Case> cases = {{DayOfWeek::Monday, "2021-03-01 10:00:00"},
                                   {DayOfWeek::Friday, "2021-02-26 10:00:00"},
                                   {DayOfWeek::Wednesday, "2021-03-03 10:00:00"},
                                   {DayOfWeek::Thursday, "2021-02-25 10:00:00"},
                                   {DayOfWeek::Sunday, "2021-02-28 10:00:00"}};
  for (const Case& c : cases) {
    const TimeData start = TimeData::GetWeekStartTimeDate(wednesday, c.week);
    EXPECT_EQ(Fields(start), c.expected) << static_cast<int>(c.week);
    // Parsing the expected text gives the same timestamp, so the record's fields and its Unix time
    // agree.
    EXPECT_EQ(start.Timestamp, TimeData::CreateTimeDataFromString(c.expected).Timestamp);
  }
}

TEST_F(TimeDataTest, DayOfWeekSpansAndDaysFromTheClock) {
  Anchor(Unix(2021, 3, 3, 10), 1.0);  // Wednesday 10:00
  // The current weekday counts as today even though its start has passed, hence a negative span.
  // Thursday starts in 14 h, and Tuesday is 6 days ahead less the 10 h already gone.
  EXPECT_EQ(TimeData::GetNearDayOfWeekSpanToStart(DayOfWeek::Wednesday), -hours(10));
  EXPECT_EQ(TimeData::GetNearDayOfWeekSpanToStart(DayOfWeek::Thursday), hours(14));
  EXPECT_EQ(TimeData::GetNearDayOfWeekSpanToStart(DayOfWeek::Tuesday), days(6) - hours(10));
  // This variant measures to 23:59:59 of the target day instead of its start, so today gives
  // 13:59:59 and Monday adds 5 days.
  EXPECT_EQ(TimeData::GetNearDayOfWeekSpan(DayOfWeek::Wednesday), hours(13) + minutes(59) + seconds(59));
  EXPECT_EQ(TimeData::GetNearDayOfWeekSpan(DayOfWeek::Monday), days(5) + hours(13) + minutes(59) + seconds(59));

  EXPECT_EQ(TimeData::GetTargetDayOfWeek(0), DayOfWeek::Wednesday);
  EXPECT_EQ(TimeData::GetTargetDayOfWeek(1), DayOfWeek::Thursday);
  // Negative offsets must wrap into the week: Wednesday is 3, and 3 - 3 = 0 is Sunday. An offset
  // of 7 returns to the same day.
  EXPECT_EQ(TimeData::GetTargetDayOfWeek(-3), DayOfWeek::Sunday);
  EXPECT_EQ(TimeData::GetTargetDayOfWeek(7), DayOfWeek::Wednesday);

  EXPECT_EQ(Fields(TimeData::CreateTimeDataFromNow()), "2021-03-03 10:00:00");
  EXPECT_EQ(Fields(TimeData::CreateTimeDataWithAddSec(-61)), "2021-03-03 09:58:59");
  const TimeData startDay = TimeData::CreateTimeDataFromStartDay();
  EXPECT_EQ(Fields(startDay), "2021-03-03 00:00:00");
  EXPECT_EQ(startDay.Timestamp, Unix(2021, 3, 3));

  const TimeData now = TimeData::CreateTimeDataFromNow();
  // Both forms subtract the first operand from the second: now minus start is 10 h, and swapping
  // them turns the sign.
  EXPECT_EQ(startDay.SubTimeSpan(now), hours(10));
  EXPECT_EQ(TimeData::SubTimeSpan(now, startDay), -hours(10));
}

TEST_F(TimeDataTest, GeneralParserForms) {
  struct Good {
    const char* text;
    const char* expected;
  };
  // Dashes or slashes are accepted, month, day and hour may have one digit, a T may stand before
  // the time, and missing seconds or a missing time become zero.
  const std::vector<Good> good = {{"2021-03-04 05:06:07", "2021-03-04 05:06:07"},
                                  {"2021/03/04 05:06:07", "2021-03-04 05:06:07"},
                                  {"2021-03-04", "2021-03-04 00:00:00"},
                                  {"2021/03/04", "2021-03-04 00:00:00"},
                                  {"2021/3/4 5:06", "2021-03-04 05:06:00"},
                                  {"2021-03-04T23:59:59", "2021-03-04 23:59:59"},
                                  {"2020-02-29", "2020-02-29 00:00:00"}};
  for (const Good& g : good) {
    const TimeData t = TimeData::CreateTimeDataFromString(g.text);
    EXPECT_EQ(Fields(t), g.expected) << g.text;
    // None of these dates is the epoch, so a non-zero timestamp shows that the parsed fields
    // formed a valid date.
    EXPECT_NE(t.Timestamp, 0) << g.text;
  }
  // The whole text has to match: spaces at either end, mixed separators, a year without exactly
  // four digits, a one-digit second and an hour without minutes are refused, as are impossible
  // dates.
  const std::vector<const char*> bad = {"",
                                        "2021-13-01 00:00:00",
                                        "2021-02-30",
                                        "2021-03-04 05:06:07x",
                                        "2021-03-04 05:06:07 ",
                                        " 2021-03-04",
                                        "2021-03/04",
                                        "21-03-04",
                                        "02021-03-04",
                                        "2021-003-04",
                                        "2021-03-04 24:00:00",
                                        "2021-03-04 05:06:7",
                                        "2021-03-04 05",
                                        "2021-03-04T",
                                        "2021-03-04  05:06:07",
                                        "2021.03.04",
                                        "today"};
  for (const char* text : bad) {
    TimeData kept = TimeData::CreateTimeData(1, 2, 3, 4, 5, 6);
    // The exception leaves before the assignment takes place, so the earlier record survives.
    EXPECT_THROW(kept = TimeData::CreateTimeDataFromString(text), FormatException) << text;
    EXPECT_EQ(Fields(kept), "0001-02-03 04:05:06") << text;
  }
}

TEST_F(TimeDataTest, ExactParserTakesOnlyItsOneForm) {
  EXPECT_EQ(Korvet::nsDateTimeEx::ToFormattedTime("2021-03-04 05:06:07"), At(2021, 3, 4, 5, 6, 7));
  EXPECT_EQ(Korvet::nsDateTimeEx::ToFormattedTime("0001-01-01 00:00:00"), At(1, 1, 1));
  // Unlike the general parser, this one refuses slashes, a T, unpadded fields and a date without a
  // time.
  for (const char* text : {"", "2021/03/04 05:06:07", "2021-3-04 05:06:07", "2021-03-04", "2021-03-04T05:06:07",
                           "2021-13-01 00:00:00", "2021-03-04 05:06:07.5", "2021-03-04 5:06:07", "x2021-03-04 05:06:07"}) {
    EXPECT_THROW(Korvet::nsDateTimeEx::ToFormattedTime(text), FormatException) << text;
  }
}

TEST_F(TimeDataTest, UnixTimeConversions) {
  using Korvet::UnixTime;
  using Korvet::UtcDateTime;
  EXPECT_EQ(UnixTime::FromUnixTime(0), UnixTime::UNIX_EPOCH);
  EXPECT_EQ(UnixTime::FromUnixTime(86400), UtcDateTime(sys_days(year(1970) / 1 / 2).time_since_epoch()));
  // -1.5 s becomes -1, not the -2 that a floor would give.
  EXPECT_EQ(UnixTime::FromDateTime(UtcDateTime(milliseconds(-1500))), -1);  // toward zero
  EXPECT_EQ(UnixTime::FromDateTime(UtcDateTime(milliseconds(1500))), 1);
  // An unmarked value is the device's local time.
  host.clock().SetUtcOffset(hours(9));
  // With the device set to UTC+9, 09:00 local time is midnight UTC and so 0.
  EXPECT_EQ(UnixTime::FromDateTime(At(1970, 1, 1, 9)), 0);
  EXPECT_THROW(UnixTime::FromUnixTime(std::numeric_limits<int64_t>::max()), std::out_of_range);
}

TEST(StopWatchTest, LogsItsLabelAndSecondsOnce) {
  eng::testing::LogCapture log;
  {
    Korvet::StopWatch watch("load");
    const double first = watch.GetResult();
    EXPECT_GE(first, 0.0);
    // The watch is still running, so a second reading may be larger; it may also be equal if the
    // clock did not tick in between.
    EXPECT_GE(watch.GetResult(), first);
    // Dispose stops the time and writes the log line. Leaving the scope must not write a second
    // one, which the count of 1 below checks.
    watch.Dispose();
    const double stopped = watch.GetResult();
    EXPECT_EQ(watch.GetResult(), stopped);
  }
  const auto lines = log.Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].type, eng::LogType::Log);
  EXPECT_TRUE(std::regex_match(lines[0].message, std::regex(R"(load Time:[0-9.E+-]+)"))) << lines[0].message;
}

}  // namespace time_test
