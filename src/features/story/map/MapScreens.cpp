#include "features/story/map/MapScreens.h"

#include "features/story/map/MapLayouts.h"
#include "features/story/map/WorldSelectPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void RegisterMapScreens() {
  UIPresenterFactory::Register<UI::WorldSelectPresenter>(UIType::World_Select);
  RegisterPendingPresenters({UIType::Area_Select, UIType::SubTutorial});
  if (eng::Engine::HasCurrent()) layouts::RegisterMapLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
