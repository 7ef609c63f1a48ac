#pragma once
// The registry of the battle's card objects by uid. This form holds none yet.

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleController;

class BattleCardManager : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;

  virtual void Setup(BattleController* battleController) { controller = battleController; }

  BattleController* controller = nullptr;
};

}  // namespace Vantor
