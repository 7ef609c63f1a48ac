#pragma once
// The field HUD (Battle_Field) under the battle screen's field anchor: its view holds the anchors of field
// objects and card effects and the offset of new units.

#include "battle/screen/BattleFieldView.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;

class BattleFieldPresenter : public UIPresenter<BattleFieldView> {
 public:
  static constexpr const char* kViewAsset = "battle_uifield";

  using UIPresenter::UIPresenter;

  void Setup(BattleController* battleController);

  // The field view's own transform; none while it has not loaded.
  eng::Transform* GetArea() const;
  eng::Transform* GetHitRangeAnchor() const;
  eng::Transform* GetSkillRangeAnchor() const;
  eng::Transform* GetObjectAnchor() const;

  BattleController* controller = nullptr;
};

// "battle_uifield" under the UI asset path.
void RegisterBattleFieldLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
