#pragma once
// The logistic curve.

#include "platform/engine/core/Behaviour.h"

namespace mathtest {

class CurveUtil : public eng::ComponentT<CurveUtil, eng::Behaviour> {
 public:
  // 1 / (1 + e^-t) in single precision.
  static float Sigmoid(float t);
};

}  // namespace mathtest
