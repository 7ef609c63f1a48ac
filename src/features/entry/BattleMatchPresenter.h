#pragma once
// The matching screen (screen type Battle_Match). It closes only by its cancel button, answering a system
// dialog Cancel; the button is usable once the screen has been open for more than cancelButtonEnabledTime.

#include "features/entry/BattleMatchView.h"
#include "ui/presenter/UIPresenter.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleMatchPresenter : public UIPresenter<BattleMatchView> {
 public:
  using UIPresenter::UIPresenter;

  static constexpr float cancelButtonEnabledTime = 2.0f;
  static constexpr const char* kViewName = "BattleFullLoading";

  virtual void Setup();
  void OnLoaded(BattleMatchView& view) override;
  void OnUpdateSelect(SubState& state) override;
};

// Battle_Match (14) -> BattleMatchPresenter, and the view's template when the running engine lacks it.
void RegisterBattleMatchScreens();
void RegisterBattleMatchLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
