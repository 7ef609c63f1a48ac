// The view assets of the special selection and of the special use confirmation.

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleSpecialActiveConfirmPresenter.h"
#include "battle/screen/dialogs/BattleSpecialSelectPresenter.h"
#include "cards/DeckDetailWidgets.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/FooterMenuLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// Thin wrapper over dialog_parts::Label that sets this file's defaults, font size 22 and middle
// left, so a call names size and alignment only where they differ. Callers store the address of
// the returned text in a view field, which is how the view reaches it later.
eng::ui::Text& SpecialText(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                           eng::Vector2 size, int fontSize = 22,
                           eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleLeft) {
  return dialog_parts::Label(parent, name, at, position, size, fontSize, alignment);
}

// Makes a child that has a rect but draws nothing itself. The returned transform is kept by the
// view as a place for content: in the special selection it is where the icon and title prefabs are
// loaded.
eng::Transform& SpecialAnchor(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                              eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node.transform();
}

// Puts the rule view on the given node and points each of its fields at a new text; the texts stay
// empty here and get their content from BattleStageRuleView::Setup. Each value line sits 36 below
// its heading and each heading 90 below the previous one, for example -80 and -116, then -170 and
// -206. A new pair should keep that step and needs a taller rect in the caller.
BattleStageRuleView& BuildStageRulePanel(eng::PrefabNode node) {
  auto& rules = node.Add<BattleStageRuleView>();
  node.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  const eng::Anchor at = eng::Anchor::TopLeft;
  rules.m_Title = &SpecialText(node, "Title", at, {20, -20}, {440, 40});
  rules.m_SpecialRuleTitle = &SpecialText(node, "SpecialRuleTitle", at, {20, -80}, {440, 32});
  rules.m_SpecialRule = &SpecialText(node, "SpecialRule", at, {20, -116}, {440, 32});
  rules.m_VictoryConditionTitle = &SpecialText(node, "VictoryConditionTitle", at, {20, -170}, {440, 32});
  rules.m_VictoryCondition = &SpecialText(node, "VictoryCondition", at, {20, -206}, {440, 32});
  rules.m_DefeatConditionTitle = &SpecialText(node, "DefeatConditionTitle", at, {20, -260}, {440, 32});
  rules.m_DefeatCondition = &SpecialText(node, "DefeatCondition", at, {20, -296}, {440, 32});
  return rules;
}

// Builds the node tree and stores in the view the references it works with. Apart from fixed
// captions nothing is filled in: BattleSpecialSelectView::Setup does that, and it skips a widget
// whose reference is empty, so a forgotten assignment here shows up as a blank part and not as an
// error.
void BuildSpecialSelectView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSpecialSelectView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSpecialSelectView>();
  eng::PrefabNode dim = root.Child("BackGround");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  dialog_parts::Caption(SpecialText(root, "Title", eng::Anchor::TopCenter, {0, -140}, {640, 56}, 32,
                                    eng::ui::TextAnchor::MiddleCenter),
                        "Battle_SpecialSelectTitle");

  // From under the HUD's top buttons, which stay above this dialog: the title, the opponent (or the stage's
  // rules), the chosen special's name and text, the carousel of specials, the decide button.
  // The carousel's press and centring go to the view, which hands them to the presenter.
  auto& carousel = layouts::FooterMenuCarousel<BattleSpecialSelectScrollView, BattleSpecialSelectScrollItem>(
      root, "SpecialScrollView", {0, -925}, {540, 200});
  // The pager areas beside it, dark under their arrows.
  for (eng::SceneObject* area : {carousel.m_PrevButtonArea.get(), carousel.m_NextButtonArea.get()}) {
    // Relies on FooterMenuCarousel having put an Image on both pager areas, since the result is
    // used without a check.
    area->GetComponent<eng::ui::Image>()->SetColor(dialog_parts::kButton);
    // The loop body serves both areas, so comparing the pointer with the previous area decides
    // which caption this one gets.
    dialog_parts::Caption(dialog_parts::Label(eng::PrefabNode(*area), "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 32),
                          area == carousel.m_PrevButtonArea.get() ? "Battle_PagerPrev" : "Battle_PagerNext");
  }
  // Press and centring stay two separate events up to the view, but the presenter answers both
  // with the same OnChooseSpecial. A second report of the same id therefore only sets the same
  // values again.
  carousel.m_OnPressSpecialIcon.AddPersistentListener(view, &BattleSpecialSelectView::OnSelectSpecial);
  carousel.m_OnActiveSpecialIcon.AddPersistentListener(view, &BattleSpecialSelectView::OnActiveSpecial);
  view.m_BattleSpecialSelectScrollView = &carousel;
  // Name and description are rewritten by SelectSpecial at each choice, so their size has to suit
  // the longest special and not just the first one.
  view.m_SpecialName = &SpecialText(root, "SpecialName", eng::Anchor::TopCenter, {0, -650}, {640, 48}, 28,
                                    eng::ui::TextAnchor::MiddleCenter);
  view.m_SpecialDescription = &SpecialText(root, "SpecialDescription", eng::Anchor::TopCenter, {0, -745}, {640, 130},
                                           20, eng::ui::TextAnchor::UpperCenter);

  eng::PrefabNode opponent = root.Child("OpponentAnchor");
  // Its parts are laid out from its top left corner and reach a little beyond it on both sides; set off to
  // the right, they all fall inside the canvas.
  opponent.Rect(eng::Anchor::MiddleCenter, {245, 230}, {640, 400});
  // The whole block is kept as one object so that Setup can hide it with a single SetActive when
  // stage rules are shown.
  view.m_OpponentAnchor = &opponent.object();
  // This anchor and the title anchor below stay empty in the asset. The view loads a picture under
  // each for a non-zero asset id and hides the anchor for 0.
  view.m_IconAnchor = &SpecialAnchor(opponent, "IconAnchor", eng::Anchor::TopLeft, {10, -10}, {96, 96});
  view.m_OpponentName = &SpecialText(opponent, "OpponentName", eng::Anchor::TopLeft, {120, -10}, {300, 40});
  view.titleAnchor = &SpecialAnchor(opponent, "TitleAnchor", eng::Anchor::TopLeft, {120, -60}, {300, 40});
  eng::PrefabNode orgs = opponent.Child("Orgs");
  orgs.Rect(eng::Anchor::TopLeft, {10, -120}, {200, 60});
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(orgs);
  eng::PrefabNode curve = opponent.Child("CostGraf");
  curve.Rect(eng::Anchor::TopLeft, {10, -190}, {420, 120});
  view.m_CostGraf = &layouts::BuildCostGauge(curve);
  // The three counts stand in columns 140 apart, at x 10, 150 and 290; with a width of 120 that
  // leaves 20 between them.
  view.m_MinionNumText = &SpecialText(opponent, "MinionNum", eng::Anchor::TopLeft, {10, -330}, {120, 40});
  view.m_SpellNumText = &SpecialText(opponent, "SpellNum", eng::Anchor::TopLeft, {150, -330}, {120, 40});
  view.m_RelicNumText = &SpecialText(opponent, "RelicNum", eng::Anchor::TopLeft, {290, -330}, {120, 40});
  // Each count under the word of its card type (three bare numbers told nothing).
  const std::pair<const char*, const char*> captions[] = {
      {"Card_Type_Minion", "Minion"}, {"Card_Type_Spell", "Spell"}, {"Card_Type_Relic", "Relic"}};
  // Captions follow the columns of the counts: 10 + 140 * i gives 10, 150 and 290, and y -302 is
  // 28 above the numbers at -330. The order of the captions array must match the order of the
  // count texts, or a number ends up under the wrong word.
  for (int i = 0; i < 3; ++i) {
    // Held in a local so that the pointer from c_str() stays valid during the call; the nodes
    // become MinionCaption, SpellCaption and RelicCaption.
    const std::string name = std::string(captions[i].second) + "Caption";
    layouts::Phrased(
        SpecialText(opponent, name.c_str(), eng::Anchor::TopLeft, {10.0f + 140.0f * i, -302}, {120, 30}, 16),
        captions[i].first, captions[i].second);
  }

  // Shares the vertical position 230 with the opponent block, and both are built active. Setup
  // shows one and hides the other, depending on whether it is given a rule model.
  eng::PrefabNode rules = root.Child("StageRule");
  rules.Rect(eng::Anchor::MiddleCenter, {0, 230}, {480, 360});
  view.m_StageRuleView = &BuildStageRulePanel(rules);

  CommonButtonViewItem& decide = dialog_parts::KeyedButton(root, "DecideButton", {0, -540}, {260, 76}, "Common_Decide");
  // The press only travels through the view's own event to a flag in the presenter; the request is
  // sent later, from OnUpdateSelect.
  decide.Button()->onClick.AddPersistentListener(view, &BattleSpecialSelectView::OnPressDecide);
  // SelectSpecial needs this reference to switch the button off for a special without a master
  // data row.
  view.m_DecideButton = &decide;
}

// Builds the confirmation as three layers under one root: a dimmed full-size background, the
// window with the special and its decide button, and a separate cancel button that starts hidden.
void BuildSpecialActiveConfirmView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSpecialActiveConfirmView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSpecialActiveConfirmView>();
  // A press beside the window cancels it.
  eng::PrefabNode background = root.Child("BackGround");
  background.Rect(eng::Anchor::StretchAll);
  // Half transparent, so what lies behind the dialog stays visible.
  background.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  auto& backgroundButton = background.Add<eng::ui::Button>();
  backgroundButton.onClick.AddPersistentListener(view, &BattleSpecialActiveConfirmView::OnPressCancel);
  view.m_BackGround = &background.object();
  view.m_BackGroundButton = &backgroundButton;

  eng::PrefabNode window = root.Child("Window");
  window.Rect(eng::Anchor::MiddleCenter, {0, 0}, {560, 420});
  window.Add<eng::ui::Image>().SetColor(eng::Color(0.1f, 0.1f, 0.15f, 0.95f));
  // The icon takes x 20 to 140. The texts start at 160 and are 380 wide, so they end at 540 and
  // leave the same margin of 20 in the 560 wide window.
  view.m_SpecialIconAnchor = &SpecialAnchor(window, "SpecialIconAnchor", eng::Anchor::TopLeft, {20, -20}, {120, 120});
  view.m_SpecialName = &SpecialText(window, "SpecialName", eng::Anchor::TopLeft, {160, -20}, {380, 48}, 26);
  view.m_SpecialDescription = &SpecialText(window, "SpecialDescription", eng::Anchor::TopLeft, {160, -80}, {380, 180},
                                           20, eng::ui::TextAnchor::UpperLeft);
  CommonButtonViewItem& decide = dialog_parts::KeyedButton(window, "DecideButton", {0, -150}, {240, 72}, "Common_Decide");
  decide.Button()->onClick.AddPersistentListener(view, &BattleSpecialActiveConfirmView::OnPressDecide);
  // The glow that shows while the special may be used.
  eng::PrefabNode active = eng::PrefabNode(decide.sceneObject()).Child("Active");
  // The stretch anchor ties the glow to the button, so a change of the button's size needs no
  // change here.
  active.Rect(eng::Anchor::StretchAll, {0, 0}, {12, 12});
  active.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.9f, 0.4f, 0.6f));
  // Hidden from the start, so the button does not look usable before something switches the glow
  // on through m_ActiveObject.
  active.Active(false);
  decide.m_ActiveObject = &active.object();
  view.m_ButtonViewItem = &decide;

  // Hangs on the root and not on the window, so it keeps its corner of the screen and can be shown
  // independently of the window. It has its own handler, OnPressSelectCancel, distinct from the
  // OnPressCancel of the background.
  eng::PrefabNode cancel = root.Child("SelectCancelAnchor");
  cancel.Rect(eng::Anchor::BottomRight, {-120, 80}, {200, 72});
  cancel.Add<eng::ui::Image>();
  cancel.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleSpecialActiveConfirmView::OnPressSelectCancel);
  cancel.Active(false);
  view.m_SelectCancelAnchor = &cancel.object();
}

}  // namespace

// The path is built from the same kViewAsset that the presenter's Setup loads, so the two cannot
// drift apart. The Contains check makes a repeated call harmless: the first entry stays.
void RegisterBattleSpecialSelectLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleSpecialSelectView::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildSpecialSelectView);
}

// Same guard as above, under the confirmation's own path, so either dialog can be registered
// without the other.
void RegisterBattleSpecialActiveConfirmLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleSpecialActiveConfirmView::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildSpecialActiveConfirmView);
}

}  // namespace Vantor
