#pragma once
// Zero tests of vectors by nsNumExtension::IsZero on every component.

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/core/Math.h"

namespace Korvet {

class nsVectorExtensions {
 public:
  static bool IsZero(eng::Vector2 _v) { return nsNumExtension::IsZero(_v.x) && nsNumExtension::IsZero(_v.y); }
  static bool IsZero(eng::Vector3 _v) {
    return nsNumExtension::IsZero(_v.x) && nsNumExtension::IsZero(_v.y) && nsNumExtension::IsZero(_v.z);
  }
};

}  // namespace Korvet
