#pragma once
// The battle log window (Battle_Log) as the HUD opens it. Until its own view is built it is the pending
// screen, which closes with UIAnswer::closeOneSelf.

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;

class BattleLogPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController) {
    controller = battleController;
    PendingPresenter::Setup();
  }

  BattleController* controller = nullptr;
};

}  // namespace Vantor
