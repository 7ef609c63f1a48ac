#include "features/entry/BattleResultPresenter.h"

#include <utility>

#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void BattleResultPresenter::Setup(std::shared_ptr<BattleResultViewModel> value) {
  model = std::move(value);
  PendingPresenter::Setup();
}

void RegisterBattleResultScreens() { UIPresenterFactory::Register<BattleResultPresenter>(UIType::Battle_Result); }

}  // namespace Vantor
