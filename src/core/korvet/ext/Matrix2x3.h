#pragma once
// A 2 x 3 affine matrix whose first row subtracts its middle term: m01 holds the positive
// sine-like part of a rotation. LocalPositionMatrix turns positions inside a rectangle into
// coordinates normalised to 0..1 and turned about the centre.

#include "platform/engine/core/Math.h"

namespace Korvet {

struct Matrix2x3 {
  float m00 = 0, m01 = 0, m02 = 0;
  float m10 = 0, m11 = 0, m12 = 0;

  Matrix2x3() = default;
  Matrix2x3(float m00_, float m01_, float m02_, float m10_, float m11_, float m12_)
      : m00(m00_), m01(m01_), m02(m02_), m10(m10_), m11(m11_), m12(m12_) {}

  friend eng::Vector2 operator*(const Matrix2x3& m, eng::Vector2 v) {
    return {m.m00 * v.x - m.m01 * v.y + m.m02, m.m10 * v.x + m.m11 * v.y + m.m12};
  }

  // dir is read as (cosine, sine); with (1, 0) a point maps to its plain normalised position.
  static Matrix2x3 LocalPositionMatrix(const eng::Rect& rect, eng::Vector2 dir) {
    const float w = rect.width;
    const float h = rect.height;
    const float a = rect.x / w + 0.5f;
    const float b = rect.y / h + 0.5f;
    return {dir.x / w, dir.y / h, 0.5f - dir.x * a + dir.y * b,
            dir.y / w, dir.x / h, 0.5f - dir.y * a - dir.x * b};
  }
};

}  // namespace Korvet
