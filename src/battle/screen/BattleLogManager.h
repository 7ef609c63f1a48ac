#pragma once
// The battle log model. This form keeps no entries yet.

namespace Vantor {

class BattleController;

class BattleLogManager {
 public:
  explicit BattleLogManager(BattleController* controller) : controller(controller) {}
  virtual ~BattleLogManager() = default;

  BattleController* controller = nullptr;
};

}  // namespace Vantor
