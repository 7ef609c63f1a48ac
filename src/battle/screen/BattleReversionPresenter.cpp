/*
 * Shows a notice whose text is kept on the presenter until its view has loaded, and enters the
 * battle overlay presenters, this one included, in the screen factory by UI type.
 */
#include "battle/screen/BattleReversionPresenter.h"

#include "assets/PathUtility.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleVsPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void BattleReversionPresenter::Setup(const std::string& message) {
  // Stored before the load starts, because OnLoaded reads it once the view is there.
  text = message;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleReversionView::kViewAsset));
  Open(false);
}

void BattleReversionPresenter::OnLoaded(BattleReversionView& view) {
  if (view.m_Text) view.m_Text->SetText(text);
}

void RegisterBattleOverlayScreens() {
  UIPresenterFactory::Register<BattleVsPresenter>(UIType::Battle_VS);
  UIPresenterFactory::Register<BattleTurnChangePresenter>(UIType::Battle_TurnChange);
  UIPresenterFactory::Register<BattleDeckOutPresenter>(UIType::Battle_DeckOut);
  UIPresenterFactory::Register<BattleUltimatePresenter>(UIType::Battle_Special);
  UIPresenterFactory::Register<BattleWinLosePresenter>(UIType::Battle_WinLose);
  UIPresenterFactory::Register<BattleReversionPresenter>(UIType::Battle_Reversion);
  UIPresenterFactory::Register<BattleWaitOpponentPresenter>(UIType::Battle_WaitOpponent);
}

}  // namespace Vantor
