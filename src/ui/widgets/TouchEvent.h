#pragma once
// The engine event that carries a touch gesture (the battle field's tap and transform gestures).

#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Vantor {

class TouchEvent : public eng::ui::Event<kit::gesture::Gesture&> {};

}  // namespace Vantor
