#include "ui/screens/UIPresenterFactory.h"

#include <map>
#include <utility>

#include "ui/dialog/MessageScreens.h"
#include "ui/screens/UIPresenterFactoryTypes.h"

namespace Vantor {

namespace {

std::map<UIType, UIPresenterFactory::Constructor>& Rows() {
  static std::map<UIType, UIPresenterFactory::Constructor> rows;
  return rows;
}

}  // namespace

void UIPresenterFactory::Register(UIType type, Constructor constructor) {
  if (!constructor) {
    Unregister(type);
    return;
  }
  Rows()[type] = std::move(constructor);
}

void UIPresenterFactory::Unregister(UIType type) { Rows().erase(type); }

bool UIPresenterFactory::Has(UIType type) { return Rows().count(type) != 0; }

std::vector<UIType> RegisteredScreenTypes() {
  std::vector<UIType> types;
  for (const auto& [type, constructor] : Rows()) types.push_back(type);
  return types;
}

IUIPresenter* UIPresenterFactory::Construct(UIType type, IBehaviour& parent, eng::Transform* transform,
                                            const UISetting& setting) {
  auto it = Rows().find(type);
  return it == Rows().end() ? nullptr : it->second(parent, transform, setting);
}

void RegisterUIFrameworkPresenters() {
  // Each of the framework's own screens registers its rows here as it arrives (bars and the simple
  // loading screen are still to come).
  RegisterMessageScreens();
}

}  // namespace Vantor
