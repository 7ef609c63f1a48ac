/*
 * Builds the widget trees of the single-player screens in code and registers a builder for each
 * prefab path. A builder makes a window root, adds the screen's view component, creates the child
 * nodes and stores their addresses in the view's fields. Buttons are bound to press methods while
 * the tree is built, so a press reaches the view, or the row item in the opponent and puzzle
 * lists, without further wiring. The two register functions at the end are the way in.
 */
#include "features/story/single/SingleLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "cards/DeckDetailWidgets.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/story/single/PracticeDetailPresenter.h"
#include "features/story/single/PracticeModeSelectPresenter.h"
#include "features/story/single/PracticeSelectPresenter.h"
#include "features/story/single/PuzzleMissionPresenter.h"
#include "features/story/single/PuzzleSelectPresenter.h"
#include "features/story/single/SinglePresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor::layouts {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// A window root with the standard window animator.
eng::PrefabNode SingleRoot(eng::PrefabBuilder& b, const char* name) {
  eng::PrefabNode root = WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  return root;
}

// Templated on the view so that a press method of either menu can be bound with its own type.
// Position varies, size is fixed at 300 by 420. The limit item is returned so the caller can keep
// its address in the view; which action limit it watches is not set here, but by a later Setup
// such as SingleView's.
template <class V>
CommonActionLimitViewItem& ModeButton(eng::PrefabNode parent, const char* name, eng::Vector2 position, V& view,
                                      void (V::*press)(), const char* label) {
  auto& limit = ActionLimitButton(parent, name, position, {300, 420}, label);
  limit.Button()->onClick.AddPersistentListener(view, press);
  return limit;
}

// Serves both forms of the menu. Without the event button m_EventButton stays unset, so code using
// the view has to test it first.
void BuildSingleMenu(eng::PrefabBuilder& b, const char* name, bool withEvent) {
  eng::PrefabNode root = SingleRoot(b, name);
  auto& view = root.Add<UI::SingleView>();
  using V = UI::SingleView;
  view.m_Animator = &SelectMenuAnimator(root);
  view.m_Title = &Label(root, "Title", eng::Anchor::TopCenter, {0, -240}, {600, 60});
  // Buttons stand 320 apart and the start value keeps the row centred: with the event button they
  // sit at -480, -160, 160 and 480, without it at -320, 0 and 320.
  const float left = withEvent ? -480 : -320;
  view.m_StoryButton = &ModeButton(root, "StoryButton", {left, -40}, view, &V::OnPressStoryButton, "Story");
  view.m_PracticeButton = &ModeButton(root, "PracticeButton", {left + 320, -40}, view, &V::OnPressPracticeButton, "Practice");
  view.m_PuzzleButton = &ModeButton(root, "PuzzleButton", {left + 640, -40}, view, &V::OnPressPuzzleButton, "Puzzle");
  if (withEvent)
    view.m_EventButton = &ModeButton(root, "EventButton", {left + 960, -40}, view, &V::OnPressEventButton, "Event");
}

// One opponent button: picture anchor, highlight, grey group and its faction and difficulty.
UI::PracticeSelectButtonViewItem& OpponentButton(eng::PrefabNode row, int org, int difficulty) {
  // Gives each button a name of its own, from "Opponent00" to "Opponent22", faction first and then
  // difficulty.
  const std::string name = "Opponent" + std::to_string(org) + std::to_string(difficulty);
  // Difficulties 0, 1 and 2 land at x 180, 520 and 860; a step of 340 for a width of 320 leaves a
  // gap of 20.
  eng::PrefabNode node = Area(row, name, eng::Anchor::MiddleLeft, {180.0f + 340 * difficulty, 0}, {320, 260});
  auto& item = node.Add<UI::PracticeSelectButtonViewItem>();
  auto& attr = node.Add<UI::PracticeSelectButtonAttr>();
  // The loop indexes become enum values by a plain cast. Renumbering Org or Difficulty therefore
  // changes which opponent a button stands for, with no error from the compiler.
  attr.m_Org = static_cast<UI::PracticeSelectButtonAttr::Org>(org);
  attr.m_DifficultyType = static_cast<UI::PracticeSelectButtonAttr::Difficulty>(difficulty);
  auto& button = node.Add<CommonButtonViewItem>();
  button.m_ButtonImage = &node.Add<eng::ui::Image>();
  button.m_Button = &node.Add<eng::ui::Button>();
  // The press goes to the row's own item, not to the screen's view, so the item can tell which
  // opponent was chosen through its m_Attr.
  button.m_Button->onClick.AddPersistentListener(item, &UI::PracticeSelectButtonViewItem::OnPress);
  item.m_AvatarAnchor = &Area(node, "AvatarAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  eng::PrefabNode highlight = Area(node, "Active", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The highlight is stretched over the whole button, so its image must not take the pointer hits
  // meant for the button beneath. It starts inactive, leaving no opponent marked in a fresh
  // screen.
  highlight.Add<eng::ui::Image>().raycastTarget = false;
  highlight.Active(false);
  button.m_ActiveObject = &highlight.object();
  button.m_Label = &Label(node, "Label", eng::Anchor::BottomCenter, {0, 24}, {300, 40});
  item.m_GrayScale = &node.Add<UIGrayScaleCanvasGroup>();
  item.m_Attr = &attr;
  item.m_Button = &button;
  return item;
}

// Builds three rows of three opponents. The lists are filled in loop order, so an index into
// m_ItemList equals the faction value and an index into m_OpponentList equals the difficulty
// value; keep that order when changing the loops.
void BuildPracticeSelect(eng::PrefabBuilder& b) {
  eng::PrefabNode root = SingleRoot(b, UI::PracticeSelectPresenter::kViewAsset);
  auto& view = root.Add<UI::PracticeSelectView>();
  using V = UI::PracticeSelectView;
  // One row per faction, a button per difficulty.
  for (int org = 0; org < 3; ++org) {
    // Rows start at y -220, -500 and -780; a step of 280 for a height of 270 leaves 10 between
    // them.
    eng::PrefabNode row = Area(root, "Row" + std::to_string(org), eng::Anchor::TopLeft, {620, -220.0f - 280 * org}, {1080, 270});
    auto& item = row.Add<UI::PracticeSelectViewItem>();
    for (int difficulty = 0; difficulty < 3; ++difficulty) item.m_OpponentList.emplace_back(&OpponentButton(row, org, difficulty));
    view.m_ItemList.emplace_back(&item);
  }
  Button(root, "DecideButton", eng::Anchor::BottomRight, {-180, 60}, {300, 90}, view, &V::OnPressDecide);
  Button(root, "CloseButton", eng::Anchor::TopLeft, {110, -60}, {180, 80}, view, &V::OnPressClose);
}

// Puts the opponent on the right and the player with the chosen deck on the left. Names and counts
// are labels, while avatars, titles and the card back get only empty nodes as anchors, to be
// filled when the screen is used.
void BuildPracticeDetail(eng::PrefabBuilder& b) {
  eng::PrefabNode root = SingleRoot(b, UI::PracticeDetailPresenter::kViewAsset);
  auto& view = root.Add<UI::PracticeDetailView>();
  using V = UI::PracticeDetailView;
  // Makes an empty node and returns its transform's address, which is what the view's anchor
  // fields hold; the node handle itself is only a temporary.
  const auto anchor = [&](const char* name, eng::Anchor where, eng::Vector2 at, eng::Vector2 size) {
    return &Area(root, name, where, at, size).transform();
  };
  view.m_OpponentName = &Label(root, "OpponentName", eng::Anchor::TopRight, {-300, -60}, {500, 48});
  view.m_OpponentAvatarAnchor = anchor("OpponentAvatarAnchor", eng::Anchor::MiddleRight, {-300, 0}, {480, 720});
  view.m_OpponentTitleAnchor = anchor("OpponentTitleAnchor", eng::Anchor::TopRight, {-300, -110}, {400, 48});
  view.m_PlayerName = &Label(root, "PlayerName", eng::Anchor::TopLeft, {300, -60}, {500, 48});
  view.m_PlayerAvatarAnchor = anchor("PlayerAvatarAnchor", eng::Anchor::TopLeft, {120, -60}, {100, 100});
  view.m_PlayerTitleAnchor = anchor("PlayerTitleAnchor", eng::Anchor::TopLeft, {300, -110}, {400, 48});
  view.m_DeckName = &Label(root, "DeckName", eng::Anchor::MiddleLeft, {300, 180}, {500, 44});
  view.m_DeckAvatarAnchor = anchor("DeckAvatarAnchor", eng::Anchor::MiddleLeft, {300, -40}, {360, 400});
  view.m_CardbackAnchor = anchor("CardbackAnchor", eng::Anchor::MiddleLeft, {560, -40}, {140, 200});
  // The emblems get an area of their own, and the view keeps the object that BuildOrgEmblems
  // returns rather than the area.
  eng::PrefabNode orgs = Area(root, "DeckOrg", eng::Anchor::MiddleLeft, {300, 120}, {220, 64});
  view.m_DeckOrg = &BuildOrgEmblems(orgs);
  // The three counts share one line, at x 200, 340 and 480; a width of 120 leaves 20 between them.
  view.m_MisionNum = &Label(root, "MisionNum", eng::Anchor::BottomLeft, {200, 200}, {120, 40});
  view.m_SpellNum = &Label(root, "SpellNum", eng::Anchor::BottomLeft, {340, 200}, {120, 40});
  view.m_RelicNum = &Label(root, "RelicNum", eng::Anchor::BottomLeft, {480, 200}, {120, 40});
  Button(root, "DeckCheckButton", eng::Anchor::BottomLeft, {300, 110}, {260, 80}, view, &V::OnPressDeckCheck);
  Button(root, "DecideButton", eng::Anchor::BottomRight, {-180, 60}, {300, 90}, view, &V::OnPressDecide);
  Button(root, "CloseButton", eng::Anchor::TopLeft, {110, -60}, {180, 80}, view, &V::OnPressClose);
}

// Builds the chooser between practice and puzzle. Everything but the dim ground is a child of the
// panel, so moving or resizing the panel carries the buttons and texts along.
void BuildPracticeModeSelect(eng::PrefabBuilder& b) {
  eng::PrefabNode root = SingleRoot(b, UI::PracticeModeSelectPresenter::kViewAsset);
  auto& view = root.Add<UI::PracticeModeSelectView>();
  using V = UI::PracticeModeSelectView;
  view.m_Animator = &SelectMenuAnimator(root);
  // Over the dimmed screen below: a panel with its title and line, the two modes each with what it is, and
  // the labelled cancel.
  Ground(root, "Dim", kDimColor, true);
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {680, 860});
  panel.Add<eng::ui::Image>().SetColor(kWindowColor);
  ReadableText(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {620, 52}, 34, eng::ui::TextAnchor::MiddleCenter,
               "PracticeMode_Title");
  ReadableText(panel, "Hint", eng::Anchor::TopCenter, {0, -110}, {620, 44}, 22, eng::ui::TextAnchor::MiddleCenter,
               "PracticeMode_Hint");
  // At x -160 and 160 with a width of 300, the two buttons leave 20 between them and span 620 of
  // the panel's 680. The explanatory texts below reuse the same x and width, so a button and its
  // text must be moved together.
  view.m_PracticeButton = &ModeButton(panel, "PracticeButton", {-160, 40}, view, &V::OnPressPractice, "Practice");
  view.m_PuzzleButton = &ModeButton(panel, "PuzzleButton", {160, 40}, view, &V::OnPressPuzzle, "Puzzle");
  ReadableText(panel, "PracticeText", eng::Anchor::MiddleCenter, {-160, -225}, {300, 90}, 20,
               eng::ui::TextAnchor::UpperCenter, "PracticeMode_PracticeText");
  ReadableText(panel, "PuzzleText", eng::Anchor::MiddleCenter, {160, -225}, {300, 90}, 20,
               eng::ui::TextAnchor::UpperCenter, "PracticeMode_PuzzleText");
  StyleLabelledButton(Button(panel, "CancelButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &V::OnPressCancel),
                      "Common_Cancel");
}

// A puzzle row: its number, title and reward, pressed as a whole; the looks follow "Cleared" and "Locked".
void BuildPuzzleRow(eng::PrefabNode node, UI::PuzzleSelectScrollViewItem& item) {
  node.Add<eng::ui::Image>();
  using Base = ScrollItemBase<UI::PuzzleSelectScrollCellData>;
  // OnPressItem is a member of the scroll item's base class, so the listener's type is named
  // explicitly; the row item is then passed as that base.
  node.Add<eng::ui::Button>().onClick.AddPersistentListener<Base>(item, &Base::OnPressItem);
  // The controller declares just the two flags, so that the row's item can set them by name
  // through m_Animator.
  auto controller = eng::anim::AnimatorController::Create("PuzzleRow");
  controller->AddParameter("Cleared", eng::anim::AnimatorControllerParameterType::Bool);
  controller->AddParameter("Locked", eng::anim::AnimatorControllerParameterType::Bool);
  auto& animator = node.Add<eng::anim::Animator>();
  animator.SetController(controller);
  item.m_Animator = &animator;
  // The index has a column of its own at the left; title and reward share x 420, one above the
  // other at y 16 and -26.
  item.m_IndexText = &Label(node, "IndexText", eng::Anchor::MiddleLeft, {60, 0}, {100, 48});
  item.m_TitleText = &Label(node, "TitleText", eng::Anchor::MiddleLeft, {420, 16}, {560, 44});
  item.m_RewardText = &Label(node, "RewardText", eng::Anchor::MiddleLeft, {420, -26}, {560, 36});
}

// Builds the scrolling puzzle list and its three buttons. Only one row is built here, as the
// template for the list's items.
void BuildPuzzleSelect(eng::PrefabBuilder& b) {
  eng::PrefabNode root = SingleRoot(b, UI::PuzzleSelectPresenter::kViewAsset);
  auto& view = root.Add<UI::PuzzleSelectView>();
  using V = UI::PuzzleSelectView;
  ScrollListOptions options;
  // Counting 10 of margin to each row of 120, six rows fill the area's height of 780, so a count
  // of 8 is two more than fit at once.
  options.dispNum = 8;
  options.itemSize = {1000, 120};
  options.margin = {0, 10};
  eng::PrefabNode listNode = Area(root, "ScrollView", eng::Anchor::MiddleCenter, {0, -20}, {1040, 780});
  // Returns the list, the item component and the created parts together. The scroll rect and the
  // view's pointer to the list are then connected by hand, and the row's widgets are added to the
  // template node.
  auto made = ScrollListWithItem<UI::PuzzleSelectScrollView, UI::PuzzleSelectScrollViewItem>(listNode, options);
  made.list.m_ScrollRect = made.parts.scrollRect;
  BuildPuzzleRow(made.parts.itemTemplate, made.item);
  view.m_ScrollView = &made.list;
  Button(root, "GoToLatestButton", eng::Anchor::BottomRight, {-160, 60}, {260, 80}, view, &V::OnPressGoToLatest);
  Button(root, "SubTutorialButton", eng::Anchor::TopRight, {-80, -60}, {90, 80}, view, &V::OnPressSubTutorial);
  Button(root, "CloseButton", eng::Anchor::TopLeft, {110, -60}, {180, 80}, view, &V::OnPressClose);
}

// Builds a small window with a title, the condition text and a close button. It has a registration
// of its own, so it can be made available without the other screens.
void BuildPuzzleMission(eng::PrefabBuilder& b) {
  eng::PrefabNode root = SingleRoot(b, UI::PuzzleMissionPresenter::kViewAsset);
  auto& view = root.Add<UI::PuzzleMissionView>();
  eng::PrefabNode window = Area(root, "Window", eng::Anchor::MiddleCenter, {0, 0}, {800, 360});
  // Black at 70 percent opacity, so what lies behind the window still shows through.
  window.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.7f));
  view.m_TitleText = &Label(window, "TitleText", eng::Anchor::TopCenter, {0, -50}, {740, 56});
  view.m_ConditionText = &Label(window, "ConditionText", eng::Anchor::MiddleCenter, {0, 0}, {740, 120});
  Button(window, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view, &UI::PuzzleMissionView::OnPressClose);
}

// The key is the full prefab path, made by the same PathUtility call that SinglePresenter::Setup
// uses to load its view; a bare asset name would not be found. Testing first makes registration
// repeatable, and the builder is moved only when it is really added.
void AddLayout(eng::PrefabRegistry& registry, const char* name, eng::PrefabRegistry::Builder build) {
  const std::string path = PathUtility::GetUIPrefabPath(name);
  if (!registry.Contains(path)) registry.Add(path, std::move(build));
}

}  // namespace

// May run before or after RegisterSingleLayouts, which calls it too: the second call finds the
// path taken and changes nothing.
void RegisterPuzzleMissionLayout(eng::PrefabRegistry& registry) {
  AddLayout(registry, UI::PuzzleMissionPresenter::kViewAsset, BuildPuzzleMission);
}

void RegisterSingleLayouts(eng::PrefabRegistry& registry) {
  // BuildSingleMenu needs a name and a form besides the prefab builder, so a lambda supplies them
  // for each of the two menu assets. The lambdas capture nothing, as the names are static
  // constants.
  AddLayout(registry, UI::SinglePresenter::kViewAsset,
            [](eng::PrefabBuilder& b) { BuildSingleMenu(b, UI::SinglePresenter::kViewAsset, false); });
  AddLayout(registry, UI::SinglePresenter::kEventViewAsset,
            [](eng::PrefabBuilder& b) { BuildSingleMenu(b, UI::SinglePresenter::kEventViewAsset, true); });
  AddLayout(registry, UI::PracticeSelectPresenter::kViewAsset, BuildPracticeSelect);
  AddLayout(registry, UI::PracticeDetailPresenter::kViewAsset, BuildPracticeDetail);
  AddLayout(registry, UI::PracticeModeSelectPresenter::kViewAsset, BuildPracticeModeSelect);
  AddLayout(registry, UI::PuzzleSelectPresenter::kViewAsset, BuildPuzzleSelect);
  RegisterPuzzleMissionLayout(registry);
}

}  // namespace Vantor::layouts
