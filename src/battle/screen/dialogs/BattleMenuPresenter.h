#pragma once
// The battle menu (Battle_Menu) as the HUD opens it. Until its own view is built it is the pending screen.

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;
class BattleData;

class BattleMenuPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController, const BattleData* own, const BattleData* opponent) {
    controller = battleController;
    yourBattleData = own;
    opponentBattleData = opponent;
    PendingPresenter::Setup();
  }

  BattleController* controller = nullptr;
  const BattleData* yourBattleData = nullptr;
  const BattleData* opponentBattleData = nullptr;
};

}  // namespace Vantor
