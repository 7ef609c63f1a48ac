/*
 * Builds the battle log window: a dimmed background button, a scrolling list with one row
 * template, a title and a close button. The row template holds the parts for every kind of entry,
 * and the row's Setup later decides which of them show. Building also wires the presses, so a card
 * press passes from the button through the parts, row and list to the view. The references stored
 * here are what the run-time code in the presenter file works with, and it skips those that are
 * unset.
 */
#include <string>

#include "assets/PathUtility.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/log/BattleLogPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Creates a named child and places it in one step; the nodes of the row and window below are
// mostly made through it.
eng::PrefabNode BattleLogNode(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                        eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(at, position, size);
  return node;
}

// Lines are aligned left unless the caller asks otherwise, as the turn texts and the window title
// do.
eng::ui::Text& BattleLogText(const eng::PrefabNode& parent, const char* name, eng::Anchor at, eng::Vector2 position,
                             eng::Vector2 size, eng::ui::TextAnchor alignment = eng::ui::TextAnchor::MiddleLeft) {
  return dialog_parts::Label(parent, name, at, position, size, 20, alignment);
}

// Returns the scene object and not the image, because BattleLogParts switches the whole background
// on or off by side.
eng::SceneObject& BattleLogImage(const eng::PrefabNode& parent, const char* name, eng::Color color) {
  eng::PrefabNode node = BattleLogNode(parent, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
  node.Add<eng::ui::Image>().SetColor(color);
  return node.object();
}

// A main or sub entry: both sides' backgrounds and content groups, the card with its button, the standing
// character, the special icon and the text.
BattleLogParts& BuildBattleLogEntryParts(eng::PrefabNode node, BattleLogScrollViewItem& row) {
  auto& parts = node.Add<BattleLogParts>();
  // The two backgrounds and the two content groups fill the same area. BattleLogParts::Setup shows
  // one of each pair, so they do not overlap on screen once an entry is set.
  parts.m_BGYourColor = &BattleLogImage(node, "BGYourColor", eng::Color(0.2f, 0.4f, 0.8f, 0.6f));
  parts.m_BGEnemyColor = &BattleLogImage(node, "BGEnemyColor", eng::Color(0.8f, 0.2f, 0.2f, 0.6f));
  parts.m_YourContent = &BattleLogNode(node, "YourContent", eng::Anchor::StretchAll, {0, 0}, {0, 0}).object();
  parts.m_EnemyContent = &BattleLogNode(node, "EnemyContent", eng::Anchor::StretchAll, {0, 0}, {0, 0}).object();
  eng::PrefabNode card = BattleLogNode(node, "CardAnchor", eng::Anchor::MiddleLeft, {60, 0}, {90, 120});
  // Fully transparent, so the slot looks empty for entries without a card while the button stays
  // on the same node.
  card.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  card.Add<eng::ui::Button>().onClick.AddPersistentListener(parts, &BattleLogParts::OnPressCard);
  // The card is loaded under this anchor at run time; the prefab itself holds no card face.
  parts.m_CardAnchor = &card.transform();
  // The character and special icon slots share the card's position, 60 from the left edge. Which
  // of them is filled depends on the entry, and the others have their content released.
  parts.m_UserIconAnchor = &BattleLogNode(node, "UserIconAnchor", eng::Anchor::MiddleLeft, {60, 0}, {90, 120}).transform();
  parts.m_SpecialIconAnchor = &BattleLogNode(node, "SpecialIconAnchor", eng::Anchor::MiddleLeft, {60, 0}, {90, 90}).transform();
  // The text stretches with the row, but the negative width of -140 keeps it narrower than the row
  // to leave space beside the pictures.
  parts.m_LogText = &BattleLogText(node, "LogText", eng::Anchor::StretchAll, {60, 0}, {-140, 0});
  // The main and sub parts both report to the same row, so the list has a single event per row to
  // listen to.
  parts.onPressCard().AddPersistentListener(row, &BattleLogScrollViewItem::OnPressCard);
  return parts;
}

// One template carries main, sub, player and turn parts together, so a recycled row can change its
// kind by switching parts instead of being rebuilt.
void BuildBattleLogRow(eng::PrefabNode item, BattleLogScrollViewItem& row) {
  row.m_BattleLogMain = &BuildBattleLogEntryParts(BattleLogNode(item, "BattleLogMain", eng::Anchor::StretchAll, {0, 0}, {0, 0}), row);
  // A sub entry has the same parts as a main one, shifted 40 to the right and 40 narrower, which
  // indents it under the main entry.
  row.m_BattleLogSub = &BuildBattleLogEntryParts(BattleLogNode(item, "BattleLogSub", eng::Anchor::StretchAll, {40, 0}, {-40, 0}), row);
  eng::PrefabNode playerNode = BattleLogNode(item, "BattleLogPlayer", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  auto& player = playerNode.Add<BattleLogPlayerParts>();
  // The player block mirrors itself: own icon and HP sit on the left at 60 and 160, the opponent's
  // on the right at -60 and -160, with the turn in the middle.
  player.m_YourPlayerIconAnchor = &BattleLogNode(playerNode, "YourPlayerIcon", eng::Anchor::MiddleLeft, {60, 0}, {90, 120}).transform();
  player.m_YourHPText = &BattleLogText(playerNode, "YourHP", eng::Anchor::MiddleLeft, {160, 0}, {100, 40});
  player.m_TurnText =
      &BattleLogText(playerNode, "Turn", eng::Anchor::MiddleCenter, {0, 0}, {200, 40}, eng::ui::TextAnchor::MiddleCenter);
  player.m_EnemyHPText = &BattleLogText(playerNode, "EnemyHP", eng::Anchor::MiddleRight, {-160, 0}, {100, 40});
  player.m_EnemyPlayerIconAnchor =
      &BattleLogNode(playerNode, "EnemyPlayerIcon", eng::Anchor::MiddleRight, {-60, 0}, {90, 120}).transform();
  row.m_BattleLogPlayer = &player;
  // A strip 30 high along the top of the row, separate from the player block because a combined
  // turn and player entry shows both at once.
  eng::PrefabNode turnNode = BattleLogNode(item, "BattleLogTurn", eng::Anchor::StretchTop, {0, -15}, {0, 30});
  auto& turn = turnNode.Add<BattleLogTurnParts>();
  // The scene objects are stored, since the run-time code only switches between the two texts by
  // whose turn it is.
  turn.m_YourText = &BattleLogText(turnNode, "YourTurn", eng::Anchor::StretchAll, {0, 0}, {0, 0},
                                   eng::ui::TextAnchor::MiddleCenter).sceneObject();
  turn.m_EnemyText = &BattleLogText(turnNode, "EnemyTurn", eng::Anchor::StretchAll, {0, 0}, {0, 0},
                                    eng::ui::TextAnchor::MiddleCenter).sceneObject();
  row.m_BattleLogTurnParts = &turn;
}

void BuildBattleLogView(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleLogView::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleLogView>();
  // A press beside the list closes the card detail.
  eng::PrefabNode screen = BattleLogNode(root, "ScreenArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  screen.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.4f));
  // The press reaches the presenter through the view as a flag, and is handled in its next select
  // update.
  screen.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &BattleLogView::OnPressScreen);
  eng::PrefabNode listNode = BattleLogNode(root, "LogList", eng::Anchor::StretchAll, {0, 0}, {-120, -200});
  layouts::ScrollListOptions options;
  options.layout = PoolScrollContent::Layout::Vertical;
  options.dispNum = 9;
  options.itemSize = {600, 130};
  options.margin = {0, 8};
  options.noItemPanel = true;
  auto parts = layouts::ScrollListWithItem<BattleLogScrollView, BattleLogScrollViewItem>(listNode, options);
  // Dark under the rows' own side colours, so the light lines read on both.
  if (auto* ground = parts.parts.root.object().GetComponent<eng::ui::Image>()) ground->SetColor(dialog_parts::kPanel);
  // The row's own image is made invisible, so the translucent side colours of the entry parts lie
  // directly on the dark ground.
  if (auto* row = parts.parts.itemTemplate.object().GetComponent<eng::ui::Image>()) row->SetColor(eng::Color(0, 0, 0, 0));
  // The no-item text exists only for some list options, hence the check.
  if (parts.parts.noItemText) parts.parts.noItemText->SetColor(dialog_parts::kInk);
  // BattleLogView::Setup scrolls through this reference; left unset, the list would open without
  // being moved to its end.
  parts.list.m_ScrollRect = parts.parts.scrollRect;
  // The last step from list to view. The step from row to list is not made here but in
  // OnCreateUIItem, when a row is created.
  parts.list.onPressCard().AddPersistentListener(view, &BattleLogView::OnPressCard);
  // The shared list layout supplies an empty template; the log's own parts are added to it here.
  BuildBattleLogRow(parts.parts.itemTemplate, parts.item);
  view.m_BattleLogScrollView = &parts.list;
  dialog_parts::Caption(BattleLogText(root, "Title", eng::Anchor::TopCenter, {0, -60}, {360, 56},
                                      eng::ui::TextAnchor::MiddleCenter),
                        "Battle_LogTitle")
      .SetFontSize(30);
  // Above the list's top right corner.
  dialog_parts::KeyedButton(root, "CloseButton", {250, 580}, {140, 64}, "Common_Close")
      .m_Button->onClick.AddPersistentListener(view, &BattleLogView::OnPressClose);
}

}  // namespace

void RegisterBattleLogLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleLogView::kViewAsset);
  // Registers only once per path, so repeated calls keep the first builder.
  if (!registry.Contains(path)) registry.Add(path, BuildBattleLogView);
}

}  // namespace Vantor
