#pragma once
// The special use confirmation (Battle_SpecialActiveConfirm) as the HUD drives it. Until its own view is
// built it is the pending screen; the target choice and the request are marks its own work will set.

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;

class BattleSpecialActiveConfirmPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController, bool opponent) {
    controller = battleController;
    isOpponent = opponent;
    PendingPresenter::Setup();
  }
  // At a turn change: a dialog choosing its target closes itself and answers true.
  bool CheckTurnEndWithClose() {
    if (!isSelectingTarget) return false;
    Close(UIAnswer::closeOneSelf, false);
    return true;
  }
  // Redraws for the turn; `enable` whether the special may be used now.
  void SetupView(bool enable) {
    viewEnabled = enable;
    ++viewSetups;
  }

  BattleController* controller = nullptr;
  bool isOpponent = false;
  // Choosing the special's target on the field.
  bool isSelectingTarget = false;
  // The dialog sent the special's use.
  bool requestSpecial = false;
  bool viewEnabled = false;
  int viewSetups = 0;
};

}  // namespace Vantor
