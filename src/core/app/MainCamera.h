#pragma once
// The main scene camera of a sequence's content.

#include "core/korvet/CameraBase.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

class MainCamera : public eng::ComponentT<MainCamera, CameraBase> {};

}  // namespace Vantor
