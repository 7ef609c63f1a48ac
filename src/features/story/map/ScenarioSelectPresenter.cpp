/*
 * Shows a chosen story stage and starts its scene: Setup stores the selection and loads the view,
 * OnLoaded fills it and connects the buttons, and OnPressDecide checks the stamina.
 */
#include "features/story/map/ScenarioSelectPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "features/story/map/StageScreenOpen.h"
#include "features/story/scene/StoryCache.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor::UI {

void ScenarioSelectPresenter::Setup(std::shared_ptr<AreaViewModel> area, std::shared_ptr<StageViewModel> stage) {
  // Both are stored before the load starts, because OnLoaded and OnPressDecide read them.
  selectArea = std::move(area);
  selectStage = std::move(stage);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ScenarioSelectPresenter::OnLoaded(ScenarioSelectView& view) {
  if (selectArea && selectStage) view.Setup(ScenarioSelectViewModel::Build(*selectArea, *selectStage));
  NodeRef<ScenarioSelectPresenter> self(this);
  view.m_OnPressDecide.AddListener(eng::WeakListener(self, &ScenarioSelectPresenter::OnPressDecide));
  view.m_OnPressCancel.AddListener(WeakClose(self));
}

void ScenarioSelectPresenter::OnPressDecide() {
  if (!selectArea || !selectStage) return;
  // Having exactly the cost is enough: a stage of 10 stamina starts with 10 points, while 9 gives
  // the toast and returns before the scene is built.
  if (StoryStaminaPoint() < selectStage->stamina) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, T::_("WorldStage_StaminaNotEnoughTitle"),
                                   T::_("WorldStage_StaminaNotEnoughDescription"))
                      ->SubState(*this));
    return;
  }
  StartStoryStage(*this, StoryCache::BuildScenario(*selectArea, *selectStage));
}

}  // namespace Vantor::UI
