#include "ui/bars/BarPresenters.h"

#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void RegisterBarPresenters() {
  UIPresenterFactory::Register<HeaderPresenter>(UIType::Header);
  UIPresenterFactory::Register<FooterPresenter>(UIType::Footer);
  UIPresenterFactory::Register<HeaderItemPresenter>(UIType::HeaderItem);
}

}  // namespace Vantor
