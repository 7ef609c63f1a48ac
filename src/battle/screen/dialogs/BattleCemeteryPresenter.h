#pragma once
// The cemetery list (Battle_Cemetery) of one side as the HUD opens it. Until its own view is built it is
// the pending screen.

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;
class BattleData;

class BattleCemeteryPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController, const BattleData* side) {
    controller = battleController;
    battleData = side;
    PendingPresenter::Setup();
  }

  BattleController* controller = nullptr;
  const BattleData* battleData = nullptr;
};

}  // namespace Vantor
