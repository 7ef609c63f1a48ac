#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// The battle connection of the running battle; the VM kills it when another one replaces it.
class BattleMessageManager : public NUIBehaviour {
 public:
  BattleMessageManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}
};

}  // namespace Vantor
