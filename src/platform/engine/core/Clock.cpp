/*
 * Implements a clock that follows the device and one that moves only on request. Elapsed time
 * comes from the steady clock, so changing the device's date does not disturb it, while UtcNow may
 * jump.
 */
#include "platform/engine/core/Clock.h"

#include <cmath>
#include <ctime>

namespace eng {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::RealtimeSinceStartup() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

Clock::TimePoint SteadyClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SteadyClock::UtcOffset() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
  std::tm utc{};
  gmtime_s(&utc, &now);
  local.tm_isdst = -1;
  return std::chrono::seconds(static_cast<long long>(std::difftime(std::mktime(&local), std::mktime(&utc))));
#else
  localtime_r(&now, &local);
  // Seconds east of UTC with daylight saving included: nine hours ahead gives 32400.
  return std::chrono::seconds(local.tm_gmtoff);
#endif
}

ManualClock::ManualClock() : utc_(std::chrono::sys_days{std::chrono::year{2020} / 1 / 1}) {}

void ManualClock::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative values.
  if (!(seconds > 0.0)) return;
  realtime_ += seconds;
  utc_ += std::chrono::duration_cast<Clock::TimePoint::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace eng
