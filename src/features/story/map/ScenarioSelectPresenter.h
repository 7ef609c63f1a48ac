#pragma once
// The stage scenario screen of a story stage (UIType Stage_Scenario): shows the stage and plays its scene
// when the player has the stamina for it.

#include <memory>

#include "features/story/map/MapViewModel.h"
#include "features/story/map/ScenarioSelectView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor::UI {

class ScenarioSelectPresenter : public UIPresenter<ScenarioSelectView> {
 public:
  static constexpr const char* kViewAsset = "UIStoryScenario";

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<AreaViewModel> area, std::shared_ptr<StageViewModel> stage);
  void OnLoaded(ScenarioSelectView& view) override;
  // Too little stamina: a toast. Otherwise the stage's scene through the story sequence.
  void OnPressDecide();

  std::shared_ptr<AreaViewModel> selectArea;
  std::shared_ptr<StageViewModel> selectStage;
};

}  // namespace Vantor::UI
