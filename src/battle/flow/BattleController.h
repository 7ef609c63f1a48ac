#pragma once
// The battle scene's root as its managers reach each other through it.

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

class BattleActionShareController;
class BattleCommandViewManager;
class BattleDataManager;
class BattleEventSubscription;
class BattleFieldManager;
class BattleMapManager;
class BattlePlayerPresenter;
class BattleStateController;
class BattleUIPresenter;

class BattleController {
 public:
  BattleDataManager* battleDataManager = nullptr;
  BattleFieldManager* battleFieldManager = nullptr;
  BattleMapManager* mapManager = nullptr;
  BattleStateController* stateController = nullptr;
  BattleEventSubscription* subscription = nullptr;
  BattleUIPresenter* uiPresenter = nullptr;
  BattlePlayerPresenter* playerPresenter = nullptr;
  BattlePlayerPresenter* opponentPresenter = nullptr;
  BattleCommandViewManager* commandViewManager = nullptr;
  // Shows the opponent's shared pointer; created after the select manager.
  BattleActionShareController* actionShareController = nullptr;
  // Where the field scene goes.
  eng::Ref<eng::Transform> m_FieldRoot;
};

}  // namespace Vantor
