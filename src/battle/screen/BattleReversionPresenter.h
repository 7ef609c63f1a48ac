#pragma once
// The reconnecting or recovering notice (Battle_Reversion) with its text; its opener closes it.

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class BattleReversionView : public eng::ComponentT<BattleReversionView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "UIReversion";
  eng::Ref<eng::ui::Text> m_Text;
};

class BattleReversionPresenter : public UIPresenter<BattleReversionView> {
 public:
  using UIPresenter::UIPresenter;

  void Setup(const std::string& message);
  void OnLoaded(BattleReversionView& view) override;

  std::string text;
};

// The overlays' rows of the screen factory: versus, turn change, deck-out, special, win/lose, reversion,
// tutorial reaction and waiting.
void RegisterBattleOverlayScreens();

}  // namespace Vantor
