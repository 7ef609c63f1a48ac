#pragma once
// The templates of the shared bars: "UIHeader", "UIHeaderItem" and "UIFooter".

#include <memory>

#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor::layouts {

inline constexpr float kBarSlideSeconds = 0.2f;

// The bars' animator: hidden at first; the triggers "Open", "Close", "OpenImmediate" and "CloseImmediate"
// each lead from any state to the state of that name (the immediate ones take no time).
std::shared_ptr<eng::anim::AnimatorController> BarAnimator();

void RegisterBarLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor::layouts
