/*
 * Builds the templates of the gift box, the receive-all confirmation and its result screen in
 * code, and registers them together with their presenters. Each Build function puts the view on a
 * window root, adds the controls below it and stores them in the view's fields, which the view
 * later fills. The box and the result screen share GiftList for their rows. Presses are wired here
 * in steps: a button calls its row, and the list's events call the view. A view field that is not
 * set here stays without a control.
 */
#include "features/home/gift/GiftScreens.h"

#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/home/ItemScreens.h"
#include "features/home/gift/GiftBundleDialogs.h"
#include "features/home/gift/GiftPresenter.h"
#include "features/home/gift/GiftView.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Label;

// Works for rows and views alike, since the handler is a member function of whatever type the
// target has. The target must be the object that owns the handler in the same template. The button
// is returned so that the caller can store it in its field.
template <class T>
CommonButtonViewItem& GiftButtonInto(eng::PrefabNode parent, const char* name, eng::Vector2 position, T& target,
                                     void (T::*handler)(), eng::Vector2 size = {240, 72}) {
  CommonButtonViewItem& button = layouts::LabelledButton(parent, name, position, size);
  if (button.m_Button) button.m_Button->onClick.AddPersistentListener(target, handler);
  return button;
}

// A gift list on the root with its rows of 660 x 180: the picture at the left (a card's opens its detail), a
// column of name, message and time line beside it, the amount above the receive button at the right, and the
// alert along the bottom.
GiftReceiveScrollView& GiftList(eng::PrefabNode root, const char* name) {
  auto made = TabRowList<GiftReceiveScrollView, GiftReceiveScrollViewItem>(root, name, 6, {660, 180});
  GiftReceiveScrollViewItem& item = made.item;
  eng::PrefabNode row = made.parts.itemTemplate;
  row.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  eng::PrefabNode anchor = Area(row, "RewardAnchor", eng::Anchor::MiddleLeft, {70, 0}, {100, 100});
  // The image has alpha 0: it gives the button an area to press and leaves the picture itself
  // visible.
  anchor.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  // Wired for every kind of reward; OnPressCard itself ignores those that are not cards.
  anchor.Add<eng::ui::Button>().onClick.AddPersistentListener(item, &GiftReceiveScrollViewItem::OnPressCard);
  item.m_RewardItem = &RowRewardItem(&anchor.transform());
  using eng::ui::TextAnchor;
  item.m_ItemName =
      &layouts::ReadableText(row, "ItemName", eng::Anchor::TopLeft, {290, -30}, {300, 40}, 24, TextAnchor::MiddleLeft);
  item.m_ItemNum =
      &layouts::ReadableText(row, "ItemNum", eng::Anchor::TopRight, {-110, -30}, {200, 40}, 22, TextAnchor::MiddleRight);
  item.m_ItemDescription =
      &layouts::ReadableText(row, "ItemDescription", eng::Anchor::TopLeft, {290, -80}, {300, 52}, 18, TextAnchor::MiddleLeft);
  item.m_ItemLimitTime =
      &layouts::ReadableText(row, "ItemLimitTime", eng::Anchor::TopLeft, {290, -124}, {300, 28}, 16, TextAnchor::MiddleLeft);
  item.m_ReceiveButton =
      &GiftButtonInto(row, "ReceiveButton", {220, 0}, item, &GiftReceiveScrollViewItem::OnPressGift, {200, 64});
  eng::PrefabNode alert = Area(row, "AlertArea", eng::Anchor::BottomCenter, {0, 18}, {620, 28});
  // Starts hidden because the row's OnSetup touches the alert only for gifts not yet received.
  // Rows with another status rely on this start value.
  alert.Active(false);
  layouts::Ground(alert, "AlertGround", kListAlertColor);
  item.m_AlertArea = &alert.object();
  // Stretched over the alert with 16 less in width, so the text has 620 - 16 = 604 to fit in.
  eng::ui::Text& alertText =
      layouts::ReadableText(alert, "AlertText", eng::Anchor::StretchAll, {0, 0}, {-16, 0}, 16, TextAnchor::MiddleCenter);
  alertText.SetColor(kListAlertTextColor);
  item.m_AlertText = &alertText;
  return made.list;
}

// The handler gets the toggle's new value when it goes on and when it goes off, so it has to check
// the value itself, as both GiftView handlers do. The label is a child stretched over the whole
// toggle.
eng::ui::Toggle& GiftTabToggle(eng::PrefabNode parent, const char* name, eng::Vector2 position, const char* label,
                               GiftView& view, void (GiftView::*changed)(bool)) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::MiddleCenter, position, {300, 80});
  node.Add<eng::ui::Image>();
  auto& toggle = node.Add<eng::ui::Toggle>();
  toggle.onValueChanged.AddPersistentListener(view, changed);
  eng::PrefabNode text = node.Child("Label");
  text.Rect(eng::Anchor::StretchAll);
  layouts::OutlinedLabel(text).SetText(label);
  return toggle;
}

void BuildGiftBox(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GiftPresenter::kViewAsset);
  auto& view = root.Add<GiftView>();
  // Its own ground covers Home, whose header and buttons would show round the tabs and the list.
  layouts::Ground(root, "Back", kListScreenColor, true);
  // The toggles are 300 wide at -160 and 160, so they reach from -310 to -10 and from 10 to 310,
  // inside the 680 of this area with a gap of 20 between them.
  eng::PrefabNode tabs = Area(root, "Tabs", eng::Anchor::TopCenter, {0, -250}, {680, 90});
  view.m_GiftBoxToggle = &GiftTabToggle(tabs, "GiftBoxToggle", {-160, 0}, "Gift", view, &GiftView::OnChangedToggleGiftBox);
  view.m_ReceiveHistoryToggle = &GiftTabToggle(tabs, "ReceiveHistoryToggle", {160, 0}, "History", view,
                                               &GiftView::OnChangedToggleReceiveHistory);
  view.m_ReceiveNumTitle = &Label(root, "ReceiveNumTitle", eng::Anchor::TopCenter, {0, -320}, {640, 40});
  // Both lists are built at the same place on the root. GiftView::Setup activates the one of the
  // current tab and hides the other, so they do not show together.
  view.m_ReceiveScrollView = &GiftList(root, "ReceiveScrollView");
  view.m_ReceiveHistoryScrollView = &GiftList(root, "ReceiveHistoryScrollView");
  // Both lists report to the same view handlers. The view does not learn from the event which list
  // a press came from.
  for (GiftReceiveScrollView* list : {view.m_ReceiveScrollView.get(), view.m_ReceiveHistoryScrollView.get()}) {
    list->m_OnPressGift.AddPersistentListener(view, &GiftView::OnPressGift);
    list->m_OnPressCard.AddPersistentListener(view, &GiftView::OnPressCard);
  }
  eng::PrefabNode footer = Area(root, "FooterRecieveArea", eng::Anchor::BottomCenter, {0, 260}, {680, 100});
  view.m_ReceiveAllButton = &GiftButtonInto(footer, "ReceiveAllButton", {180, 0}, view, &GiftView::OnPressReceiveAll);
  view.m_FooterRecieveArea = &footer.object();
  // Takes the same place and size as the receive footer, but holds no button, so receive-all is
  // offered on the gift tab only.
  view.m_FooterRecieveHistoryArea =
      &Area(root, "FooterRecieveHistoryArea", eng::Anchor::BottomCenter, {0, 260}, {680, 100}).object();
  view.m_CloseButton =
      &layouts::Captioned(GiftButtonInto(root, "CloseButton", {-200, -560}, view, &GiftView::OnPressClose), "Common_Close");
}

void BuildGiftBundleConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GiftBundleConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<GiftBundleConfirmScreenModalView>();
  // The panel helper gets the view too; only the two buttons are added here. At the default width
  // of 240 they span -270 to -30 and 30 to 270, which leaves 60 between them.
  eng::PrefabNode panel = SummaryConfirmPanel(root, view);
  view.m_CancelButton =
      &GiftButtonInto(panel, "CancelButton", {-150, -250}, view, &GiftBundleConfirmScreenModalView::OnPressCancel);
  view.m_DecideButton =
      &GiftButtonInto(panel, "DecideButton", {150, -250}, view, &GiftBundleConfirmScreenModalView::OnPressDecide);
}

void BuildGiftBundleCompletion(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GiftBundleCompletionFullScreenPresenter::kViewAsset);
  auto& view = root.Add<GiftBundleCompletionFullScreenView>();
  // Its own ground covers the gift box under it, whose tabs and header would run through its title.
  auto& back = Area(root, "Back", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>();
  back.SetColor(kListScreenColor);
  // The ground is there to cover what lies below, not to be pressed, so it is left out of the
  // raycast.
  back.raycastTarget = false;
  view.m_Title = &Label(root, "Title", eng::Anchor::TopCenter, {0, -250}, {640, 56});
  view.m_Title->SetFontSize(32);
  view.m_Title->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  view.m_ReceiveText = &Label(root, "ReceiveText", eng::Anchor::TopCenter, {0, -310}, {640, 40});
  view.m_ReceiveText->SetFontSize(22);
  view.m_ReceiveText->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The rows are those of the gift box, but their button ends at this view's own OnPressGift, not
  // at the one that starts a receive.
  view.m_ScrollView = &GiftList(root, "ScrollView");
  view.m_ScrollView->m_OnPressGift.AddPersistentListener(view, &GiftBundleCompletionFullScreenView::OnPressGift);
  view.m_ScrollView->m_OnPressCard.AddPersistentListener(view, &GiftBundleCompletionFullScreenView::OnPressCard);
  view.m_CloseButton =
      &GiftButtonInto(root, "CloseButton", {0, -560}, view, &GiftBundleCompletionFullScreenView::OnPressClose);
}

}  // namespace

// Each key is the presenter's kViewAsset, which the Build function also gives to its window root.
// GiftPresenter::Setup makes its load path from the same constant, so a renamed asset has to be
// changed in one place only.
void RegisterGiftLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, GiftPresenter::kViewAsset, BuildGiftBox);
  RegisterUILayoutIfMissing(registry, GiftBundleConfirmScreenModalPresenter::kViewAsset, BuildGiftBundleConfirm);
  RegisterUILayoutIfMissing(registry, GiftBundleCompletionFullScreenPresenter::kViewAsset, BuildGiftBundleCompletion);
}

// Ties each screen type to its presenter, so that code which knows only the UIType can have the
// screen made.
void RegisterGiftScreens() {
  UIPresenterFactory::Register<GiftPresenter>(UIType::Home_Gift);
  UIPresenterFactory::Register<GiftBundleConfirmScreenModalPresenter>(UIType::Gift_BundleConfirm);
  UIPresenterFactory::Register<GiftBundleCompletionFullScreenPresenter>(UIType::Gift_BundleCompletion);
}

}  // namespace Vantor
