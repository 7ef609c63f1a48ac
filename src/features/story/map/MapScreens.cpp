/*
 * Ties the map's screen types to their presenters in the factory, then adds the map and stage
 * templates to the running engine's prefab registry.
 */
#include "features/story/map/MapScreens.h"

#include "features/story/map/AreaSelectPresenter.h"
#include "features/story/map/MapLayouts.h"
#include "features/story/map/ScenarioSelectPresenter.h"
#include "features/story/map/StageLayouts.h"
#include "features/story/map/StageSelectPresenter.h"
#include "features/story/map/WorldSelectPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void RegisterMapScreens() {
  UIPresenterFactory::Register<UI::WorldSelectPresenter>(UIType::World_Select);
  UIPresenterFactory::Register<UI::AreaSelectPresenter>(UIType::Area_Select);
  UIPresenterFactory::Register<UI::StageSelectPresenter>(UIType::Stage_Select);
  UIPresenterFactory::Register<UI::ScenarioSelectPresenter>(UIType::Stage_Scenario);
  RegisterPendingPresenters({UIType::SubTutorial});
  // The prefab registry is a service of the engine, so without a current engine the templates are
  // left out. The presenters above are registered either way.
  if (!eng::Engine::HasCurrent()) return;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  layouts::RegisterMapLayouts(registry);
  layouts::RegisterStageLayouts(registry);
}

}  // namespace Vantor
