#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleMenuPresenter.h"
#include "battle/screen/hud/BattleStageRuleView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

eng::PrefabNode MenuNode(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                         eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node;
}

eng::ui::Text* MenuRuleText(const eng::PrefabNode& parent, const char* name, float y) {
  return &dialog_parts::Label(parent, name, eng::Anchor::TopCenter, {0, y}, {600, 40}, 22);
}

// The rules block: title, then each rule's heading and text.
BattleStageRuleView& BuildMenuRules(eng::PrefabNode node) {
  auto& rules = node.Add<BattleStageRuleView>();
  rules.m_Title = MenuRuleText(node, "Title", -30);
  rules.m_SpecialRuleTitle = MenuRuleText(node, "SpecialRuleTitle", -80);
  rules.m_SpecialRule = MenuRuleText(node, "SpecialRule", -120);
  rules.m_VictoryConditionTitle = MenuRuleText(node, "VictoryConditionTitle", -170);
  rules.m_VictoryCondition = MenuRuleText(node, "VictoryCondition", -210);
  rules.m_DefeatConditionTitle = MenuRuleText(node, "DefeatConditionTitle", -260);
  rules.m_DefeatCondition = MenuRuleText(node, "DefeatCondition", -300);
  return rules;
}

// Three columns of buttons across the frame; two rows above its bottom edge.
constexpr float kColumn = 220;
constexpr float kUpperRow = 190;
constexpr float kLowerRow = 100;
constexpr eng::Vector2 kMenuButton{200, 76};

// A group with its one button, captioned with the phrase of `key` and bound to the view's handler.
eng::SceneObject& MenuButtonGroup(const eng::PrefabNode& parent, const char* name, const char* key,
                                  eng::Vector2 position, BattleMenuView& view, void (BattleMenuView::*handler)(),
                                  eng::Ref<CommonButtonViewItem>& button, eng::Color color = dialog_parts::kButton) {
  eng::PrefabNode group = MenuNode(parent, name, eng::Anchor::BottomCenter, position, kMenuButton);
  CommonButtonViewItem& item = dialog_parts::KeyedButton(group, "Button", {0, 0}, kMenuButton, key, color);
  item.m_Button->onClick.AddPersistentListener(view, handler);
  button = &item;
  return group.object();
}

void BuildBattleMenuView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleMenuView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleMenuView>();
  MenuNode(root, "Background", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.7f));
  // The frame holds the whole menu inside the portrait canvas, over whatever the field shows.
  dialog_parts::Panel(root, "Frame", eng::Anchor::StretchAll, {0, 0}, {-40, -60});
  dialog_parts::Caption(dialog_parts::Label(root, "Title", eng::Anchor::TopCenter, {0, -60}, {600, 50}, 32),
                        "Battle_MenuTitle");

  // A detail block lays its parts out from its top left corner and reaches a little beyond its rect on both
  // sides; its rect is set off to the right so that all of them fall inside the frame.
  eng::PrefabNode opponent = MenuNode(root, "OpponentAnchor", eng::Anchor::TopCenter, {210, -300}, {640, 340});
  view.m_opponentAnchor = &opponent.object();
  view.opponentDetail = &layouts::BuildBattleMenuPlayerDetail(MenuNode(opponent, "OpponentDetail", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  eng::PrefabNode player = MenuNode(root, "PlayerAnchor", eng::Anchor::TopCenter, {210, -770}, {640, 340});
  view.m_PlayerAnchor = &player.object();
  view.yourDetail = &layouts::BuildBattleMenuPlayerDetail(MenuNode(player, "YourDetail", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  eng::PrefabNode story = MenuNode(root, "StageRule", eng::Anchor::TopCenter, {0, -300}, {640, 340});
  story.object().SetActive(false);
  view.m_StageRuleView = &BuildMenuRules(story);
  eng::PrefabNode puzzle = MenuNode(root, "PuzzleRule", eng::Anchor::TopCenter, {0, -300}, {640, 340});
  puzzle.object().SetActive(false);
  view.m_PuzzleRuleView = &BuildMenuRules(puzzle);

  // Leaving the battle is set apart by its colour.
  const eng::Color leave{0.5f, 0.13f, 0.13f, 1};
  view.m_RetireObj =
      &MenuButtonGroup(root, "Retire", "Battle_MenuRetireTitle", {-kColumn, kUpperRow}, view, &BattleMenuView::OnPressRetire, view.retireButton, leave);
  view.m_SettingObj =
      &MenuButtonGroup(root, "Setting", "Menu_Setting", {0, kUpperRow}, view, &BattleMenuView::OnPressSetting, view.settingButton);
  MenuButtonGroup(root, "ReturnBattle", "Battle_MenuReturnBattle", {kColumn, kUpperRow}, view, &BattleMenuView::OnPressReturnBattle,
                  view.returnBattleButton);
  eng::Ref<CommonButtonViewItem> help;
  MenuButtonGroup(root, "Help", "Common_Help", {-kColumn, kLowerRow}, view, &BattleMenuView::OnPressHelp, help);
  MenuButtonGroup(root, "RetryPuzzle", "Battle_MenuRetryTitle", {0, kLowerRow}, view, &BattleMenuView::OnPressRetry, view.m_RetryPuzzleButton);
  // Only the puzzle layout shows it.
  view.m_RetryPuzzleButton->sceneObject().SetActive(false);
  view.m_ReconnectionObj = &MenuButtonGroup(root, "Reconnection", "Battle_MenuReconnection", {kColumn, kLowerRow}, view,
                                            &BattleMenuView::OnPressReconnection, view.m_ReconnectionButton);
  view.m_CancelReplayObj = &MenuButtonGroup(root, "CancelReplay", "Battle_MenuCancelReplay", {-kColumn, kUpperRow}, view,
                                            &BattleMenuView::OnPressCancelReplay, view.m_CancelReplay, leave);
}

}  // namespace

void RegisterBattleMenuLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleMenuView::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildBattleMenuView);
}

}  // namespace Vantor
