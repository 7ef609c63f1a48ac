/*
 * Blends two colours channel by channel, with k's alpha as the weight in each formula; no function
 * depends on another or keeps state.
 */
#include "core/korvet/ext/nsColorExtensions.h"

namespace Korvet {

using eng::Color;
using eng::Mathf;

Color nsColorExtensions::BlendAlpha(Color c, Color k) {
  return {c.r + k.a * (k.r - c.r), c.g + k.a * (k.g - c.g), c.b + k.a * (k.b - c.b), c.a + k.a * (k.a - c.a)};
}

Color nsColorExtensions::BlendAdd(Color c, Color k) {
  // Alpha is treated like a colour channel, so k.a counts squared: 0.5 adds 0.25 to c.a.
  return {Mathf::Clamp01(c.r + k.r * k.a), Mathf::Clamp01(c.g + k.g * k.a), Mathf::Clamp01(c.b + k.b * k.a),
          Mathf::Clamp01(c.a + k.a * k.a)};
}

Color nsColorExtensions::BlendSub(Color c, Color k) {
  return {Mathf::Clamp01(c.r - k.r * k.a), Mathf::Clamp01(c.g - k.g * k.a), Mathf::Clamp01(c.b - k.b * k.a),
          Mathf::Clamp01(c.a - k.a * k.a)};
}

Color nsColorExtensions::BlendMul(Color c, Color k) {
  return {c.r * k.r * k.a, c.g * k.g * k.a, c.b * k.b * k.a, c.a * k.a * k.a};
}

}  // namespace Korvet
