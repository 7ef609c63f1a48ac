#pragma once

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

// The screen controller: creates, stacks and closes the screens (root of "System/SingleDisplay").
class UIController : public eng::ComponentT<UIController, UIRootBehaviour> {};

}  // namespace Vantor
