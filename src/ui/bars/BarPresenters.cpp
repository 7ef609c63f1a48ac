/*
 * Finds the VM a bar works with and ties the bar screen types to their presenter classes.
 */
#include "ui/bars/BarPresenters.h"

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

VM* BarOwnerVM(const IBehaviour& node) {
  VM* vm = node.vm();
  // The fallback is returned unchecked, so a caller must allow for null.
  return vm ? vm : Core::vm();
}

void RegisterBarPresenters() {
  UIPresenterFactory::Register<HeaderPresenter>(UIType::Header);
  UIPresenterFactory::Register<FooterPresenter>(UIType::Footer);
  UIPresenterFactory::Register<HeaderItemPresenter>(UIType::HeaderItem);
}

}  // namespace Vantor
