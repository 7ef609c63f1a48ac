#pragma once
// Plain UTC Unix-time conversions (no server zone). The device's clock is the current engine's clock (the
// system clock without an engine).

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/korvet/DateTime.h"

namespace Korvet {

class UnixTime {
 public:
  static constexpr UtcDateTime UNIX_EPOCH{};
  static constexpr UtcDateTime UNIX_EPOCH_JST = UNIX_EPOCH + std::chrono::hours(9);

  // The device's current Unix time.
  static int64_t Now();
  // Seconds from UNIX_EPOCH, truncated toward zero.
  static int64_t FromDateTime(UtcDateTime dateTime);
  // A value not marked as UTC is the device's local time: its offset is taken off first.
  static int64_t FromDateTime(DateTime deviceLocal);
  // std::out_of_range outside the years 1 to 9999.
  static UtcDateTime FromUnixTime(int64_t unixTime);

  // The device clock's current instant, and its offset of local time from UTC.
  static UtcDateTime DeviceUtcNow();
  static std::chrono::seconds DeviceUtcOffset();
  // A Unix time read on the device's local calendar; none when it falls outside the years 1 to 9999.
  static std::optional<CalendarFields> DeviceLocalFields(int64_t unixTime);
};

}  // namespace Korvet
