#pragma once
// A marker component of tween helper objects; it has nothing of its own.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class UITweenUtility : public eng::ComponentT<UITweenUtility, eng::Behaviour> {};

}  // namespace Vantor
