#pragma once
// The battle scene's root as its managers reach each other through it.

namespace Vantor {

class BattleDataManager;
class BattleEventSubscription;
class BattleFieldManager;
class BattleStateController;

class BattleController {
 public:
  BattleDataManager* battleDataManager = nullptr;
  BattleFieldManager* battleFieldManager = nullptr;
  BattleStateController* stateController = nullptr;
  BattleEventSubscription* subscription = nullptr;
};

}  // namespace Vantor
