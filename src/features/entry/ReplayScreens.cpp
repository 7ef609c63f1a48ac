// The replay screens' registration and view templates.

#include "assets/PathUtility.h"
#include "cards/DeckDetailWidgets.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/entry/ReplayDetailPresenter.h"
#include "features/entry/ReplayPresenter.h"
#include "features/entry/ReplaySearchPresenters.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/FooterMenuLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace layouts {

namespace {

using namespace detail_layouts;

using eng::ui::TextAnchor;

// An Other row: the date and the old-version marker above the two sides, one under the other, each on its own
// ground; as wide as a Mine entry, so both sides stand on the portrait screen.
constexpr float kReplayOtherSideGap = 10;
// The 50 is the band at the top for the date and the marker. BuildReplayOtherRow repeats that
// number in its positions, so both have to change together.
constexpr float kReplayOtherRowHeight = 50 + 2 * kReplayPlayerItemHeight + kReplayOtherSideGap;

// Returns the scene object, not the image, so that the row's item can hold the marker as a whole,
// ground and text together.
eng::SceneObject& OldVersionMark(eng::PrefabNode parent, eng::Anchor anchor, eng::Vector2 position) {
  eng::PrefabNode old = Area(parent, "OldVersion", anchor, position, {160, 32});
  old.Add<eng::ui::Image>().SetColor(eng::Color(0.5f, 0.3f, 0.05f, 1));
  ReadableText(old, "Text", eng::Anchor::StretchAll, {0, 0}, {-8, 0}, 16, TextAnchor::MiddleCenter,
             "Home_Replay_OldVersion");
  return old.object();
}

// Fills a row that already carries its item component. The browser's list and the confirm dialog
// both use it, so a change here shows in both.
void BuildReplayOtherRow(eng::PrefabNode node, ReplayOtherScrollViewItem& item) {
  const float side = kReplayPlayerItemHeight;
  // Positions are centres, measured down from the row's top edge. Half the side's height is added
  // to the 50 of the band, so this side starts right under the band.
  eng::PrefabNode player = Area(node, "Player", eng::Anchor::TopCenter, {0, -50 - side / 2}, {660, side});
  player.Add<eng::ui::Image>().SetColor(kRowColor);
  item.m_PlayerViewItem = &BuildReplayPlayerItem(player, {.watch = true, .favorite = false});
  // Starts one gap below the first side: 50 + side + 10 from the top, ending at 60 + 2 * side.
  // That is exactly kReplayOtherRowHeight, so the row has no spare space at the bottom.
  eng::PrefabNode opponent = Area(node, "Opponent", eng::Anchor::TopCenter,
                                  {0, -50 - side - kReplayOtherSideGap - side / 2}, {660, side});
  opponent.Add<eng::ui::Image>().SetColor(kRowColor);
  item.m_OpponentViewItem = &BuildReplayPlayerItem(opponent, {.watch = true, .favorite = false});
  // Centred in the band of 50, like the marker. The date covers 10 to 250 from the left edge and
  // the marker 10 to 170 from the right edge, so they stay apart on a row 680 wide.
  item.m_BattleDate = &ReadableText(node, "BattleDate", eng::Anchor::TopLeft, {130, -25}, {240, 34}, 18,
                                  TextAnchor::MiddleLeft);
  item.m_OldVersion = &OldVersionMark(node, eng::Anchor::TopRight, {-90, -25});
}

// Item and toggle sit on the same node, so the whole 250 by 60 plate is the control, not just its
// tick.
CommonToggleViewItem& ReplayToggle(eng::PrefabNode parent, const std::string& name, eng::Vector2 position) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::TopRight, position, {250, 60});
  node.Add<eng::ui::Image>().SetColor(kRowColor);
  auto& item = node.Add<CommonToggleViewItem>();
  item.m_Toggle = &node.Add<eng::ui::Toggle>();
  eng::PrefabNode tick = Area(node, "Tick", eng::Anchor::MiddleLeft, {24, 0}, {28, 28});
  // The tick lies on top of the toggle's plate; it takes no pointer hits, so a tap on it reaches
  // the toggle.
  tick.Add<eng::ui::Image>().raycastTarget = false;
  item.m_ActiveObject = &tick.object();
  // The label covers 50 to 240 of the plate's 250, which leaves 12 between it and the tick's right
  // edge at 38.
  item.m_Label = &ReadableText(node, "Label", eng::Anchor::MiddleLeft, {145, 0}, {190, 60}, 18, TextAnchor::MiddleLeft,
                             "Home_Replay_ShowOldVersion");
  return item;
}

// A list of entries below the browser's bars, on a dark ground.
template <class List, class Item>
auto ReplayList(eng::PrefabNode root, const char* name, float itemHeight) {
  // Both lists of the browser are made here, so they share size, insets and colours and differ in
  // item type and row height.
  ScrollListOptions options;
  options.dispNum = 5;
  options.itemSize = {680, itemHeight};
  options.margin = {0, 10};
  options.noItemPanel = true;
  eng::PrefabNode node = Area(root, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The insets are 10 at each side, 20 at the bottom and 300 at the top. The search button and the
  // toggle are centred 255 down and 60 high, so they end at 285 and stay clear of the list.
  node.rect().SetOffsetMin({10, 20});
  node.rect().SetOffsetMax({-10, -300});
  auto made = ScrollListWithItem<List, Item>(node, options);
  node.Get<eng::ui::Image>().SetColor(kWindowColor);
  // The extra "template" is required by the language, since the type of made depends on the
  // template parameters.
  made.parts.itemTemplate.template Get<eng::ui::Image>().SetColor(kRowColor);
  // The text for an empty list is optional in the parts, hence the test before styling it.
  if (made.parts.noItemText) {
    made.parts.noItemText->SetFontSize(22);
    made.parts.noItemText->SetAlignment(TextAnchor::MiddleCenter);
  }
  made.list.m_ScrollRect = made.parts.scrollRect;
  // The result carries the list and the row template with its item, because the caller still has
  // to fill the row with its own content.
  return made;
}

// Builds the tree and stores references to its parts in the view; a part that is not assigned here
// stays an empty reference.
void BuildReplayBrowser(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, ReplayView::kViewAsset);
  auto& view = root.Add<ReplayView>();
  // The top row: close, the tab carousel with its pagers, help; the screen's header bar runs under it.
  view.m_ReplayMenuScrollView =
      &FooterMenuCarousel<ReplayMenuScrollView, ReplayMenuScrollItem>(root, "ReplayMenuScrollView", {0, -60}, {360, 100});
  StyleLabelledButton(Button(root, "CloseButton", eng::Anchor::TopLeft, {48, -60}, {84, 84}, view, &ReplayView::OnPressClose),
                    "Common_Close");
  StyleLabelledButton(
      Button(root, "HelpButton", eng::Anchor::TopRight, {-48, -60}, {84, 84}, view, &ReplayView::OnPressSubTutorial),
      "Common_Help");
  view.m_OldVersionToggle = &ReplayToggle(root, "OldVersionToggle", {-145, -255});
  // Shares a line with the toggle: this button covers 20 to 240 from the left edge, the toggle 20
  // to 270 from the right edge.
  StyleLabelledButton(Button(root, "SearchButton", eng::Anchor::TopLeft, {130, -255}, {220, 60}, view,
                           &ReplayView::OnPressSearchReplay),
                    "Common_Sarch");

  // A Mine entry is as wide as the list, so its watch button on the right stands on screen.
  auto mine = ReplayList<ReplayMineScrollView, ReplayMineScrollViewItem>(root, "ReplayMineScrollView",
                                                                         kReplayPlayerItemHeight);
  // The player entry is a child that stretches over the whole row, while the list's item component
  // stays on the row itself and refers to it.
  mine.item.m_PlayerViewItem =
      &BuildReplayPlayerItem(Area(mine.parts.itemTemplate, "PlayerViewItem", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  // The marker sits in the entry's bottom band between the id and the copy button.
  mine.item.m_OldVersion = &OldVersionMark(mine.parts.itemTemplate, eng::Anchor::BottomLeft, {300, 38});
  view.m_ReplayMineScrollView = &mine.list;

  // Takes up the same area as the Mine list. This builder leaves both in place, and the view
  // reaches each through its own reference.
  auto other = ReplayList<ReplayOtherScrollView, ReplayOtherScrollViewItem>(root, "ReplayOtherScrollView",
                                                                           kReplayOtherRowHeight);
  BuildReplayOtherRow(other.parts.itemTemplate, other.item);
  view.m_ReplayOtherScrollView = &other.list;
}

void BuildReplaySearch(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, ReplayIdSearchView::kViewAsset);
  auto& view = root.Add<ReplayIdSearchView>();
  view.m_Title = &Label(root, "Title", eng::Anchor::MiddleCenter, {0, 200}, {560, 48});
  eng::PrefabNode field = Area(root, "InputFieldUserId", eng::Anchor::MiddleCenter, {0, 40}, {480, 64});
  field.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.15f));
  auto& input = field.Add<eng::ui::InputField>();
  input.textComponent = &Label(field, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_InputPlaceHolder = &Label(field, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // Field and view refer to the same label, so the text set in ReplayIdSearchView::Setup is the
  // one the field uses as its placeholder.
  input.placeholder = view.m_InputPlaceHolder.get();
  // Copies the finished text into the view's inputId. The decide button sends that copy and does
  // not read the field, so without this listener it would send an empty text.
  input.onEndEdit.AddPersistentListener(view, &ReplayIdSearchView::OnEndEditUserId);
  view.m_InputFieldUserId = &input;
  // The two buttons mirror each other around the centre: each is 240 wide and centred 140 out,
  // which leaves 40 between them.
  view.m_DecideIdButton = &Button(root, "DecideIdButton", eng::Anchor::MiddleCenter, {140, -120}, {240, 72}, view,
                                  &ReplayIdSearchView::OnPressDecide);
  view.m_CancelButton = &Button(root, "CancelButton", eng::Anchor::MiddleCenter, {-140, -120}, {240, 72}, view,
                                &ReplayIdSearchView::OnPressCancel);
}

void BuildReplayConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, ReplayConfirmView::kViewAsset);
  auto& view = root.Add<ReplayConfirmView>();
  Ground(root, "Dim", kDimColor, true);
  // The row is centred in the window, so the extra 220 gives 110 above and 110 below it. The title
  // ends 69 from the top and the cancel button reaches 96 from the bottom, so both fit.
  eng::PrefabNode window = Area(root, "Window", eng::Anchor::MiddleCenter, {0, 0}, {700, kReplayOtherRowHeight + 220});
  window.Add<eng::ui::Image>().SetColor(kWindowColor);
  view.m_Title = &ReadableText(window, "Title", eng::Anchor::TopCenter, {0, -45}, {560, 48}, 26, TextAnchor::MiddleCenter);
  eng::PrefabNode row = Area(window, "ScrollViewItem", eng::Anchor::MiddleCenter, {0, 0}, {680, kReplayOtherRowHeight});
  // The same item type as in the browser's list, so the view can set it up with the same cell
  // data.
  auto& item = row.Add<ReplayOtherScrollViewItem>();
  BuildReplayOtherRow(row, item);
  view.m_ScrollViewItem = &item;
  StyleLabelledButton(Button(window, "CancelButton", eng::Anchor::BottomCenter, {0, 60}, {240, 72}, view,
                           &ReplayConfirmView::OnPressCancel),
                    "Common_Cancel");
}

void AddReplayTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  // The first template under a path wins. A repeated registration leaves it alone, and a template
  // added earlier elsewhere under the same path is kept.
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterReplayLayouts(eng::PrefabRegistry& registry) {
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayView::kViewAsset), BuildReplayBrowser);
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayIdSearchView::kViewAsset), BuildReplaySearch);
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayConfirmView::kViewAsset), BuildReplayConfirm);
  RegisterReplayDetailLayout(registry);
  for (ReplayType type : {ReplayType::Mine, ReplayType::Other, ReplayType::Favorite}) {
    // The phrase below uses the part after the last underscore: a name ending in "_Mine" gives
    // "Home_Replay_Tab_Mine". A name with no underscore is used whole, because npos + 1 is 0.
    const std::string name = ReplayTypeExtension::GetMenuCellName(type);
    // The tab's banner: its name in the current language, on the carousel cell's own plate.
    const std::string phrase = "Home_Replay_Tab_" + name.substr(name.rfind('_') + 1);
    // Both strings are captured by value, since the builder runs after this pass of the loop has
    // ended.
    AddReplayTemplate(registry, PathUtility::GetUIPrefabPartsPath(name), [name, phrase](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      root.Rect(eng::Anchor::StretchAll);
      ReadableText(root, "Label", eng::Anchor::StretchAll, {0, 0}, {-16, 0}, 26, TextAnchor::MiddleCenter, phrase);
    });
  }
  RegisterDeckWidgetLayouts(registry);
}

}  // namespace layouts

void RegisterReplayScreens() {
  UIPresenterFactory::Register<ReplayPresenter>(UIType::Replay);
  UIPresenterFactory::Register<ReplayDetailPresenter>(UIType::ReplayDetail);
  UIPresenterFactory::Register<ReplayIdSearchPresenter>(UIType::ReplaySearchById);
  UIPresenterFactory::Register<ReplayConfirmPresenter>(UIType::ReplaySearchResult);
  // With no current engine just the presenters are registered; the templates then need a call of
  // RegisterReplayLayouts of their own.
  if (eng::Engine::HasCurrent()) layouts::RegisterReplayLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
