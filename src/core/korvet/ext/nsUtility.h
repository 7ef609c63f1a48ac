#pragma once
// Byte sizes, time units, digit counts, chance rolls, angle folding, arc lengths and 2D rotation.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/core/Math.h"

namespace Korvet {

class nsUtility {
 public:
  // Whole megabytes, rounded up through whole kilobytes; 0 stays 0.
  static int64_t ByteToMB(int64_t _byteSize);
  // Whole kilobytes, rounded up.
  static int64_t ByteToKB(int64_t _byteSize);
  // Halves go to the even neighbour.
  static int32_t ToMilliseconds(float _second);
  // The number of decimal digits; 1 for 0 and for negative values.
  static int32_t GetDigit(int32_t _value);

  // True when a draw from [_min, _max) of the engine's shared generator is below _rate.
  static bool Random(int32_t _rate, int32_t _min = 0, int32_t _max = 100);

  // Folds into [-180, 180]; both ends are kept.
  static float ClampEulerAngle(float _angle);

  // The first entry the path ends with decides: true unless that entry is empty.
  static bool HasExtension(std::string_view _path, std::span<const std::string> _exts);
  static bool HasExtension(std::string_view _path, std::span<const std::string_view> _exts);
  template <class... Exts>
  static bool HasExtensions(std::string_view _path, const Exts&... _params) {
    const std::string_view exts[] = {std::string_view(_params)..., std::string_view()};
    return HasExtension(_path, std::span<const std::string_view>(exts, sizeof...(Exts)));
  }

  // _deltaTime * 180 * _speed / _r * PI.
  static float CalcAngularDisplacement(float _r, float _speed, float _deltaTime);
  // _length / _r * 2 * PI * 360.
  static float CalcAngularDisplacement(float _r, float _length);
  // Arc length of _deg (wrapped into the closed range [0, 360]) on a circle of radius _r.
  static float CalcLength(float _r, float _deg);
  // Counter-clockwise about the origin.
  static eng::Vector2 Rotate(eng::Vector2 _position, float _rad);
};

}  // namespace Korvet
