#pragma once
// The registry of the battle's card objects by uid. This form holds none yet.

#include <cstdint>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleCard;
class BattleController;

class BattleCardManager : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;

  virtual void Setup(BattleController* battleController) { controller = battleController; }
  // The card object with that uid, or none.
  virtual BattleCard* FindCard(int32_t /*uid*/) const { return nullptr; }

  BattleController* controller = nullptr;
};

}  // namespace Vantor
