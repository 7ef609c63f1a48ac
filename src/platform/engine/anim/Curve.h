#pragma once
// A keyframed float curve. Each key says how the segment after it is drawn: constant (holds the key's value),
// linear, or Hermite (the key's out tangent and the next key's in tangent, in value per second).
// Outside the keys the curve holds the first or last value.

#include <vector>

namespace eng::anim {

enum class Interpolation { Constant, Linear, Hermite };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  Interpolation interpolation = Interpolation::Linear;  // of the segment that starts here
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stable for equal times).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // A Hermite segment with flat ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  void AddKey(Keyframe key);
  void AddKey(float time, float value, Interpolation mode = Interpolation::Linear);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Time of the last key (0 without keys).
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // 0 without keys.
  float Evaluate(float time) const;

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace eng::anim
