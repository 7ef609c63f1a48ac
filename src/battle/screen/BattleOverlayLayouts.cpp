/*
 * Registers the builders from which the battle's overlay views are made, each under the asset path
 * that its presenter later loads. A builder runs only when the registry calls it; it creates the
 * root, adds the view component and stores the child nodes that the presenter will write to in the
 * view's references. Most roots carry the standard window animator, while the waiting and
 * reconnecting notices are plain window roots without one. Registration must come before a
 * presenter asks for the path, and the path here and in the presenter must be formed by the same
 * PathUtility function.
 */
#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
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

// Adds a text of the given size centred on the parent. Its content is left unset, for the
// presenter or a localized phrase to supply.
eng::ui::Text& BattleOverlayText(const eng::PrefabNode& parent, const char* name, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  return node.Add<eng::ui::Text>();
}

void AddBattleOverlayTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  // The first template under a path wins, so registering the overlays twice, or the same cut-in
  // name again, changes nothing.
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterBattleUltimateLayout(eng::PrefabRegistry& registry, const std::string& name) {
  // The builder outlives this call, so it holds its own copy of the name; a captured reference
  // would dangle by the time the view is built.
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
  // The four results differ only in asset name and share one view type. Going through the
  // presenter's own table keeps the registered paths equal to those that AssetName can return.
  for (const char* asset : BattleWinLosePresenter::kViewAssets) {
    const std::string name = asset;
    AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(name),
            [name](eng::PrefabBuilder& b) { BattleOverlayRoot(b, name).Add<BattleWinLoseView>(); });
  }
  // This template is registered under the local tutorial path, unlike the other overlays here, so
  // a lookup by the ordinary UI path would not find it.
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
    // This view derives from ViewBase, not AnimatorView, so the root gets no animator.
    eng::PrefabNode root = layouts::WindowRoot(b, BattleWaitOpponentView::kViewAsset);
    auto& view = root.Add<BattleWaitOpponentView>();
    view.m_DisplayText = &BattleOverlayText(root, "DisplayText", {600, 80});
  });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayControllView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = BattleOverlayRoot(b, ReplayControllView::kViewAsset);
    auto& view = root.Add<ReplayControllView>();
    // A bar of its own across the lower battle screen, so the controls read apart from the battle's buttons.
    eng::PrefabNode bar = root.Child("Bar");
    bar.Rect(eng::Anchor::MiddleCenter, {0, -400}, {720, 180});
    bar.Add<eng::ui::Image>().SetColor(eng::Color(0.06f, 0.07f, 0.11f, 0.92f));
    using Press = void (ReplayControllView::*)();
    // Ties a button's node name and phrase to the view method it calls, so another control needs
    // only a row here and a method on the view.
    struct Control {
      const char* name;
      const char* phrase;
      Press press;
    };
    const Control buttons[] = {{"Pause", "Battle_Replay_Pause", &ReplayControllView::OnPressPause},
                               {"Play", "Battle_Replay_Play", &ReplayControllView::OnPressPlay},
                               {"Step", "Battle_Replay_Step", &ReplayControllView::OnPressStep}};
    // Buttons 200 wide at steps of 230 leave gaps of 30. The three stand at -230, 0 and 230 and
    // reach from -330 to 330, inside the bar's -360 to 360; a fourth would need a wider bar or
    // smaller steps.
    float x = -230;
    for (const Control& control : buttons) {
      CommonButtonViewItem& button = layouts::LabelledButton(bar, control.name, {x, -25}, {200, 80});
      // The press goes to the view's method, which raises m_OnPressControll; the presenter listens
      // to that event and not to the buttons.
      button.m_Button->onClick.AddPersistentListener(view, control.press);
      eng::PrefabNode(button.m_Label->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(control.phrase);
      x += 230;
    }
    eng::PrefabNode old = bar.Child("OldVersion");
    // Centred at 55 and 44 high, the marker spans 33 to 77, within the bar's upper edge at 90 and
    // clear of the buttons below it.
    old.Rect(eng::Anchor::MiddleCenter, {0, 55}, {300, 44});
    eng::ui::Text& oldText = old.Add<eng::ui::Text>();
    oldText.SetFontSize(20);
    oldText.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    old.Add<kit::loc::LocalizedText>().SetPhraseName("Home_Replay_OldVersion");
    // The whole node is kept, not just its text, because the presenter switches it on or off for
    // the replay at hand.
    view.m_OldVersion = &old.object();
  });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayControllToastView::kViewAsset),
                           [](eng::PrefabBuilder& b) {
                             eng::PrefabNode root = BattleOverlayRoot(b, ReplayControllToastView::kViewAsset);
                             auto& view = root.Add<ReplayControllToastView>();
                             // The control just pressed, named on a dark plate.
                             const auto shown = [&root](const char* name, const char* phrase) -> eng::SceneObject& {
                               eng::PrefabNode plate = root.Child(name);
                               plate.Rect(eng::Anchor::MiddleCenter, {0, 0}, {240, 80});
                               plate.Add<eng::ui::Image>().SetColor(eng::Color(0.06f, 0.07f, 0.11f, 0.9f));
                               eng::ui::Text& text = BattleOverlayText(plate, "Text", {220, 80});
                               text.SetFontSize(30);
                               text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
                               eng::PrefabNode(text.sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
                               return plate.object();
                             };
                             view.m_Play = &shown("Play", "Battle_Replay_Play");
                             view.m_Pause = &shown("Pause", "Battle_Replay_Pause");
                             // The Step control is stored as m_Next, and the toast view's Setup
                             // pairs the two in the same way.
                             view.m_Next = &shown("Next", "Battle_Replay_Step");
                           });
  AddBattleOverlayTemplate(registry, PathUtility::GetUIPrefabPath(BattleReversionView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, BattleReversionView::kViewAsset);
    auto& view = root.Add<BattleReversionView>();
    // The dimmed cover keeps the battle from taking taps while it reconnects.
    eng::PrefabNode dim = root.Child("Dim");
    // The cover stretches over the whole root, so no edge of the battle is left open to taps.
    dim.Rect(eng::Anchor::StretchAll);
    dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
    view.m_Text = &BattleOverlayText(root, "Text", {600, 80});
  });
}

}  // namespace Vantor
