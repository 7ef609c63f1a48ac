/*
 * Provides stateless number helpers for percentages, range wrapping, sums, powers, rounding and
 * stepping toward a target. Integer forms guard against undefined overflow by saturating, by
 * computing in 64 bits or by wrapping in unsigned arithmetic. The averages build on CalSum, the
 * Pow overloads share one template, and the two private rounding helpers turn float results back
 * into integers.
 */
#include "core/korvet/ext/nsNumExtension.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/core/Math.h"

namespace Korvet {

namespace {

// Float to int without undefined behaviour: out-of-range values saturate, NaN gives 0.
int32_t SaturateToInt(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is exact as a float while the largest int32_t is not, so the upper test is >= against
  // 2^31. The lower limit is itself a valid int32_t, hence the strict < below.
  if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int32_t FloorToInt(float v) { return SaturateToInt(std::floor(v)); }

// Halves to the even neighbour; 64-bit so a step across the whole 32-bit range stays exact.
int64_t RoundHalfEvenToInt64(float v) {
  const float r = eng::Mathf::Round(v);
  if (std::isnan(r)) return 0;
  if (r >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
  if (r < -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

// Square and multiply: one multiplication per bit of the power.
template <class T>
T PowBySquaring(T base, uint32_t power) {
  T result = 1;
  while (power != 0) {
    // Power 5 is binary 101, so the result takes in base and base^4 and skips base^2.
    if (power & 1u) result *= base;
    power >>= 1;
    // The square made after the highest set bit is never multiplied in, so an overflow there
    // cannot reach the result.
    base *= base;
  }
  return result;
}

}  // namespace

int32_t nsNumExtension::CalPercentage(int32_t baseNum, int32_t percent) {
  // Flooring goes down, not toward zero: 15 percent of 50 is 7.5 and gives 7, while -15 percent
  // gives -8.
  return FloorToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(baseNum));
}

int32_t nsNumExtension::CalPercentage(int32_t baseNum, float percent) {
  return FloorToInt(percent / 100.0f * static_cast<float>(baseNum));
}

float nsNumExtension::CalPercentage(float baseNum, int32_t percent) {
  return static_cast<float>(percent) / 100.0f * baseNum;
}

float nsNumExtension::CalPercentage(float baseNum, float percent) { return percent / 100.0f * baseNum; }

bool nsNumExtension::IsZero(float val) { return std::fabs(val) < eng::Mathf::Epsilon; }

bool nsNumExtension::IsZero(float val, float _epsilon) { return std::fabs(val) < _epsilon; }

bool nsNumExtension::IsEqual(float valA, float valB) { return std::fabs(valA - valB) < eng::Mathf::Epsilon; }

int32_t nsNumExtension::CalLimitLoop(int32_t _val, int32_t _min, int32_t _max) {
  if (_min <= _val && _val < _max) return _val;
  // 64-bit so extreme bounds cannot overflow.
  const int64_t val = _val, min = _min, max = _max;
  const int64_t length = max - min;
  // Equal bounds leave no range to wrap into and would make the divisions below divide by zero.
  if (length == 0) return _val;
  const int64_t magnitude = length < 0 ? -length : length;
  int64_t result;
  if (val >= max) {
    // k is the number of whole ranges to step back. For 10 in [0, 3) it is 7 / 3 + 1 = 3, giving
    // 10 - 9 = 1.
    const int64_t k = (val - max) / magnitude + 1;
    result = val - k * length;
  } else {
    // The - 1 keeps a value lying an exact number of ranges below _min from moving one range too
    // far: -3 in [0, 3) gets k = 2 / 3 + 1 = 1 and lands on 0.
    const int64_t k = (min - val - 1) / magnitude + 1;
    result = val + k * length;
  }
  return static_cast<int32_t>(result);
}

float nsNumExtension::CalLimitLoop(float _val, float _min, float _max) {
  const float length = _max - _min;
  if (IsZero(length)) return _val;
  if (_max < _min) throw std::invalid_argument("nsNumExtension.CalLimitLoop: _min must not be greater than _max");
  // NaN and infinities come back as they are; fmod would turn an infinity into NaN.
  if (!std::isfinite(_val)) return _val;
  float v = _val;
  // The strict comparison keeps _max itself: 720 in 0..360 steps down to 360 and stops there.
  while (v > _max) {
    const float next = v - length;
    // Too large for a step of one range to change it: stepping would never end.
    if (next == v) {
      v = _min + std::fmod(v - _min, length);
      break;
    }
    v = next;
  }
  while (v < _min) {
    const float next = v + length;
    if (next == v) {
      v = _min + std::fmod(v - _min, length);
      // fmod keeps the sign of its first argument, which is negative here, so the remainder can
      // leave v below _min by less than one range.
      if (v < _min) v += length;
      break;
    }
    v = next;
  }
  return v;
}

int32_t nsNumExtension::CalSum(std::span<const int32_t> _array) {
  uint32_t sum = 0;
  for (int32_t v : _array) sum += static_cast<uint32_t>(v);
  return static_cast<int32_t>(sum);
}

float nsNumExtension::CalSum(std::span<const float> _array) {
  float sum = 0.0f;
  for (float v : _array) sum += v;
  return sum;
}

int32_t nsNumExtension::CalAve(std::span<const int32_t> _array) {
  if (_array.empty()) return 0;
  // The size is cast to a signed type so that a negative sum is not converted to unsigned in the
  // division: -7 over 2 elements gives -3.
  return static_cast<int32_t>(static_cast<int64_t>(CalSum(_array)) / static_cast<int64_t>(_array.size()));
}

float nsNumExtension::CalAve(std::span<const float> _array) {
  if (_array.empty()) return std::numeric_limits<float>::quiet_NaN();
  return CalSum(_array) / static_cast<float>(_array.size());
}

// The integer form wraps in unsigned arithmetic, which has no undefined overflow.
int32_t nsNumExtension::Pow(int32_t _val, uint32_t power) {
  return static_cast<int32_t>(PowBySquaring(static_cast<uint32_t>(_val), power));
}

float nsNumExtension::Pow(float _val, uint32_t power) { return PowBySquaring(_val, power); }

double nsNumExtension::Pow(double _val, uint32_t power) { return PowBySquaring(_val, power); }

std::string nsNumExtension::ToCode(bool _val) { return _val ? "true" : "false"; }

std::string nsNumExtension::ToColorString(bool _val) {
  return _val ? "<color=green>T</color>" : "<color=red>F</color>";
}

double nsNumExtension::ToRoundUp(double dValue, int32_t iDigits) {
  const double p = std::pow(10.0, iDigits);
  // Choosing ceil or floor by sign rounds the magnitude up: 1.21 at one digit becomes 12.1, then
  // 13, then 1.3, and -1.21 becomes -1.3.
  return dValue > 0 ? std::ceil(dValue * p) / p : std::floor(dValue * p) / p;
}

double nsNumExtension::ToRoundDown(double dValue, int32_t iDigits) {
  const double p = std::pow(10.0, iDigits);
  return dValue > 0 ? std::floor(dValue * p) / p : std::ceil(dValue * p) / p;
}

int32_t nsNumExtension::ChaseValue(int32_t val, int32_t target, float _rate) {
  if (val == target) return target;
  const int64_t diff = static_cast<int64_t>(target) - val;
  int64_t step = RoundHalfEvenToInt64(static_cast<float>(diff) * _rate);
  // Any step past the target lands on it; bounding it keeps val + step from overflowing.
  constexpr int64_t kBound = int64_t{1} << 40;
  step = step > kBound ? kBound : (step < -kBound ? -kBound : step);
  if (val < target) {
    // The minimum step of 1 guarantees arrival even when the rounded step is 0: from 9 to 10 at
    // rate 0.33 the step rounds to 0, yet the result is 10.
    const int64_t next = static_cast<int64_t>(val) + (step > 1 ? step : 1);
    return static_cast<int32_t>(next > target ? target : next);
  }
  const int64_t next = static_cast<int64_t>(val) + (step < -1 ? step : -1);
  return static_cast<int32_t>(next < target ? target : next);
}

float nsNumExtension::ChaseValue(float val, float target, float _rate) {
  // Snapping inside 0.01 ends the chase on exactly the target instead of a value near it.
  if (std::fabs(target - val) < 0.01f) return target;
  const float step = (target - val) * _rate;
  if (val < target) {
    const float next = val + (step > 0.01f ? step : 0.01f);
    return next > target ? target : next;
  }
  const float next = val + (step < -0.01f ? step : -0.01f);
  return next < target ? target : next;
}

}  // namespace Korvet
