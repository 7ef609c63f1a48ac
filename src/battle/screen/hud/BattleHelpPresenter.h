#pragma once
// The battle help page (Battle_Help). Until its own view is built it is the pending screen.

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleHelpPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;
  using PendingPresenter::Setup;
};

}  // namespace Vantor
