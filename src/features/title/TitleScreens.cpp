#include "features/title/TitleScreens.h"

#include "features/title/StartupPresenter.h"
#include "features/title/TitlePresenter.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

const std::vector<UIType>& TitlePendingScreenTypes() {
  static const std::vector<UIType> types = {
      UIType::CustomerSupport, UIType::WebView,     UIType::SimpleLogin,     UIType::SimpleRegister,
      UIType::Maintenance,     UIType::UserNameRegister,
  };
  return types;
}

void RegisterTitleScreens() {
  UIPresenterFactory::Register<TitlePresenter>(UIType::Title);
  UIPresenterFactory::Register<StartupPresenter>(UIType::StartUp);
  RegisterPendingPresenters(TitlePendingScreenTypes());
}

}  // namespace Vantor
