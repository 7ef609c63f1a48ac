#pragma once
// The standard easing curves (Penner's equations) in single precision over normalised time.

namespace tw {

enum class Ease {
  Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce
};

inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic period as a fraction of the duration (the in-out curve uses 1.5 times it).
inline constexpr float kElasticPeriod = 0.3f;

// Eased value at t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1. Unset reads as OutQuad.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace tw
