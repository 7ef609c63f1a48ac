#pragma once
// The field HUD (Battle_Field) under the battle screen's field anchor. This form loads an empty view
// "battle_uifield"; the field HUD's own parts come with its view.

#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;

class BattleFieldPresenter : public UIPresenter<ViewBase> {
 public:
  static constexpr const char* kViewAsset = "battle_uifield";

  using UIPresenter::UIPresenter;

  void Setup(BattleController* battleController);

  BattleController* controller = nullptr;
};

// "battle_uifield" under the UI asset path.
void RegisterBattleFieldLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
