#pragma once

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

// Preloads battle assets when asked.
class BattlePreloader : public NUIBehaviour {
 public:
  explicit BattlePreloader(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}
};

}  // namespace Vantor
