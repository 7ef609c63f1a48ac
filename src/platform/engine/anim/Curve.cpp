/*
 * Builds keyframed curves and samples them at a given time. The constructor and both AddKey
 * overloads end in Sort, which keeps the keys in time order; Evaluate relies on that order for its
 * binary search.
 */
#include "platform/engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace eng::anim {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Constant(float value) {
  // A single key is enough, since Evaluate holds its value on both sides.
  return AnimationCurve({Keyframe{0, value, 0, 0, Interpolation::Constant}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0, Interpolation::Hermite},
                         Keyframe{timeEnd, valueEnd, 0, 0, Interpolation::Hermite}});
}

void AnimationCurve::AddKey(Keyframe key) {
  keys_.push_back(key);
  Sort();
}

void AnimationCurve::AddKey(float time, float value, Interpolation mode) {
  AddKey(Keyframe{time, value, 0, 0, mode});
}

void AnimationCurve::Sort() {
  // A stable sort keeps keys of equal time in the order they were added, which lets two such keys
  // form a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails both range tests below and would take the search to the end iterator, so it is
  // caught first.
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The last key whose time is <= time.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // The two range tests above leave time strictly between the first and last key, so both
  // neighbours exist.
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  // Position within the segment, from 0 to 1.
  float u = (time - a.time) / span;
  switch (a.interpolation) {
    case Interpolation::Constant:
      return a.value;
    case Interpolation::Linear:
      return a.value + (b.value - a.value) * u;
    case Interpolation::Hermite: {
      float u2 = u * u, u3 = u2 * u;
      // The tangents are slopes per second, so they are scaled by span to fit u. With flat ends
      // from 0 to 10 over 2 s, time 0.5 gives u = 0.25, h01 = 0.15625 and a value of 1.5625.
      float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
      return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
  }
  return a.value;
}

}  // namespace eng::anim
