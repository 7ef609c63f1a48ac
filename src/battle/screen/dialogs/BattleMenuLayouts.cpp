#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/BattleMenuPlayerDetail.h"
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
  return &MenuNode(parent, name, eng::Anchor::TopCenter, {0, y}, {440, 40}).Add<eng::ui::Text>();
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

// A group with its one button, bound to the view's handler.
eng::SceneObject& MenuButtonGroup(const eng::PrefabNode& parent, const char* name, eng::Vector2 position,
                                  BattleMenuView& view, void (BattleMenuView::*handler)(),
                                  eng::Ref<CommonButtonViewItem>& button) {
  eng::PrefabNode group = MenuNode(parent, name, eng::Anchor::BottomCenter, position, {260, 80});
  CommonButtonViewItem& item = layouts::LabelledButton(group, "Button", {0, 0});
  item.m_Button->onClick.AddPersistentListener(view, handler);
  button = &item;
  return group.object();
}

void BuildBattleMenuView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleMenuView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleMenuView>();
  MenuNode(root, "Background", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.7f));

  eng::PrefabNode opponent = MenuNode(root, "OpponentAnchor", eng::Anchor::TopCenter, {0, -220}, {640, 360});
  view.m_opponentAnchor = &opponent.object();
  view.opponentDetail = &layouts::BuildBattleMenuPlayerDetail(MenuNode(opponent, "OpponentDetail", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  eng::PrefabNode player = MenuNode(root, "PlayerAnchor", eng::Anchor::MiddleCenter, {0, 0}, {640, 360});
  view.m_PlayerAnchor = &player.object();
  view.yourDetail = &layouts::BuildBattleMenuPlayerDetail(MenuNode(player, "YourDetail", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  eng::PrefabNode story = MenuNode(root, "StageRule", eng::Anchor::TopCenter, {0, -220}, {640, 360});
  story.object().SetActive(false);
  view.m_StageRuleView = &BuildMenuRules(story);
  eng::PrefabNode puzzle = MenuNode(root, "PuzzleRule", eng::Anchor::TopCenter, {0, -220}, {640, 360});
  puzzle.object().SetActive(false);
  view.m_PuzzleRuleView = &BuildMenuRules(puzzle);

  view.m_RetireObj = &MenuButtonGroup(root, "Retire", {-280, 300}, view, &BattleMenuView::OnPressRetire, view.retireButton);
  view.m_SettingObj =
      &MenuButtonGroup(root, "Setting", {0, 300}, view, &BattleMenuView::OnPressSetting, view.settingButton);
  MenuButtonGroup(root, "ReturnBattle", {280, 300}, view, &BattleMenuView::OnPressReturnBattle, view.returnBattleButton);
  eng::Ref<CommonButtonViewItem> help;
  MenuButtonGroup(root, "Help", {-280, 200}, view, &BattleMenuView::OnPressHelp, help);
  MenuButtonGroup(root, "RetryPuzzle", {0, 200}, view, &BattleMenuView::OnPressRetry, view.m_RetryPuzzleButton);
  // Only the puzzle layout shows it.
  view.m_RetryPuzzleButton->sceneObject().SetActive(false);
  view.m_ReconnectionObj = &MenuButtonGroup(root, "Reconnection", {280, 200}, view, &BattleMenuView::OnPressReconnection,
                                            view.m_ReconnectionButton);
  view.m_CancelReplayObj = &MenuButtonGroup(root, "CancelReplay", {-280, 300}, view, &BattleMenuView::OnPressCancelReplay,
                                            view.m_CancelReplay);
}

}  // namespace

void RegisterBattleMenuLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleMenuView::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildBattleMenuView);
}

}  // namespace Vantor
