/*
 * Gives code outside the inline header one ordinary function to call.
 */
#include "platform/tween/Ease.h"

#include "platform/tween/EaseCurves.h"

namespace tw {

float Evaluate(Ease ease, float t, float s) { return detail::curves::Evaluate(ease, t, s); }

}  // namespace tw
