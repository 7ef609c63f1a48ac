/*
 * Loads the view asset that belongs to the transition's type and opens it.
 */
#include "ui/effects/TransitionEffect.h"

#include "assets/PathUtility.h"

namespace Vantor {

void TransitionEffect::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(TransitionEffectTypeUtility::GetUIPath(type)));
  Open(false);
}

}  // namespace Vantor
