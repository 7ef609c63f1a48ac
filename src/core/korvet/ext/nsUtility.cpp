/*
 * Small stateless helpers for sizes, times, digits, chance, angles, paths and rotation. Most are
 * plain arithmetic, with the work going into the edges: float results are range-checked before
 * conversion to integers, and angle folding has a separate route for values too large to step.
 */
#include "core/korvet/ext/nsUtility.h"

#include <cmath>
#include <limits>

#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/Random.h"

namespace Korvet {

namespace {

// (n + 1023) / 1024; the addition wraps like the 64-bit arithmetic it stands for.
int64_t RoundUpTo1024(int64_t n) {
  // Adding in unsigned avoids signed-overflow undefined behaviour; casting back first keeps the
  // division signed, so -1 gives 1022 / 1024 = 0.
  return static_cast<int64_t>(static_cast<uint64_t>(n) + 1023u) / 1024;
}

// Stepping by 360 cannot change values this large; fold them at once instead of looping forever.
float FoldHuge(float angle) {
  // fmod keeps the sign and leaves a magnitude below 360, so a single correction is enough.
  float r = std::fmod(angle, 360.0f);
  if (r > 180.0f) r -= 360.0f;
  if (r < -180.0f) r += 360.0f;
  return r;
}

}  // namespace

// 1048577 bytes become 1025 KB, then 2 MB.
int64_t nsUtility::ByteToMB(int64_t _byteSize) { return RoundUpTo1024(RoundUpTo1024(_byteSize)); }

int64_t nsUtility::ByteToKB(int64_t _byteSize) { return RoundUpTo1024(_byteSize); }

int32_t nsUtility::ToMilliseconds(float _second) {
  const float ms = eng::Mathf::Round(_second * 1000.0f);
  // Converting NaN or an out-of-range float to int32_t is undefined, so those cases return before
  // the cast.
  if (std::isnan(ms)) return 0;
  if (ms >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (ms < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(ms);
}

int32_t nsUtility::GetDigit(int32_t _value) {
  if (_value <= 0) return 1;
  // Counted in integers: a single-precision logarithm gives one digit too many just below a power
  // of ten (9999995 and the like).
  int32_t digits = 0;
  // 1000 passes through 100, 10 and 1 to 0, counting 4.
  for (; _value > 0; _value /= 10) ++digits;
  return digits;
}

bool nsUtility::Random(int32_t _rate, int32_t _min, int32_t _max) {
  // Assertions do nothing: a broken contract still rolls.
  Debug::AssertFormat(_min <= _rate && _rate <= _max, "確率がおかしい : Rate {0}", _rate);
  // The upper bound is exclusive, so by default rate 30 wins on 0 to 29, rate 0 never wins and
  // rate 100 always does.
  return eng::Random::Range(_min, _max) < _rate;
}

float nsUtility::ClampEulerAngle(float _angle) {
  if (!std::isfinite(_angle)) return _angle;
  while (_angle > 180.0f) {
    const float next = _angle - 360.0f;
    // Near 1e10 adjacent floats are 1024 apart, so subtracting 360 rounds back to the same value.
    if (next == _angle) return FoldHuge(_angle);
    _angle = next;
  }
  while (_angle < -180.0f) {
    const float next = _angle + 360.0f;
    if (next == _angle) return FoldHuge(_angle);
    _angle = next;
  }
  return _angle;
}

namespace {
template <class S>
bool HasExtensionOf(std::string_view path, std::span<const S> exts) {
  for (const S& e : exts) {
    const std::string_view ext(e);
    // Every path ends with an empty string, so an empty entry stops the search with false, even if
    // a later entry would match.
    if (path.ends_with(ext)) return !ext.empty();
  }
  return false;
}
}  // namespace

bool nsUtility::HasExtension(std::string_view _path, std::span<const std::string> _exts) {
  return HasExtensionOf(_path, _exts);
}

bool nsUtility::HasExtension(std::string_view _path, std::span<const std::string_view> _exts) {
  return HasExtensionOf(_path, _exts);
}

float nsUtility::CalcAngularDisplacement(float _r, float _speed, float _deltaTime) {
  return _deltaTime * 180.0f * _speed / _r * eng::Mathf::PI;
}

float nsUtility::CalcAngularDisplacement(float _r, float _length) {
  return _length / _r * 2.0f * eng::Mathf::PI * 360.0f;
}

float nsUtility::CalcLength(float _r, float _deg) {
  const float w = nsNumExtension::CalLimitLoop(_deg, 0.0f, 360.0f);
  return 2.0f * _r * eng::Mathf::PI * w / 360.0f;
}

eng::Vector2 nsUtility::Rotate(eng::Vector2 _position, float _rad) {
  const float c = std::cos(_rad);
  const float s = std::sin(_rad);
  return {_position.x * c - _position.y * s, _position.x * s + _position.y * c};
}

}  // namespace Korvet
