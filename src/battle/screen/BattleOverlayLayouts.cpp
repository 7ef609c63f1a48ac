#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// A window root with the standard window animator, whose close clip ends in the close event.
eng::PrefabNode BattleOverlayRoot(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  return root;
}

eng::ui::Text& BattleOverlayText(const eng::PrefabNode& parent, const char* name, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  return node.Add<eng::ui::Text>();
}

void AddBattleOverlayTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterBattleUltimateLayout(eng::PrefabRegistry& registry, const std::string& name) {
  AddBattleOverlayTemplate(registry, PathUtility::GetUltimatePrefabPath(name),
          [name](eng::PrefabBuilder& b) { BattleOverlayRoot(b, name).Add<BattleUltimateView>(); });
}

void RegisterBattleOverlayLayouts(eng::PrefabRegistry& registry) {
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(BattleTurnChangeView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = BattleOverlayRoot(b, BattleTurnChangeView::kViewAsset);
    auto& view = root.Add<BattleTurnChangeView>();
    view.m_TurnText = &BattleOverlayText(root, "TurnText", {400, 160});
  });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(BattleDeckOutView::kViewAsset), [](eng::PrefabBuilder& b) {
    BattleOverlayRoot(b, BattleDeckOutView::kViewAsset).Add<BattleDeckOutView>();
  });
  for (const char* asset : BattleWinLosePresenter::kViewAssets) {
    const std::string name = asset;
    AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(name),
            [name](eng::PrefabBuilder& b) { BattleOverlayRoot(b, name).Add<BattleWinLoseView>(); });
  }
  AddBattleOverlayTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialReactionView::kViewAsset),
          [](eng::PrefabBuilder& b) {
            // A popup placed by its opener: anchored at the middle, and no canvas of its own (a root canvas
            // would take the screen's place).
            eng::PrefabNode root = b.Root(BattleTutorialReactionView::kViewAsset);
            root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {480, 240});
            root.Add<eng::ui::CanvasGroup>();
            root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
            root.Add<BattleTutorialReactionView>();
          });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(BattleWaitOpponentView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, BattleWaitOpponentView::kViewAsset);
    auto& view = root.Add<BattleWaitOpponentView>();
    view.m_DisplayText = &BattleOverlayText(root, "DisplayText", {600, 80});
  });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayControllView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = BattleOverlayRoot(b, ReplayControllView::kViewAsset);
    auto& view = root.Add<ReplayControllView>();
    using Press = void (ReplayControllView::*)();
    const std::pair<const char*, Press> buttons[] = {{"Pause", &ReplayControllView::OnPressPause},
                                                     {"Play", &ReplayControllView::OnPressPlay},
                                                     {"Step", &ReplayControllView::OnPressStep}};
    float x = -260;
    for (const auto& [name, press] : buttons) {
      layouts::LabelledButton(root, name, {x, -420}, {160, 72}).m_Button->onClick.AddPersistentListener(view, press);
      x += 260;
    }
    eng::PrefabNode old = root.Child("OldVersion");
    old.Rect(eng::Anchor::MiddleCenter, {0, -340}, {300, 48});
    old.Add<eng::ui::Text>().SetText("Ver.");
    view.m_OldVersion = &old.object();
  });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayControllToastView::kViewAsset),
                           [](eng::PrefabBuilder& b) {
                             eng::PrefabNode root = BattleOverlayRoot(b, ReplayControllToastView::kViewAsset);
                             auto& view = root.Add<ReplayControllToastView>();
                             view.m_Play = &BattleOverlayText(root, "Play", {200, 80}).sceneObject();
                             view.m_Pause = &BattleOverlayText(root, "Pause", {200, 80}).sceneObject();
                             view.m_Next = &BattleOverlayText(root, "Next", {200, 80}).sceneObject();
                           });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(BattleReversionView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, BattleReversionView::kViewAsset);
    auto& view = root.Add<BattleReversionView>();
    // The dimmed cover keeps the battle from taking taps while it reconnects.
    eng::PrefabNode dim = root.Child("Dim");
    dim.Rect(eng::Anchor::StretchAll);
    dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
    view.m_Text = &BattleOverlayText(root, "Text", {600, 80});
  });
}

}  // namespace Vantor
