// The replay screens' registration and view templates.

#include "assets/PathUtility.h"
#include "features/deck/decks/DeckDetailWidgets.h"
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

// Both sides of a pair, the date and the old-version marker.
void BuildReplayOtherRow(eng::PrefabNode node, ReplayOtherScrollViewItem& item) {
  item.m_PlayerViewItem = &BuildReplayPlayerItem(Area(node, "Player", eng::Anchor::MiddleLeft, {230, 0}, {440, 260}));
  item.m_OpponentViewItem =
      &BuildReplayPlayerItem(Area(node, "Opponent", eng::Anchor::MiddleRight, {-230, 0}, {440, 260}));
  item.m_BattleDate = &Label(node, "BattleDate", eng::Anchor::TopCenter, {0, -20}, {200, 30});
  eng::PrefabNode old = Area(node, "OldVersion", eng::Anchor::TopCenter, {0, -50}, {120, 30});
  old.Add<eng::ui::Text>().SetText("Ver.");
  item.m_OldVersion = &old.object();
}

CommonToggleViewItem& ReplayToggle(eng::PrefabNode parent, const std::string& name, eng::Vector2 position) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::TopRight, position, {220, 60});
  auto& item = node.Add<CommonToggleViewItem>();
  item.m_Toggle = &node.Add<eng::ui::Toggle>();
  eng::PrefabNode tick = Area(node, "Tick", eng::Anchor::MiddleLeft, {16, 0}, {28, 28});
  tick.Add<eng::ui::Image>().raycastTarget = false;
  item.m_ActiveObject = &tick.object();
  item.m_Label = &Label(node, "Label", eng::Anchor::MiddleLeft, {130, 0}, {170, 60});
  return item;
}

void BuildReplayBrowser(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, ReplayView::kViewAsset);
  auto& view = root.Add<ReplayView>();
  view.m_ReplayMenuScrollView =
      &FooterMenuCarousel<ReplayMenuScrollView, ReplayMenuScrollItem>(root, "ReplayMenuScrollView", {0, -80}, {600, 100});
  view.m_OldVersionToggle = &ReplayToggle(root, "OldVersionToggle", {-140, -180});
  Button(root, "SearchButton", eng::Anchor::TopLeft, {140, -180}, {200, 60}, view, &ReplayView::OnPressSearchReplay);
  Button(root, "CloseButton", eng::Anchor::TopLeft, {60, -60}, {80, 80}, view, &ReplayView::OnPressClose);
  Button(root, "HelpButton", eng::Anchor::TopRight, {-60, -60}, {80, 80}, view, &ReplayView::OnPressSubTutorial);

  ScrollListOptions options;
  options.dispNum = 5;
  // A Mine entry is as wide as the list (the 720-unit screen less its margins), so its watch button on the
  // right stands on screen.
  options.itemSize = {680, 300};
  options.margin = {0, 10};
  options.noItemPanel = true;
  eng::PrefabNode mineNode = Area(root, "ReplayMineScrollView", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  mineNode.rect().SetOffsetMin({20, 20});
  mineNode.rect().SetOffsetMax({-20, -240});
  auto mine = ScrollListWithItem<ReplayMineScrollView, ReplayMineScrollViewItem>(mineNode, options);
  mine.list.m_ScrollRect = mine.parts.scrollRect;
  mine.item.m_PlayerViewItem =
      &BuildReplayPlayerItem(Area(mine.parts.itemTemplate, "PlayerViewItem", eng::Anchor::StretchAll, {0, 0}, {0, 0}));
  eng::PrefabNode old = Area(mine.parts.itemTemplate, "OldVersion", eng::Anchor::TopCenter, {0, -20}, {120, 30});
  old.Add<eng::ui::Text>().SetText("Ver.");
  mine.item.m_OldVersion = &old.object();
  view.m_ReplayMineScrollView = &mine.list;

  eng::PrefabNode otherNode = Area(root, "ReplayOtherScrollView", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  otherNode.rect().SetOffsetMin({20, 20});
  otherNode.rect().SetOffsetMax({-20, -240});
  options.itemSize = {1000, 300};  // both sides of a pair
  auto other = ScrollListWithItem<ReplayOtherScrollView, ReplayOtherScrollViewItem>(otherNode, options);
  other.list.m_ScrollRect = other.parts.scrollRect;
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
  input.placeholder = view.m_InputPlaceHolder.get();
  input.onEndEdit.AddPersistentListener(view, &ReplayIdSearchView::OnEndEditUserId);
  view.m_InputFieldUserId = &input;
  view.m_DecideIdButton = &Button(root, "DecideIdButton", eng::Anchor::MiddleCenter, {140, -120}, {240, 72}, view,
                                  &ReplayIdSearchView::OnPressDecide);
  view.m_CancelButton = &Button(root, "CancelButton", eng::Anchor::MiddleCenter, {-140, -120}, {240, 72}, view,
                                &ReplayIdSearchView::OnPressCancel);
}

void BuildReplayConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, ReplayConfirmView::kViewAsset);
  auto& view = root.Add<ReplayConfirmView>();
  view.m_Title = &Label(root, "Title", eng::Anchor::MiddleCenter, {0, 240}, {560, 48});
  eng::PrefabNode row = Area(root, "ScrollViewItem", eng::Anchor::MiddleCenter, {0, 0}, {1000, 300});
  auto& item = row.Add<ReplayOtherScrollViewItem>();
  BuildReplayOtherRow(row, item);
  view.m_ScrollViewItem = &item;
  Button(root, "CancelButton", eng::Anchor::MiddleCenter, {0, -220}, {240, 72}, view, &ReplayConfirmView::OnPressCancel);
}

void AddReplayTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterReplayLayouts(eng::PrefabRegistry& registry) {
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayView::kViewAsset), BuildReplayBrowser);
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayIdSearchView::kViewAsset), BuildReplaySearch);
  AddReplayTemplate(registry, PathUtility::GetUIPrefabPath(ReplayConfirmView::kViewAsset), BuildReplayConfirm);
  RegisterReplayDetailLayout(registry);
  for (ReplayType type : {ReplayType::Mine, ReplayType::Other, ReplayType::Favorite}) {
    const std::string name = ReplayTypeExtension::GetMenuCellName(type);
    AddReplayTemplate(registry, PathUtility::GetUIPrefabPartsPath(name), [name](eng::PrefabBuilder& b) {
      eng::PrefabNode root = b.Root(name);
      root.Rect(eng::Anchor::StretchAll);
      root.Add<eng::ui::Text>().SetText(name);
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
  if (eng::Engine::HasCurrent()) layouts::RegisterReplayLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
