#pragma once
// Small numeric decisions used all over the client: percentages, tolerance tests, wrapping into a
// range, sums, integer powers, decimal rounding and easing a counter toward a target.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Korvet {

class nsNumExtension {
 public:
  // percent / 100 * baseNum in single precision (division first); the int forms are floored.
  static int32_t CalPercentage(int32_t baseNum, int32_t percent);
  static int32_t CalPercentage(int32_t baseNum, float percent);
  static float CalPercentage(float baseNum, int32_t percent);
  static float CalPercentage(float baseNum, float percent);

  // Against the engine's float epsilon, so in effect a test for exact zero.
  static bool IsZero(float val);
  static bool IsZero(float val, float _epsilon);
  static bool IsEqual(float valA, float valB);

  // Half-open [_min, _max): _max maps to _min (the ring buffer relies on it). Equal bounds: unchanged.
  static int32_t CalLimitLoop(int32_t _val, int32_t _min, int32_t _max);
  // Closed [_min, _max]: _max stays _max. Equal bounds: unchanged. _min > _max: std::invalid_argument.
  static float CalLimitLoop(float _val, float _min, float _max);

  // Integer sums wrap on overflow.
  static int32_t CalSum(std::span<const int32_t> _array);
  static float CalSum(std::span<const float> _array);
  // Truncated toward zero; 0 for an empty array.
  static int32_t CalAve(std::span<const int32_t> _array);
  // NaN for an empty array.
  static float CalAve(std::span<const float> _array);

  // By repeated squaring; power 0 gives 1; the integer form wraps on overflow.
  static int32_t Pow(int32_t _val, uint32_t power);
  static float Pow(float _val, uint32_t power);
  static double Pow(double _val, uint32_t power);

  static std::string ToCode(bool _val);
  static std::string ToColorString(bool _val);

  // Away from zero / toward zero at iDigits decimal places (negative digits: tens, hundreds ...).
  static double ToRoundUp(double dValue, int32_t iDigits);
  static double ToRoundDown(double dValue, int32_t iDigits);

  // One easing step toward target; moves at least 1 (0.01 for floats) and never overshoots.
  static int32_t ChaseValue(int32_t val, int32_t target, float _rate = 0.33f);
  static float ChaseValue(float val, float target, float _rate = 0.33f);

  // Bounds are swapped first when lower orders after higher.
  template <class T>
  static bool isBetween(const T& current, const T& lower, const T& higher, bool inclusive = true) {
    const T* lo = &lower;
    const T* hi = &higher;
    if (*hi < *lo) std::swap(lo, hi);
    return inclusive ? *lo <= current && current <= *hi : *lo < current && current < *hi;
  }

  template <class T>
  static void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
  }
};

}  // namespace Korvet
