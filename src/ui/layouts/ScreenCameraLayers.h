#pragma once
// The layers the flat screen cameras draw.

#include "platform/engine/physics/LayerMask.h"

namespace Vantor::layouts {

// Every layer but the battle field's world ("Background", "Chara", "Effect"), which only the field's own
// camera shows: otherwise an upright figure on the board is drawn once more, flat and large, over the screens.
inline int ScreenCameraCullingMask() { return ~eng::physics::LayerMask::GetMask({"Background", "Chara", "Effect"}); }

}  // namespace Vantor::layouts
