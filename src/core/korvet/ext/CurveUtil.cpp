/*
 * Evaluates a rising curve that passes 0.5 at t = 0.
 */
#include "core/korvet/ext/CurveUtil.h"

#include <cmath>

namespace mathtest {

float CurveUtil::Sigmoid(float t) { return 1.0f / (1.0f + std::exp(-t)); }

}  // namespace mathtest
