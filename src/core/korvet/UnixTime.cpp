/*
 * Converts between Unix seconds, UTC date-times and the device's local calendar. The current
 * instant and the zone offset come from DeviceUtcNow and DeviceUtcOffset, which the other methods
 * build on.
 */
#include "core/korvet/UnixTime.h"

#include <ctime>
#include <stdexcept>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Engine.h"

namespace Korvet {

using namespace std::chrono;

UtcDateTime UnixTime::DeviceUtcNow() {
  const eng::Clock::TimePoint now =
      eng::Engine::HasCurrent() ? eng::Engine::Current().clock().UtcNow() : system_clock::now();
  return time_point_cast<TimeSpan>(now);
}

seconds UnixTime::DeviceUtcOffset() {
  if (eng::Engine::HasCurrent()) return eng::Engine::Current().clock().UtcOffset();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

int64_t UnixTime::Now() { return FromDateTime(DeviceUtcNow()); }

int64_t UnixTime::FromDateTime(UtcDateTime dateTime) {
  return duration_cast<seconds>(dateTime - UNIX_EPOCH).count();
}

// With an offset of 9 hours, a local 1970-01-01 09:00:00 gives 0. The offset is asked for without
// a date, so it does not depend on the value converted.
int64_t UnixTime::FromDateTime(DateTime deviceLocal) {
  return FromDateTime(UtcDateTime(deviceLocal.time_since_epoch() - DeviceUtcOffset()));
}

UtcDateTime UnixTime::FromUnixTime(int64_t unixTime) {
  const DateTime local = datetime_detail::AddSeconds(DateTime(UNIX_EPOCH.time_since_epoch()), unixTime);
  return UtcDateTime(local.time_since_epoch());
}

namespace {
// Far beyond any real date; keeps the zone offset from overflowing.
constexpr int64_t kLargestUnixTime = 250000000000;
}  // namespace

std::optional<CalendarFields> UnixTime::DeviceLocalFields(int64_t unixTime) {
  if (unixTime > kLargestUnixTime || unixTime < -kLargestUnixTime) return std::nullopt;
  try {
    const int64_t offset = DeviceUtcOffset().count();
    // The offset is added before the split into fields, so the fields read as local time: 0 with
    // an offset of 32400 gives 1970-01-01 09:00:00.
    return datetime_detail::ToFields(datetime_detail::AddSeconds(DateTime{}, unixTime + offset));
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace Korvet
