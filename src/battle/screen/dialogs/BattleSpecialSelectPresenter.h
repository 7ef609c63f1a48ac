#pragma once
// The special selection before the battle (Battle_SpecialSelect) as the HUD opens it. Until its own view is
// built it is the pending screen.

#include <cstdint>
#include <vector>

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleController;

class BattleSpecialSelectPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(BattleController* battleController, std::vector<int32_t> ids) {
    controller = battleController;
    selectSpecialIds = std::move(ids);
    PendingPresenter::Setup();
  }

  BattleController* controller = nullptr;
  std::vector<int32_t> selectSpecialIds;
};

}  // namespace Vantor
