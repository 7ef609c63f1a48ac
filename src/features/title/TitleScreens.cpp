/*
 * Fills the presenter factory for the title: its own classes for the title and start-up screens,
 * then the rows of the neighbouring features, and last the pending rows.
 */
#include "features/title/TitleScreens.h"

#include "features/home/support/SupportScreens.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/StartupPresenter.h"
#include "features/title/TitleConsentScreens.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitlePresenter.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

const std::vector<UIType>& TitlePendingScreenTypes() {
  static const std::vector<UIType> types = {
      // The support menu's children.
      UIType::Menu_Account_Switch, UIType::Menu_Language,
  };
  return types;
}

void RegisterTitleScreens() {
  UIPresenterFactory::Register<TitlePresenter>(UIType::Title);
  UIPresenterFactory::Register<StartupPresenter>(UIType::StartUp);
  RegisterWebViewScreen();
  RegisterTitleInfoScreens();
  RegisterTitleConsentScreens();
  RegisterSimpleLoginScreens();
  RegisterSupportScreens();
  // Stays last, because pending rows are meant for types that have no row yet and the real
  // registrations must already be in place.
  RegisterPendingPresenters(TitlePendingScreenTypes());
}

}  // namespace Vantor
