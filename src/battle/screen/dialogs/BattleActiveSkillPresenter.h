#pragma once
// The active-skill window of a unit (Battle_ActiveSkill) as the HUD opens it. Until its own view is built
// it is the pending screen; it keeps which unit it belongs to.

#include <cstdint>

#include "battle/rules/IFieldObject.h"
#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;

class BattleActiveSkillPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController, IFieldObject& unit) {
    controller = battleController;
    invoker = &unit;
    invokerUid = unit.GetUID();
    PendingPresenter::Setup();
  }
  // Whether the window belongs to that very unit object (compared, never reached through).
  bool IsInvoker(const IFieldObject& unit) const { return invoker == &unit; }

  BattleController* controller = nullptr;
  int32_t invokerUid = 0;

 private:
  const IFieldObject* invoker = nullptr;
};

}  // namespace Vantor
