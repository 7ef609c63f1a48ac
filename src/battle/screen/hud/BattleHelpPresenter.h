#pragma once
// The battle help page (Battle_Help): a closable help screen opened from the HUD's help button and the
// battle menu; its close button closes it with the default answer.

#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleHelpView : public eng::ComponentT<BattleHelpView, AnimatorView> {
 public:
  // Bound to the close button of the asset.
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<>& onPressClose() { return m_OnPressClose; }

  eng::ui::Event<> m_OnPressClose;
};

class BattleHelpPresenter : public UIPresenter<BattleHelpView> {
 public:
  static constexpr const char* kViewAsset = "Battle_UIHelp";

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(BattleHelpView& view) override;
};

// "Battle_UIHelp" under the UI asset path.
void RegisterBattleHelpLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
