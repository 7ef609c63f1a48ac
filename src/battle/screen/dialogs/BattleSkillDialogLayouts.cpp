// The view assets of the skill target dialog, the active skill window and the counter window.

#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"
#include "battle/screen/dialogs/BattleSelectCounterPresenter.h"
#include "battle/screen/dialogs/BattleSelectTargetPresenter.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/scroll/Scroller.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

using AnimatorControllerParameterType = eng::anim::AnimatorControllerParameterType;

eng::PrefabNode SkillNode(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                          eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node;
}

eng::ui::Text& SkillText(const eng::PrefabNode& parent, const char* name, eng::Vector2 position, eng::Vector2 size) {
  return SkillNode(parent, name, eng::Anchor::MiddleCenter, position, size).Add<eng::ui::Text>();
}

// A button on its own object calling `handler` of the view.
template <class V>
eng::ui::Button& SkillButton(const eng::PrefabNode& parent, const char* name, eng::Vector2 position, V& view,
                             void (V::*handler)()) {
  eng::PrefabNode node = SkillNode(parent, name, eng::Anchor::MiddleCenter, position, {200, 80});
  node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(view, handler);
  return button;
}

// The panel both skill windows show: the texts, the icon and the two anchors.
void SkillPanel(const eng::PrefabNode& root, eng::Ref<eng::ui::Text>& name, eng::Ref<eng::ui::Text>& text,
                ManagedImage& icon, eng::Ref<eng::Transform>& character, eng::Ref<eng::Transform>& map) {
  eng::PrefabNode panel = SkillNode(root, "SkillPanel", eng::Anchor::BottomCenter, {0, 200}, {900, 300});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  name = &SkillText(panel, "SkillName", {-60, 100}, {500, 60});
  text = &SkillText(panel, "SkillDescription", {-60, 0}, {500, 120});
  icon.m_Image = &SkillNode(panel, "SkillIcon", eng::Anchor::MiddleLeft, {60, 60}, {80, 80}).Add<eng::ui::Image>();
  character = &SkillNode(root, "CharacterAnchor", eng::Anchor::BottomLeft, {180, 420}, {300, 500}).transform();
  map = &SkillNode(panel, "SkillMapAnchor", eng::Anchor::MiddleRight, {-100, 0}, {160, 160}).transform();
}

void BuildSelectTargetView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSelectTargetView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSelectTargetView>();
  SkillPanel(root, view.m_SkillName, view.m_SkillDescription, view.m_SkillIcon, view.m_CharacterAnchor,
             view.m_SkillMapAnchor);
  view.m_Note = &SkillText(root, "Note", {0, 420}, {700, 60});
  SkillButton(root, "CancelButton", {360, -260}, view, &BattleSelectTargetView::OnPressCancel);
}

std::shared_ptr<eng::anim::AnimatorController> SkillAnimator() {
  auto controller = eng::anim::AnimatorController::Create("ActiveSkill");
  controller->AddParameter("NoUse", AnimatorControllerParameterType::Trigger);
  auto& layer = controller->baseLayer();
  layer.AddState("Idle", eng::anim::AnimationClip::Create("ActiveSkillIdle", 1.0f, true));
  layer.AddState("NoUse", eng::anim::AnimationClip::Create("ActiveSkillNoUse", 0.3f));
  layer.AddAnyStateTransition("NoUse").When(eng::anim::AnimatorConditionMode::If, "NoUse").canTransitionToSelf = false;
  layer.defaultState = "Idle";
  return controller;
}

void BuildActiveSkillView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleActiveSkillView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleActiveSkillView>();
  SkillPanel(root, view.skillName, view.skillDescription, view.skillIcon, view.characterAnchor, view.skillMapAnchor);
  view.skillMana = &SkillText(root, "SkillMana", {-400, -60}, {80, 60});
  eng::PrefabNode skill = SkillNode(root, "SkillAnimation", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& animator = skill.Add<eng::anim::Animator>();
  animator.SetController(SkillAnimator());
  view.m_SkillAnimator = &animator;
  view.m_SkillExecButton = &SkillButton(root, "SkillExecButton", {360, -260}, view, &BattleActiveSkillView::OnPressDecide);
  view.m_SkillCancel = &SkillButton(root, "SkillCancel", {360, -260}, view, &BattleActiveSkillView::OnPressCancel).sceneObject();
}

// A candidate: its face, cost and type icon, the "select" pose scrubbed by its place in the row, and a tap.
eng::PrefabNode CounterCell(const eng::PrefabNode& row) {
  eng::PrefabNode cell = SkillNode(row, "Cell", eng::Anchor::MiddleCenter, {0, 0}, {220, 300});
  auto& item = cell.Add<BattleSelectCounterScrollItem>();
  item.m_CardAnchor = &SkillNode(cell, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  item.m_ManaCost = &SkillText(cell, "ManaCost", {-80, 120}, {60, 60});
  item.m_CardTypeImage.m_Image = &SkillNode(cell, "CardType", eng::Anchor::MiddleCenter, {80, 120}, {60, 60}).Add<eng::ui::Image>();
  auto controller = eng::anim::AnimatorController::Create("CounterCell");
  controller->baseLayer().AddState("idle");
  controller->baseLayer().AddState("select", eng::anim::AnimationClip::Create("CounterCellSelect", 1.0f));
  auto& animator = cell.Add<eng::anim::Animator>();
  animator.SetController(controller);
  item.m_Animator = &animator;
  cell.Add<eng::ui::Button>().onClick.AddPersistentListener<BattleSelectCounterScrollItem>(
      item, &BattleSelectCounterScrollItem::OnPressedCell);
  cell.Active(false);
  return cell;
}

void BuildSelectCounterView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSelectCounterView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSelectCounterView>();
  using V = BattleSelectCounterView;
  view.m_ManaNum = &SkillText(root, "ManaNum", {-420, 300}, {80, 60});
  view.m_ManaMax = &SkillText(root, "ManaMax", {-340, 300}, {80, 60});
  eng::PrefabNode gauge = SkillNode(root, "LimitGuage", eng::Anchor::MiddleCenter, {0, 300}, {600, 24});
  auto& gaugeImage = gauge.Add<eng::ui::Image>();
  gaugeImage.SetType(eng::ui::Image::Type::Filled);
  view.m_LimitGuageImage = &gaugeImage;
  eng::PrefabNode rowNode = SkillNode(root, "CounterScrollView", eng::Anchor::MiddleCenter, {0, 40}, {1000, 320});
  rowNode.Add<kit::scroll::Scroller>();
  auto& row = rowNode.Add<BattleSelectCounterScrollView>();
  row.cellInterval = 0.25f;
  row.scrollOffset = 0.5f;
  row.m_CellPrefab = &CounterCell(rowNode).object();
  view.m_ScrollView = &row;
  row.m_PrevButtonArea = &SkillButton(root, "PrevArea", {-560, 40}, view, &V::OnPrevItem).sceneObject();
  row.m_NextButtonArea = &SkillButton(root, "NextArea", {560, 40}, view, &V::OnNextItem).sceneObject();
  eng::ui::Button& counter = SkillButton(root, "CounterButton", {200, -260}, view, &V::OnPressDecide);
  view.m_CounterButtonAnchor = &counter.transform();
  SkillButton(root, "CancelButton", {-200, -260}, view, &V::OnPressCancel);
}

void AddSkillTemplate(eng::PrefabRegistry& registry, const char* asset, eng::PrefabRegistry::Builder builder) {
  const std::string path = PathUtility::GetUIPrefabPath(asset);
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterBattleSelectTargetLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleSelectTargetView::kViewAsset, BuildSelectTargetView);
}

void RegisterBattleActiveSkillLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleActiveSkillView::kViewAsset, BuildActiveSkillView);
}

void RegisterBattleSelectCounterLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleSelectCounterView::kViewAsset, BuildSelectCounterView);
}

}  // namespace Vantor
