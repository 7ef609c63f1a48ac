/*
 * Builds the view templates of the three friend screens in code and registers them together with
 * their presenters. Each Build function makes a window root, adds the view component, then creates
 * the child nodes, storing every widget in the view's fields and binding its events to the view's
 * handlers. The view therefore has to exist before its children. Small helpers make the texts,
 * buttons, tabs and badges, and one row builder serves both the friend list and the request
 * confirmation. Presenters find a template by the asset path it was registered under.
 */
#include "features/home/friend/FriendScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/home/ItemScreens.h"
#include "features/home/friend/FriendPresenter.h"
#include "features/home/friend/FriendRequestConfirmPresenter.h"
#include "features/home/friend/FriendSearchByIdPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

// Shared by the list's rows and the confirmation's single row, because BuildFriendRow places its
// parts with fixed offsets. The 120 high avatar leaves 15 above and below; a smaller height would
// cut into that.
constexpr float kFriendRowHeight = 150;

// Makes a child node holding a text and returns the component for the view to keep. Font size and
// alignment stay at their defaults unless the caller sets them, as the friend screen does for its
// title.
eng::ui::Text& FriendText(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                          eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  return node.Add<eng::ui::Text>();
}

// Covers the whole root with black at 60% opacity and centres a panel of the given size. It
// returns the panel, not the root, so what callers add is placed relative to the panel.
eng::PrefabNode FriendPanel(eng::PrefabNode root, eng::Vector2 size) {
  eng::PrefabNode dim = root.Child("Backdrop");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.12f, 0.16f, 1));
  return panel;
}

// Owner is deduced from both the object and the handler, so the handler must be declared in the
// owner's own class; a pointer to an inherited method would not compile here.
template <class Owner>
CommonButtonViewItem& FriendButton(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size,
                                   Owner& owner, void (Owner::*handler)()) {
  CommonButtonViewItem& button = layouts::LabelledButton(parent, std::move(name), position, size);
  button.m_Button->onClick.AddPersistentListener(owner, handler);
  return button;
}

// The row: icon, rank and title on the left, name and login lines in the middle, the buttons on the right.
FriendScrollViewItem& BuildFriendRow(eng::PrefabNode node, FriendScrollViewItem& row) {
  // Offsets run from the row's left edge to each part's centre: the avatar covers 10 to 130, the
  // rank 132 to 196, and the title and name start at 200.
  eng::PrefabNode avatar = node.Child("AvatarAnchor");
  avatar.Rect(eng::Anchor::MiddleLeft, {70, 0}, {120, 120});
  row.m_AvatarAnchor = &avatar.transform();
  eng::PrefabNode rank = node.Child("RankImage");
  rank.Rect(eng::Anchor::MiddleLeft, {164, 20}, {64, 64});
  row.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  eng::PrefabNode title = node.Child("TitleAnchor");
  title.Rect(eng::Anchor::MiddleLeft, {300, 40}, {200, 40});
  row.m_TitleAnchor = &title.transform();
  using eng::ui::TextAnchor;
  row.m_UserName = &layouts::ReadableText(node, "UserName", eng::Anchor::MiddleLeft, {330, 0}, {260, 40}, 24, TextAnchor::MiddleLeft);
  // Takes the same place as the online mark below, which works because OnSetup activates one of
  // the two and hides the other.
  row.m_LastLoginTime =
      &layouts::ReadableText(node, "LastLoginTime", eng::Anchor::MiddleLeft, {330, -40}, {260, 36}, 18, TextAnchor::MiddleLeft);
  row.m_OnlineStatus =
      &layouts::ReadableText(node, "OnlineStatus", eng::Anchor::MiddleLeft, {330, -40}, {260, 36}, 18, TextAnchor::MiddleLeft);
  // Request, cancel and release share one spot, as each belongs to a different list type. Approval
  // and rejection appear together, so they are stacked: centres 64 apart and 56 high leave a gap
  // of 8.
  const eng::Vector2 small{150, 56};
  row.m_RequestButton =
      &FriendButton(node, "RequestButton", {250, 0}, small, row, &FriendScrollViewItem::OnPressRequest);
  row.m_ApprovalButton =
      &FriendButton(node, "ApprovalButton", {250, 32}, small, row, &FriendScrollViewItem::OnPressApproval);
  row.m_RejectionButton =
      &FriendButton(node, "RejectionButton", {250, -32}, small, row, &FriendScrollViewItem::OnPressRejection);
  row.m_CancelButton = &FriendButton(node, "CancelButton", {250, 0}, small, row, &FriendScrollViewItem::OnPressCancel);
  row.m_ReleaseButton =
      &FriendButton(node, "ReleaseButton", {250, 0}, small, row, &FriendScrollViewItem::OnPressRelease);
  // The buttons start hidden; OnSetup later shows those that fit the cell's list type. A row that
  // has not been set up thus offers no action.
  for (auto* button : {&row.m_RequestButton, &row.m_ApprovalButton, &row.m_RejectionButton, &row.m_CancelButton,
                       &row.m_ReleaseButton})
    (*button)->sceneObject().SetActive(false);
  return row;
}

// Builds one tab, its highlight and its label. `on` sets both the toggle and the highlight, so the
// two agree from the start; the friends tab alone passes true, matching the presenter's initial
// friendSelectToggle.
CommonToggleViewItem& FriendTab(eng::PrefabNode parent, eng::ui::ToggleGroup& group, const char* name, float x,
                                FriendView& view, void (FriendView::*handler)(bool), bool on) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleLeft, {x, 0}, {170, 80});
  node.Add<eng::ui::Image>();
  auto& toggle = node.Add<eng::ui::Toggle>();
  // The starting value is set silently and the handler is added last, so building the screen
  // reports no tab change to the view.
  toggle.SetIsOnWithoutNotify(on);
  toggle.SetGroup(&group);
  eng::PrefabNode active = node.Child("Active");
  active.Rect(eng::Anchor::StretchAll).Active(on);
  active.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.25f));
  auto& item = node.Add<CommonToggleViewItem>();
  item.m_Toggle = &toggle;
  eng::PrefabNode label = node.Child("Label");
  label.Rect(eng::Anchor::StretchAll);
  item.m_Label = &layouts::OutlinedLabel(label);
  item.m_ActiveObject = &active.object();
  toggle.onValueChanged.AddPersistentListener(view, handler);
  return item;
}

// A red mark on the tab's top right corner, hidden at first. The object is returned so the view
// can switch it on and off without knowing its node.
eng::SceneObject& FriendBadge(eng::PrefabNode parent) {
  eng::PrefabNode badge = parent.Child("Badge");
  badge.Rect(eng::Anchor::TopRight, {-12, -12}, {32, 32}).Active(false);
  badge.Add<eng::ui::Image>().SetColor(eng::Color(0.9f, 0.2f, 0.2f, 1));
  return badge.object();
}

// The bands under the title are stacked by hand: the tabs cover 280 to 360 from the top, the menu
// bar 370 to 450, and the list starts at 460. Moving or resizing one means shifting those below
// it.
void BuildFriendScreen(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, FriendPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<FriendView>();
  eng::PrefabNode back = root.Child("Back");
  back.Rect(eng::Anchor::StretchAll);
  back.Add<eng::ui::Image>().SetColor(eng::Color(0.08f, 0.1f, 0.16f, 1));

  // Laid out on the 720 x 1280 reference under the header strip.
  view.m_Title = &FriendText(root, "Title", eng::Anchor::TopCenter, {0, -240}, {420, 56});
  view.m_Title->SetFontSize(32);
  view.m_Title->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // Beside the title, clear of the tabs under it.
  view.m_CloseButton = &FriendButton(root, "CloseButton", {280, 400}, {120, 60}, view, &FriendView::OnPressClose);

  // Four tabs of 170 fill the 680 wide strip exactly: their centres at 85, 255, 425 and 595 lie
  // 170 apart. A fifth tab would need narrower ones.
  eng::PrefabNode tabs = root.Child("Tabs");
  tabs.Rect(eng::Anchor::TopCenter, {0, -320}, {680, 80});
  auto& group = tabs.Add<eng::ui::ToggleGroup>();
  view.m_FriendToggle = &FriendTab(tabs, group, "FriendToggle", 85, view, &FriendView::OnChangedFriendToggle, true);
  view.m_RequestWaitingToggle = &FriendTab(tabs, group, "RequestWaitingToggle", 255, view,
                                           &FriendView::OnChangedRequestWaitingToggle, false);
  // The badge hangs under the tab's own scene object, wrapped as a node again, so it moves and
  // hides with the tab.
  view.m_RequestWaitingBadge = &FriendBadge(eng::PrefabNode(view.m_RequestWaitingToggle->sceneObject()));
  view.m_RequestToggle =
      &FriendTab(tabs, group, "RequestToggle", 425, view, &FriendView::OnChangedRequestToggle, false);
  view.m_RequestBadge = &FriendBadge(eng::PrefabNode(view.m_RequestToggle->sceneObject()));
  view.m_HistoryToggle =
      &FriendTab(tabs, group, "HistoryToggle", 595, view, &FriendView::OnChangedHistoryToggle, false);

  eng::PrefabNode bar = root.Child("MenuBar");
  bar.Rect(eng::Anchor::TopCenter, {0, -410}, {680, 80});
  view.m_FriendNumTitle = &FriendText(bar, "FriendNumTitle", eng::Anchor::MiddleLeft, {90, 0}, {180, 40});
  view.m_FriendNum = &FriendText(bar, "FriendNum", eng::Anchor::MiddleLeft, {230, 0}, {100, 40});
  // The three bulk buttons below share the spot at 250, so no more than one of them should be
  // active at a time.
  const eng::Vector2 size{170, 64};
  view.m_SearchUserByUserIdButton =
      &FriendButton(bar, "SearchUserByUserIdButton", {80, 0}, size, view, &FriendView::OnPressSearchUserByUserId);
  view.m_RejectAllButton = &FriendButton(bar, "RejectAllButton", {250, 0}, size, view, &FriendView::OnPressRejectAll);
  view.m_RequestCancelAllButton =
      &FriendButton(bar, "RequestCancelAllButton", {250, 0}, size, view, &FriendView::OnPressRequestCancelAll);
  view.m_RequestAllButton =
      &FriendButton(bar, "RequestAllButton", {250, 0}, size, view, &FriendView::OnPressRequestAll);
  // Hidden until the view activates the one it needs; the search button stays visible from the
  // start.
  for (auto* button : {&view.m_RejectAllButton, &view.m_RequestCancelAllButton, &view.m_RequestAllButton})
    (*button)->sceneObject().SetActive(false);

  eng::PrefabNode listNode = root.Child("FriendScrollView");
  listNode.Rect(eng::Anchor::StretchAll);
  // Insets from the full screen: 20 at the sides, 180 at the bottom, 460 at the top. On the 720 x
  // 1280 reference this leaves 680 x 640, as wide as a row and high enough for four rows of 150
  // with their margin of 10.
  listNode.rect().SetOffsetMin({20, 180});
  listNode.rect().SetOffsetMax({-20, -460});
  layouts::ScrollListOptions options;
  options.dispNum = 6;
  options.itemSize = {680, kFriendRowHeight};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto made = layouts::ScrollListWithItem<FriendScrollView, FriendScrollViewItem>(listNode, options);
  made.parts.itemTemplate.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  // Fills the item template that the list's rows come from, so a change in BuildFriendRow reaches
  // every row.
  BuildFriendRow(made.parts.itemTemplate, made.item);
  // Second step of a row's press: the row raises it to the list, and the list's event reaches the
  // view here.
  made.list.m_OnPressFriendButton.AddPersistentListener(view, &FriendView::OnPressFriendButton);
  view.m_FriendScrollView = &made.list;
}

void BuildSearchById(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, FriendSearchByIdPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<FriendSearchByIdView>();
  eng::PrefabNode panel = FriendPanel(root, {620, 620});
  view.m_Title = &FriendText(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {560, 48});
  view.m_UserIdTitle = &FriendText(panel, "UserIdTitle", eng::Anchor::TopCenter, {0, -130}, {560, 40});
  // Shifted 80 to the left to make room for the copy button: the text ends at -80 + 180 = 100 and
  // the button begins at 190 - 80 = 110.
  view.m_UserId = &FriendText(panel, "UserId", eng::Anchor::TopCenter, {-80, -190}, {360, 48});
  view.m_CopyButton =
      &FriendButton(panel, "CopyButton", {190, 115}, {160, 64}, view, &FriendSearchByIdView::OnPressCopyUserId);
  view.m_InputUserIdTitle = &FriendText(panel, "InputUserIdTitle", eng::Anchor::MiddleCenter, {0, 10}, {560, 40});

  eng::PrefabNode field = panel.Child("InputFieldUserId");
  field.Rect(eng::Anchor::MiddleCenter, {0, -60}, {480, 64});
  field.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0.15f));
  auto& input = field.Add<eng::ui::InputField>();
  // The typed text and the placeholder both stretch over the whole field, so they lie in the same
  // place.
  input.textComponent = &FriendText(field, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_InputPlaceHolder = &FriendText(field, "Placeholder", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  input.placeholder = view.m_InputPlaceHolder.get();
  // The view is told when editing ends rather than at each typed character.
  input.onEndEdit.AddPersistentListener(view, &FriendSearchByIdView::OnEndEditUserId);
  view.m_InputFieldUserId = &input;

  view.m_DecideUserIdButton =
      &FriendButton(panel, "DecideUserIdButton", {140, -230}, {240, 72}, view, &FriendSearchByIdView::OnPressDecide);
  view.m_CancelButton =
      &FriendButton(panel, "CancelButton", {-140, -230}, {240, 72}, view, &FriendSearchByIdView::OnPressCancel);
}

void BuildRequestConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, FriendRequestConfirmPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<FriendRequestConfirmView>();
  eng::PrefabNode panel = FriendPanel(root, {700, 560});
  view.m_Title = &FriendText(panel, "Title", eng::Anchor::TopCenter, {0, -50}, {640, 48});
  view.m_MainText = &FriendText(panel, "MainText", eng::Anchor::TopCenter, {0, -120}, {640, 64});
  eng::PrefabNode rowNode = panel.Child("FriendIcon");
  // A 680 wide row in the 700 wide panel leaves 10 on each side.
  rowNode.Rect(eng::Anchor::MiddleCenter, {0, 0}, {680, kFriendRowHeight});
  rowNode.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.22f, 0.3f, 1));
  // No list is involved, so the row component is added by hand before the shared builder fills it.
  view.m_FriendIcon = &BuildFriendRow(rowNode, rowNode.Add<FriendScrollViewItem>());
  view.m_DecideButton =
      &FriendButton(panel, "DecideButton", {150, -200}, {260, 72}, view, &FriendRequestConfirmView::OnPressDecide);
  view.m_CancelButton =
      &FriendButton(panel, "CancelButton", {-150, -200}, {260, 72}, view, &FriendRequestConfirmView::OnPressCancel);
}

}  // namespace

// Safe to repeat: a path that is already registered keeps its first builder. The key comes from
// GetUIPrefabPath, the same call the presenters make when loading, so both sides must go on using
// it with the same kViewAsset.
void RegisterFriendLayouts(eng::PrefabRegistry& registry) {
  const struct {
    const char* name;
    eng::PrefabRegistry::Builder build;
  } templates[] = {{FriendPresenter::kViewAsset, BuildFriendScreen},
                   {FriendSearchByIdPresenter::kViewAsset, BuildSearchById},
                   {FriendRequestConfirmPresenter::kViewAsset, BuildRequestConfirm}};
  for (const auto& t : templates) {
    const std::string path = PathUtility::GetUIPrefabPath(t.name);
    if (!registry.Contains(path)) registry.Add(path, t.build);
  }
}

void RegisterFriendScreens() {
  UIPresenterFactory::Register<FriendPresenter>(UIType::Home_Friend);
  UIPresenterFactory::Register<FriendSearchByIdPresenter>(UIType::Friend_SearchById);
  UIPresenterFactory::Register<FriendRequestConfirmPresenter>(UIType::Friend_RequestConfirm);
  // The factory entries need no engine. With none running, the templates are left out until
  // RegisterFriendLayouts is called with a registry.
  if (eng::Engine::HasCurrent()) RegisterFriendLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
