#pragma once
// The battle result screen (Battle_Result). Until its own view and steps are built it is the pending
// screen that keeps the model it was given.

#include <memory>

#include "features/entry/BattleResultViewModel.h"
#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleResultPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  // Keeps the model, loads the view and opens.
  void Setup(std::shared_ptr<BattleResultViewModel> model);

  std::shared_ptr<BattleResultViewModel> model;
};

void RegisterBattleResultScreens();

}  // namespace Vantor
