// The view assets of the skill target dialog, the active skill window and the counter window.

#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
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

// Places the new child in one step and returns its node, so that callers can chain Add,
// transform() or further children onto it.
eng::PrefabNode SkillNode(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                          eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node;
}

// Each text is anchored to its parent's centre, so positions count from there, with negative y
// downwards. The reference returned is what the builders store in the view's fields.
eng::ui::Text& SkillText(const eng::PrefabNode& parent, const char* name, eng::Vector2 position, eng::Vector2 size,
                         int fontSize = 24, eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleCenter) {
  return dialog_parts::Label(parent, name, eng::Anchor::MiddleCenter, position, size, fontSize, alignment);
}

// The bottom row of the windows: their buttons sit above the canvas's bottom edge, inside its width.
constexpr float kButtonRow = -560;
// The default size of a window button; the pager buttons of the counter window pass their own.
constexpr eng::Vector2 kSkillButton{240, 76};

// A dark button captioned with the phrase of `key`, calling `handler` of the view.
template <class V>
eng::ui::Button& SkillButton(const eng::PrefabNode& parent, const char* name, const char* key, eng::Vector2 position,
                             V& view, void (V::*handler)(), eng::Color color = dialog_parts::kButton,
                             eng::Vector2 size = kSkillButton) {
  // The handler is bound to a view component that already exists, so a builder has to add the view
  // to the root before it makes any button.
  eng::ui::Button& button = *dialog_parts::KeyedButton(parent, name, position, size, key, color).m_Button;
  button.onClick.AddPersistentListener(view, handler);
  return button;
}

// The panel both skill windows show above their buttons: the texts, the icon and the two anchors.
void SkillPanel(const eng::PrefabNode& root, eng::Ref<eng::ui::Text>& name, eng::Ref<eng::ui::Text>& text,
                ManagedImage& icon, eng::Ref<eng::Transform>& character, eng::Ref<eng::Transform>& map) {
  // The fields come in by reference because the two views name them differently; this function
  // fills them all. With rects placed by their centres, the 680-wide panel splits into three
  // columns: the icon spans -320 to -240, the texts -220 to 170 and the map 175 to 325. Widening
  // one column means moving its neighbours.
  eng::PrefabNode panel = SkillNode(root, "SkillPanel", eng::Anchor::BottomCenter, {0, 270}, {680, 280});
  panel.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  // Name and description share one column: the name takes y 70 to 120 and the description -110 to
  // 60, which leaves 10 units between them.
  name = &SkillText(panel, "SkillName", {-25, 95}, {390, 50}, 26, eng::ui::TextAnchor::MiddleLeft);
  text = &SkillText(panel, "SkillDescription", {-25, -25}, {390, 170}, 20, eng::ui::TextAnchor::UpperLeft);
  icon.m_Image = &SkillNode(panel, "SkillIcon", eng::Anchor::MiddleLeft, {60, 80}, {80, 80}).Add<eng::ui::Image>();
  // The unit's standing picture under the icon, clear of the card detail shown above the panel.
  character = &SkillNode(panel, "CharacterAnchor", eng::Anchor::MiddleLeft, {60, -40}, {100, 110}).transform();
  map = &SkillNode(panel, "SkillMapAnchor", eng::Anchor::MiddleRight, {-90, 0}, {150, 150}).transform();
}

// The view is added before the panel is built, since SkillPanel writes straight into its fields.
// Cancel is the only button here; there is none to decide with.
void BuildSelectTargetView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSelectTargetView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleSelectTargetView>();
  SkillPanel(root, view.m_SkillName, view.m_SkillDescription, view.m_SkillIcon, view.m_CharacterAnchor,
             view.m_SkillMapAnchor);
  // Built without a phrase; the view holds the text so that it can be filled later.
  view.m_Note = &SkillText(root, "Note", {0, 420}, {640, 60});
  SkillButton(root, "CancelButton", "Common_Cancel", {0, kButtonRow}, view, &BattleSelectTargetView::OnPressCancel,
              dialog_parts::kQuietButton);
}

// Builds a looping "Idle" that plays by default and a 0.3 second "NoUse" that a trigger of the
// same name starts. The parameter, the state and the condition are tied together only by that
// string, so renaming one means renaming all three.
std::shared_ptr<eng::anim::AnimatorController> SkillAnimator() {
  auto controller = eng::anim::AnimatorController::Create("ActiveSkill");
  controller->AddParameter("NoUse", AnimatorControllerParameterType::Trigger);
  auto& layer = controller->baseLayer();
  layer.AddState("Idle", eng::anim::AnimationClip::Create("ActiveSkillIdle", 1.0f, true));
  layer.AddState("NoUse", eng::anim::AnimationClip::Create("ActiveSkillNoUse", 0.3f));
  // The transition starts from any state, so the trigger works whatever is playing; with
  // canTransitionToSelf off, a trigger that comes during "NoUse" does not restart the clip.
  layer.AddAnyStateTransition("NoUse").When(eng::anim::AnimatorConditionMode::If, "NoUse").canTransitionToSelf = false;
  layer.defaultState = "Idle";
  return controller;
}

void BuildActiveSkillView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleActiveSkillView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleActiveSkillView>();
  SkillPanel(root, view.skillName, view.skillDescription, view.skillIcon, view.characterAnchor, view.skillMapAnchor);
  view.skillMana = &SkillText(root, "SkillMana", {-280, -486}, {80, 40}, 28);
  // The skill animation gets a node and an animator of its own, stretched over the whole window,
  // so that "NoUse" plays apart from the window animator on the root.
  eng::PrefabNode skill = SkillNode(root, "SkillAnimation", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& animator = skill.Add<eng::anim::Animator>();
  animator.SetController(SkillAnimator());
  view.m_SkillAnimator = &animator;
  // Only one of the two shows at a time, in the same place.
  view.m_SkillExecButton = &SkillButton(root, "SkillExecButton", "Battle_ActiveSkillUse", {0, kButtonRow}, view,
                                        &BattleActiveSkillView::OnPressDecide);
  // The view keeps the cancel button as a scene object, so it is switched as a whole with its
  // caption, while the use button above is kept as the control.
  view.m_SkillCancel = &SkillButton(root, "SkillCancel", "Common_Cancel", {0, kButtonRow}, view,
                                    &BattleActiveSkillView::OnPressCancel, dialog_parts::kQuietButton)
                            .sceneObject();
}

// A candidate: its face, cost and type icon, the "select" pose scrubbed by its place in the row, and a tap.
eng::PrefabNode CounterCell(const eng::PrefabNode& row) {
  // The cell is built once as a template under the row; the item component on it holds the
  // references that each copy fills for its own candidate.
  eng::PrefabNode cell = SkillNode(row, "Cell", eng::Anchor::MiddleCenter, {0, 0}, {200, 280});
  auto& item = cell.Add<BattleSelectCounterScrollItem>();
  item.m_CardAnchor = &SkillNode(cell, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  // The skill's cost on a dark badge over the face's corner.
  eng::PrefabNode badge = SkillNode(cell, "ManaPanel", eng::Anchor::MiddleCenter, {-72, 112}, {52, 52});
  badge.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  item.m_ManaCost = &SkillText(badge, "ManaCost", {0, 0}, {52, 52}, 28);
  item.m_CardTypeImage.m_Image = &SkillNode(cell, "CardType", eng::Anchor::MiddleCenter, {72, 112}, {52, 52}).Add<eng::ui::Image>();
  auto controller = eng::anim::AnimatorController::Create("CounterCell");
  // "idle" has no clip, so it poses nothing. "select" lasts exactly one second, so a place in the
  // row between 0 and 1 is also the time in the clip: place 0.5 is the pose at half a second.
  controller->baseLayer().AddState("idle");
  controller->baseLayer().AddState("select", eng::anim::AnimationClip::Create("CounterCellSelect", 1.0f));
  auto& animator = cell.Add<eng::anim::Animator>();
  animator.SetController(controller);
  item.m_Animator = &animator;
  // The button sits on the cell itself and calls the item of the same cell, so a tap reports the
  // candidate that was touched.
  cell.Add<eng::ui::Button>().onClick.AddPersistentListener<BattleSelectCounterScrollItem>(
      item, &BattleSelectCounterScrollItem::OnPressedCell);
  // The template is switched off so that it does not show in the row as a candidate of its own.
  cell.Active(false);
  return cell;
}

void BuildSelectCounterView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleSelectCounterView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  // The view comes first because the pager, counter and cancel buttons below bind to its methods.
  auto& view = root.Add<BattleSelectCounterView>();
  using V = BattleSelectCounterView;
  // The question on top, the mana and the time left under it; the card detail shows the cards between.
  eng::PrefabNode header = SkillNode(root, "Header", eng::Anchor::TopCenter, {0, -80}, {680, 130});
  header.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  // The title is a fixed phrase, so the view keeps no reference to it.
  dialog_parts::Caption(SkillText(header, "Title", {0, 30}, {640, 50}, 26), "Battle_SelectCounterTitle");
  // The three mana texts touch without overlapping: the current mana spans x -320 to -260, the
  // slash -260 to -240 and the maximum -240 to -180. Aligning the left number right and the right
  // number left keeps both against the slash, whether they have one digit or two.
  view.m_ManaNum = &SkillText(header, "ManaNum", {-290, -30}, {60, 44}, 26, eng::ui::TextAnchor::MiddleRight);
  SkillText(header, "ManaSlash", {-250, -30}, {20, 44}, 26).SetText("/");
  view.m_ManaMax = &SkillText(header, "ManaMax", {-210, -30}, {60, 44}, 26, eng::ui::TextAnchor::MiddleLeft);
  // The time left: a gold fill over a dark track, shrinking towards the left.
  eng::PrefabNode track = SkillNode(header, "LimitGuageBack", eng::Anchor::MiddleCenter, {90, -30}, {420, 20});
  track.Add<eng::ui::Image>().SetColor(eng::Color(0.05f, 0.05f, 0.08f, 1));
  // The fill has the same rect as the track and is added after it, so it is drawn on top.
  eng::PrefabNode gauge = SkillNode(header, "LimitGuage", eng::Anchor::MiddleCenter, {90, -30}, {420, 20});
  auto& gaugeImage = gauge.Add<eng::ui::Image>();
  // A filled image shortens by its fill amount, so the time left can be shown without touching the
  // rect.
  gaugeImage.SetType(eng::ui::Image::Type::Filled);
  gaugeImage.SetFillMethod(eng::ui::Image::FillMethod::Horizontal);
  gaugeImage.SetColor(eng::Color(0.95f, 0.72f, 0.2f, 1));
  view.m_LimitGuageImage = &gaugeImage;
  eng::PrefabNode rowNode = SkillNode(root, "CounterScrollView", eng::Anchor::MiddleCenter, {0, -330}, {560, 290});
  rowNode.Add<kit::scroll::Scroller>();
  auto& row = rowNode.Add<BattleSelectCounterScrollView>();
  // Both values are fractions of the row: the current cell stands at 0.5, the middle, and its
  // neighbours a quarter of the row away at 0.25 and 0.75.
  row.cellInterval = 0.25f;
  row.scrollOffset = 0.5f;
  row.m_CellPrefab = &CounterCell(rowNode).object();
  view.m_ScrollView = &row;
  // At x 316 and 56 wide, a pager button starts at 288, 8 units outside the 560-wide row, so it
  // does not cover the cells.
  constexpr eng::Vector2 pager{56, 120};
  row.m_PrevButtonArea =
      &SkillButton(root, "PrevArea", "Battle_PagerPrev", {-316, -330}, view, &V::OnPrevItem, dialog_parts::kButton, pager)
           .sceneObject();
  row.m_NextButtonArea =
      &SkillButton(root, "NextArea", "Battle_PagerNext", {316, -330}, view, &V::OnNextItem, dialog_parts::kButton, pager)
           .sceneObject();
  // Centred at 150 and -150 and 240 wide, the two buttons leave 60 units between them. The counter
  // button's transform is also kept as an anchor.
  eng::ui::Button& counter =
      SkillButton(root, "CounterButton", "Common_SkillType_Counter", {150, kButtonRow}, view, &V::OnPressDecide);
  view.m_CounterButtonAnchor = &counter.transform();
  SkillButton(root, "CancelButton", "Common_Cancel", {-150, kButtonRow}, view, &V::OnPressCancel,
              dialog_parts::kQuietButton);
}

// The first registration of a path wins: a second call finds the path and drops its builder, so
// registering a window twice does no harm.
void AddSkillTemplate(eng::PrefabRegistry& registry, const char* asset, eng::PrefabRegistry::Builder builder) {
  const std::string path = PathUtility::GetUIPrefabPath(asset);
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

// The asset name comes from the view's own constant, so the registered path follows it when it
// changes.
void RegisterBattleSelectTargetLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleSelectTargetView::kViewAsset, BuildSelectTargetView);
}

void RegisterBattleActiveSkillLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleActiveSkillView::kViewAsset, BuildActiveSkillView);
}

// The candidate cell needs no entry of its own, since it is built inside this window's asset.
void RegisterBattleSelectCounterLayouts(eng::PrefabRegistry& registry) {
  AddSkillTemplate(registry, BattleSelectCounterView::kViewAsset, BuildSelectCounterView);
}

}  // namespace Vantor
