#pragma once
// A marker component of animated interface objects; it has nothing of its own.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class UIAnimation : public eng::ComponentT<UIAnimation, eng::Behaviour> {};

}  // namespace Vantor
