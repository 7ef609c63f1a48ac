#pragma once

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

// The background display (root of "System/BackGroundDisplay").
class BackGroundController : public eng::ComponentT<BackGroundController, UIRootBehaviour> {};

}  // namespace Vantor
