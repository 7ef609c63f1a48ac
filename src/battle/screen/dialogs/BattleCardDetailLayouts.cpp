// The view assets of the in-battle card detail and of the cemetery list.

#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/dialogs/BattleCardDatailRelicLine.h"
#include "battle/screen/dialogs/BattleCardDetailPresenter.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleCemeteryPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/TrailRenderer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// The first registration of a path wins: a template already present stays, and registering the
// layouts again changes nothing.
void AddDetailTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

// Returns the transform rather than the node, since the views keep only the place under which a
// card face is later put.
eng::Transform& DetailAnchor(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                             eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node.transform();
}

eng::ui::Text& DetailText(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                          eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node.Add<eng::ui::Text>();
}

// A column the skill text boxes stack down from its top, one under the other.
eng::Transform& SkillColumn(const eng::PrefabNode& parent, const char* name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& column = node.Add<eng::ui::VerticalLayoutGroup>();
  column.spacing = 8;
  column.childAlignment = eng::ui::TextAnchor::UpperCenter;
  // The column leaves the boxes' heights alone, so each keeps the 114 of its own asset and the
  // stack ends where the boxes end, instead of being spread over the column's height.
  column.childControlHeight = false;
  column.childForceExpandHeight = false;
  return node.transform();
}

void BuildCardDetailView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(BattleCardDetailView::kViewAsset);
  root.Rect(eng::Anchor::StretchAll);
  auto& view = root.Add<BattleCardDetailView>();
  // The first child, so it is drawn under the faces and boxes. It is a sibling of theirs, not
  // their parent: the view can switch it off without hiding them.
  eng::PrefabNode background = root.Child("Background");
  background.Rect(eng::Anchor::StretchAll);
  background.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  view.m_Background = &background.object();
  eng::PrefabNode normal = root.Child("NormalDecoration");
  normal.Rect(eng::Anchor::StretchBottom, {0, 40}, {0, 80});
  // Decorations are held in lists, one for the small faces and one for the large face, so a
  // further object joins a mode by being added to its list.
  view.m_NormalObjs.emplace_back(&normal.object());
  eng::PrefabNode large = root.Child("LargeDecoration");
  large.Rect(eng::Anchor::StretchAll);
  view.m_LargeObjs.emplace_back(&large.object());
  // Small faces side by side in the upper half, the own on the left; their skill boxes under them. A large
  // face sits above its boxes. Everything stays inside the portrait canvas's width.
  view.m_YourAnchor = &DetailAnchor(root, "YourAnchor", eng::Anchor::MiddleCenter, {-175, 245}, {250, 350});
  // Mirrors the own face: the two cover x from -300 to -50 and from 50 to 300, which leaves a gap
  // of 100 in the middle.
  view.m_OpponentAnchor = &DetailAnchor(root, "OpponentAnchor", eng::Anchor::MiddleCenter, {175, 245}, {250, 350});
  // Centred, this face covers x from -125 to 125 and so overlaps both small ones; the two modes
  // cannot share the screen.
  view.m_LargeAnchor = &DetailAnchor(root, "LargeAnchor", eng::Anchor::MiddleCenter, {0, 245}, {250, 350});
  // The small faces' boxes leave the lower part to the counter window's row and buttons.
  view.m_SkillAnchor = &SkillColumn(root, "SkillAnchor", {0, -55}, {660, 236});
  // Four boxes take 4 * 114 + 3 * 8 = 480 of the 520 here, a fifth would run over. The small
  // faces' column of 236 holds exactly two: 2 * 114 + 8. A change to the box height or the spacing
  // has to be checked against both columns.
  view.m_LargeSkillAnchor = &SkillColumn(root, "LargeSkillAnchor", {0, -200}, {660, 520});
  // Above the faces, below the HUD's top buttons and the counter window's header; the bottom row is the
  // windows' buttons'. In the middle of the top band, over the opponent's hand of backs, not over its deck,
  // cemetery or special, whose counts stay in sight.
  eng::PrefabNode toggle = root.Child("OriginToggle");
  toggle.Rect(eng::Anchor::TopCenter, {0, -182}, {220, 56});
  toggle.Add<eng::ui::Image>().SetColor(dialog_parts::kQuietButton);
  auto& control = toggle.Add<eng::ui::Toggle>();
  // The starting state is set without raising onValueChanged, so building the asset does not count
  // as a change of the display.
  control.SetIsOnWithoutNotify(false);
  control.onValueChanged.AddPersistentListener(view, &BattleCardDetailView::OnChangedDispParam);
  dialog_parts::Caption(dialog_parts::Label(toggle, "Label", eng::Anchor::StretchAll, {0, 0}, {-12, 0}, 20),
                        "Battle_CardDetailOrigin");
}

void BuildSkillTextBox(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(BattleCardDetailSkillView::kViewAsset);
  // The width matches the 660 of both skill columns, and the height is the one their room is
  // reckoned with.
  root.Rect(eng::Anchor::TopCenter, {0, 0}, {660, 114});
  root.Add<eng::ui::Image>().SetColor(dialog_parts::kPanel);
  auto& box = root.Add<BattleCardDetailSkillView>();
  box.m_SkillName = &dialog_parts::Label(root, "SkillName", eng::Anchor::StretchTop, {0, -22}, {-24, 36}, 22,
                                         eng::ui::TextAnchor::MiddleLeft);
  // Stretched sizes are relative to the box: 660 - 24 by 114 - 52 leaves 636 by 62 for the text.
  // Moved down by 20, it begins 46 below the top edge, clear of the skill name, and ends 6 above
  // the bottom.
  box.m_SkillDescription = &dialog_parts::Label(root, "SkillDescription", eng::Anchor::StretchAll, {0, -20}, {-24, -52},
                                                18, eng::ui::TextAnchor::UpperLeft);
}

// Both sides' markers share this bare root with an animator; only the name passed in tells them
// apart.
void BuildRelicMarker(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  root.Add<eng::anim::Animator>();
}

void BuildRelicLine(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  auto& line = root.Add<BattleCardDatailRelicLineView>();
  line.animator = &root.Add<eng::anim::Animator>();
  // Must stay above zero: the view's Step leaves a line with no pass length standing at its start.
  line.playTime = 1.0f;
  line.splitTime = 0.5f;
  // The stroke the line leaves behind along its pass.
  auto& trail = root.Add<eng::anim::TrailRenderer>();
  // Shorter than the pause between passes, so a stroke normally has time to fade before the next
  // pass begins.
  trail.time = 0.3f;
  trail.minVertexDistance = 0.05f;
  trail.startWidth = 0.02f;
  trail.endWidth = 0.12f;
  // The side is read from the asset's name: "targetline_relic_to_enemy" gets the red tint, and a
  // name without "enemy" gets the blue one. Renaming the assets can therefore change their colour.
  const eng::Color tint = name.find("enemy") != std::string::npos ? eng::Color(1.0f, 0.4f, 0.3f, 0.0f)
                                                                   : eng::Color(0.4f, 0.8f, 1.0f, 0.0f);
  trail.startColor = tint;
  // Same tint as the start, only the alpha differs: the stroke goes from fully transparent to 0.9
  // along its length.
  trail.endColor = eng::Color(tint.r, tint.g, tint.b, 0.9f);
  // The view empties the trail through this reference at each jump back; left unset, the clearing
  // is silently skipped.
  line.trail = &trail;
}

// Completes the item template the scroll list has already made, so it can only run after the list
// is built. The press goes to the cell, not to the window's view, because the cell is what stands
// for one card.
void BuildCemeteryCell(eng::PrefabNode item, BattleCemeteryScrollViewItem& cell) {
  eng::PrefabNode anchor = item.Child("CardAnchor");
  anchor.Rect(eng::Anchor::StretchAll);
  cell.m_CardAnchor = &anchor.transform();
  auto& button = item.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(cell, &BattleCemeteryScrollViewItem::OnPressCard);
}

void BuildCemeteryView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleCemeteryView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleCemeteryView>();
  // A press anywhere outside the cards closes the detail.
  eng::PrefabNode screen = root.Child("ScreenArea");
  // Made before the list and the buttons: later siblings lie above it and get their presses first,
  // so only presses that miss them arrive here.
  screen.Rect(eng::Anchor::StretchAll);
  screen.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.4f));
  screen.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleCemeteryView::OnPressScreen);
  view.m_TitleText = &DetailText(root, "Title", eng::Anchor::TopCenter, {0, -60}, {600, 60});
  view.m_CemeteryNumText = &DetailText(root, "CemeteryNum", eng::Anchor::TopCenter, {340, -60}, {120, 60});
  eng::PrefabNode listNode = root.Child("CardList");
  // The list is 200 narrower than the window, which leaves 100 on either side for the PrevArea and
  // NextArea images. Its height of 360 gives the 300 high cells some room.
  listNode.Rect(eng::Anchor::StretchMiddle, {0, 0}, {-200, 360});
  layouts::ScrollListOptions options;
  options.layout = PoolScrollContent::Layout::Horizontal;
  options.dispNum = 8;
  options.itemSize = {200, 300};
  options.margin = {20, 0};
  options.noItemPanel = true;
  auto parts = layouts::ScrollListWithItem<BattleCemeteryScrollView, BattleCemeteryScrollViewItem>(listNode, options);
  BuildCemeteryCell(parts.parts.itemTemplate, parts.item);
  view.m_ScrollView = &parts.list;
  eng::PrefabNode prev = root.Child("PrevArea");
  prev.Rect(eng::Anchor::MiddleLeft, {40, 0}, {60, 120});
  prev.Add<eng::ui::Image>();
  // The view is given the whole object of each area, not a button: these are plain images with no
  // press handler attached here.
  view.m_PrevArea = &prev.object();
  eng::PrefabNode next = root.Child("NextArea");
  next.Rect(eng::Anchor::MiddleRight, {-40, 0}, {60, 120});
  next.Add<eng::ui::Image>();
  view.m_NextArea = &next.object();
  eng::PrefabNode close = root.Child("CloseButton");
  close.Rect(eng::Anchor::TopRight, {-60, -60}, {80, 80});
  close.Add<eng::ui::Image>();
  close.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleCemeteryView::OnPressClose);
}

}  // namespace

void RegisterBattleCardDetailLayouts(eng::PrefabRegistry& registry) {
  AddDetailTemplate(registry, PathUtility::GetUIPrefabPath(BattleCardDetailView::kViewAsset), BuildCardDetailView);
  AddDetailTemplate(registry, PathUtility::GetUIPrefabPath(BattleCardDetailSkillView::kViewAsset), BuildSkillTextBox);
  for (const char* marker : {BattleCardDetailPresenter::kRelicMarkerEnemy, BattleCardDetailPresenter::kRelicMarkerPlayer}) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(marker);
    // The part after the last slash, so the root bears the bare asset name. A path without a slash
    // is kept whole, as npos + 1 wraps to 0.
    const std::string name = path.substr(path.rfind('/') + 1);
    // The name is captured by value: the registry keeps the builder beyond this loop pass, when
    // the local string no longer exists.
    AddDetailTemplate(registry, path, [name](eng::PrefabBuilder& b) { BuildRelicMarker(b, name); });
  }
  for (const char* line : {BattleCardDatailRelicLine::kLineEnemy, BattleCardDatailRelicLine::kLinePlayer}) {
    const std::string name = line;
    // The key has to be the same effect path that BattleCardDatailRelicLine::Setup loads for the
    // side, otherwise the line would not find this template.
    AddDetailTemplate(registry, PathUtility::GetEffectPath(name), [name](eng::PrefabBuilder& b) { BuildRelicLine(b, name); });
  }
}

// Only the window gets a path of its own; its card cells are built inside it as the scroll list's
// item template.
void RegisterBattleCemeteryLayouts(eng::PrefabRegistry& registry) {
  AddDetailTemplate(registry, PathUtility::GetUIPrefabPath(BattleCemeteryView::kViewAsset), BuildCemeteryView);
}

}  // namespace Vantor
