#include "features/home/MenuProfilePresenter.h"

#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void MenuProfilePresenter::Setup(std::shared_ptr<PlayerData::TPlayer> playerRecord) {
  player = std::move(playerRecord);
  Open(false);
}

void RegisterMenuProfileScreen() { UIPresenterFactory::Register<MenuProfilePresenter>(UIType::Menu_Profile); }

}  // namespace Vantor
