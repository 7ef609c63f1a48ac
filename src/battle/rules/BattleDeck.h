#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace Vantor {

// Marks the deck pile of the field asset; it has no behaviour of its own.
class BattleDeck : public eng::ComponentT<BattleDeck, eng::Behaviour> {};

}  // namespace Vantor
