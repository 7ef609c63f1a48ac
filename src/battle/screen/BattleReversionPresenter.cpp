#include "battle/screen/BattleReversionPresenter.h"

#include "battle/screen/BattleVsPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void BattleReversionPresenter::Setup(const std::string& message) {
  text = message;
  PendingPresenter::Setup();
}

void BattleReversionPresenter::OnLoaded(PendingView& view) {
  PendingPresenter::OnLoaded(view);
  if (!text.empty()) view.Setup(text);
}

void RegisterBattleOverlayScreens() {
  if (!UIPresenterFactory::Has(UIType::Battle_VS)) UIPresenterFactory::Register<BattleVsPresenter>(UIType::Battle_VS);
  if (!UIPresenterFactory::Has(UIType::Battle_Reversion))
    UIPresenterFactory::Register<BattleReversionPresenter>(UIType::Battle_Reversion);
}

}  // namespace Vantor
