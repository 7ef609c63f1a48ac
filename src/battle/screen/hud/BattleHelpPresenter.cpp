/*
 * Loads the battle help page and closes it when its close button is pressed. The press travels
 * from the button through the view's OnPressClose to the view's event, where the presenter
 * attaches its listener once the view has loaded.
 */
#include "battle/screen/hud/BattleHelpPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void BattleHelpPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleHelpPresenter::OnLoaded(BattleHelpView& view) {
  // The listener gets a node reference instead of a bare this pointer, because the view's event
  // stores it beyond this call.
  NodeRef<BattleHelpPresenter> self(this);
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void RegisterBattleHelpLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleHelpPresenter::kViewAsset);
  // Keeps an existing registration of the same path.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, BattleHelpPresenter::kViewAsset);
    auto& view = root.Add<BattleHelpView>();
    // The dimmed area swallows the touches meant for the field below.
    eng::PrefabNode dim = root.Child("ClickArea");
    dim.Rect(eng::Anchor::StretchAll);
    dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
    // This button has no listener, so a press beside the page does nothing; only the close button
    // leads to closing.
    dim.Add<eng::ui::Button>();
    eng::PrefabNode page = root.Child("Page");
    page.Rect(eng::Anchor::MiddleCenter, {0, 0}, {960, 600});
    page.Add<eng::ui::Image>();
    eng::PrefabNode close = page.Child("CloseButton");
    close.Rect(eng::Anchor::TopRight, {-48, -48}, {80, 80});
    close.Add<eng::ui::Image>();
    // Bound to the view and not the presenter, which does not exist while the layout is built.
    close.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleHelpView::OnPressClose);
  });
}

}  // namespace Vantor
