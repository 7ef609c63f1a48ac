#pragma once
// Every time the layer reads comes from a Clock: the app runs on a SteadyClock, tests on a
// ManualClock moved only by the host.

#include <chrono>

namespace eng {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  // Seconds since the clock was made; never goes back.
  virtual double RealtimeSinceStartup() const = 0;
  // The current instant (UTC).
  virtual TimePoint UtcNow() const = 0;
  // The device's offset of local time from UTC.
  virtual std::chrono::seconds UtcOffset() const = 0;
  // The device's wall-clock time, as a time point whose UTC calendar fields read as local time.
  TimePoint LocalNow() const { return UtcNow() + UtcOffset(); }
};

class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double RealtimeSinceStartup() const override;
  TimePoint UtcNow() const override;
  std::chrono::seconds UtcOffset() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public Clock {
 public:
  // Starts at real time 0, 2020-01-01 00:00:00 UTC, offset 0.
  ManualClock();
  double RealtimeSinceStartup() const override { return realtime_; }
  TimePoint UtcNow() const override { return utc_; }
  std::chrono::seconds UtcOffset() const override { return offset_; }

  // Moves real time and the wall clock forward; negative values are ignored.
  void Advance(double seconds);
  void SetUtcNow(TimePoint utc) { utc_ = utc; }
  // Sets the wall clock so that LocalNow() == local under the current offset.
  void SetLocalTime(TimePoint local) { utc_ = local - offset_; }
  void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

 private:
  double realtime_ = 0.0;
  TimePoint utc_;
  std::chrono::seconds offset_{0};
};

}  // namespace eng
