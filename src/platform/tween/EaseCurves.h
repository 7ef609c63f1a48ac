/*
 * Maps normalised time to an eased value with one switch over the curve kinds. Evaluate settles
 * both ends first, so the formulas work strictly between 0 and 1, and leaves the bounce kinds to
 * two helpers, one mirroring the other. No state is kept. The in-out kinds other than sine double
 * t and join two half-size curves at 0.5.
 */
#pragma once
// Internal: the easing curves as an inline function, so that a tween's render evaluates its curve without a
// call; Evaluate (Ease.h) is the same function for everyone else.

#include <cmath>

#include "platform/tween/Ease.h"

namespace tw::detail::curves {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kHalfPi = kPi * 0.5f;
inline constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared. The first rises from 0 to 1 at t =
// 1/2.75; the others dip to 0.75, 0.9375 and 0.984375 and return to 1, so the pieces meet without
// a jump.
inline float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

inline float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Inlined wherever it is used: the curve is one switch.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t, float s) {
  // The ends must be exact: OutExpo's formula at 1 gives 1 - 2^-10, about 0.999, and would leave a
  // finished tween short of its end value.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad: return t * t;
    case Ease::Unset:
    case Ease::OutQuad: return -t * (t - 2.0f);
    // Doubled time picks the half. At t = 0.75 it is 1.5, shifted to 0.5, and the result is -0.5 *
    // (0.5 * -1.5 - 1) = 0.875.
    case Ease::InOutQuad:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t;
      t -= 1.0f;
      return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1.0f; return t * t * t + 1.0f;
    case Ease::InOutCubic:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1.0f; return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t;
      t -= 2.0f;
      return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1.0f; return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * t * t * t * t * t;
      t -= 2.0f;
      return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
    case Ease::InCirc: return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc: t -= 1.0f; return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
      t *= 2.0f;
      if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
      t -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic: {
      // The quarter-period shift makes the sine -1 where the shifted t is 0, so the curve meets 1
      // at its end.
      const float p = kElasticPeriod, a = p / 4.0f;
      t -= 1.0f;
      return -(std::pow(2.0f, 10.0f * t) * std::sin((t - a) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      const float p = kElasticPeriod, a = p / 4.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t - a) * kTwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
      const float p = kElasticPeriod * 1.5f, a = p / 4.0f;
      t = t * 2.0f - 1.0f;
      if (t < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * t) * std::sin((t - a) * kTwoPi / p));
      return std::pow(2.0f, -10.0f * t) * std::sin((t - a) * kTwoPi / p) * 0.5f + 1.0f;
    }
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: t -= 1.0f; return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack:
      // Each half is scaled by 0.5, so the overshoot must be stronger to swing as far: 1.70158
      // becomes about 2.595, whose dip of about 0.2 is halved to InBack's 0.1.
      s *= 1.525f;
      t *= 2.0f;
      if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
      t -= 2.0f;
      return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
      return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
  }
  // Reached only by a value outside the enum, which then runs linearly.
  return t;
}

}  // namespace tw::detail::curves
