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
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Label;

template <class T>
CommonButtonViewItem& GiftButtonInto(eng::PrefabNode parent, const char* name, eng::Vector2 position, T& target,
                                     void (T::*handler)()) {
  CommonButtonViewItem& button = layouts::LabelledButton(parent, name, position);
  if (button.m_Button) button.m_Button->onClick.AddPersistentListener(target, handler);
  return button;
}

// A gift list on the root with its rows: picture (a card's opens its detail), texts, the receive button and
// the alert.
GiftReceiveScrollView& GiftList(eng::PrefabNode root, const char* name) {
  auto made = TabRowList<GiftReceiveScrollView, GiftReceiveScrollViewItem>(root, name, 6, {660, 180});
  GiftReceiveScrollViewItem& item = made.item;
  eng::PrefabNode row = made.parts.itemTemplate;
  eng::PrefabNode anchor = Area(row, "RewardAnchor", eng::Anchor::MiddleLeft, {70, 0}, {100, 100});
  anchor.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  anchor.Add<eng::ui::Button>().onClick.AddPersistentListener(item, &GiftReceiveScrollViewItem::OnPressCard);
  item.m_RewardItem = &layouts::CreateRewardItem(&anchor.transform(), false);
  item.m_ItemName = &Label(row, "ItemName", eng::Anchor::TopLeft, {300, -30}, {320, 40});
  item.m_ItemNum = &Label(row, "ItemNum", eng::Anchor::TopRight, {-230, -30}, {100, 40});
  item.m_ItemDescription = &Label(row, "ItemDescription", eng::Anchor::MiddleLeft, {300, 0}, {320, 40});
  item.m_ItemLimitTime = &Label(row, "ItemLimitTime", eng::Anchor::BottomLeft, {300, 30}, {320, 30});
  item.m_ReceiveButton = &GiftButtonInto(row, "ReceiveButton", {220, 0}, item, &GiftReceiveScrollViewItem::OnPressGift);
  eng::PrefabNode alert = Area(row, "AlertArea", eng::Anchor::BottomCenter, {0, 6}, {420, 26});
  alert.Active(false);
  item.m_AlertArea = &alert.object();
  item.m_AlertText = &Label(alert, "AlertText", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  return made.list;
}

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
  eng::PrefabNode tabs = Area(root, "Tabs", eng::Anchor::TopCenter, {0, -250}, {680, 90});
  view.m_GiftBoxToggle = &GiftTabToggle(tabs, "GiftBoxToggle", {-160, 0}, "Gift", view, &GiftView::OnChangedToggleGiftBox);
  view.m_ReceiveHistoryToggle = &GiftTabToggle(tabs, "ReceiveHistoryToggle", {160, 0}, "History", view,
                                               &GiftView::OnChangedToggleReceiveHistory);
  view.m_ReceiveNumTitle = &Label(root, "ReceiveNumTitle", eng::Anchor::TopCenter, {0, -320}, {640, 40});
  view.m_ReceiveScrollView = &GiftList(root, "ReceiveScrollView");
  view.m_ReceiveHistoryScrollView = &GiftList(root, "ReceiveHistoryScrollView");
  for (GiftReceiveScrollView* list : {view.m_ReceiveScrollView.get(), view.m_ReceiveHistoryScrollView.get()}) {
    list->m_OnPressGift.AddPersistentListener(view, &GiftView::OnPressGift);
    list->m_OnPressCard.AddPersistentListener(view, &GiftView::OnPressCard);
  }
  eng::PrefabNode footer = Area(root, "FooterRecieveArea", eng::Anchor::BottomCenter, {0, 260}, {680, 100});
  view.m_ReceiveAllButton = &GiftButtonInto(footer, "ReceiveAllButton", {180, 0}, view, &GiftView::OnPressReceiveAll);
  view.m_FooterRecieveArea = &footer.object();
  view.m_FooterRecieveHistoryArea =
      &Area(root, "FooterRecieveHistoryArea", eng::Anchor::BottomCenter, {0, 260}, {680, 100}).object();
  view.m_CloseButton = &GiftButtonInto(root, "CloseButton", {-200, -560}, view, &GiftView::OnPressClose);
}

void BuildGiftBundleConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GiftBundleConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<GiftBundleConfirmScreenModalView>();
  eng::PrefabNode panel = SummaryConfirmPanel(root, view);
  view.m_CancelButton =
      &GiftButtonInto(panel, "CancelButton", {-150, -250}, view, &GiftBundleConfirmScreenModalView::OnPressCancel);
  view.m_DecideButton =
      &GiftButtonInto(panel, "DecideButton", {150, -250}, view, &GiftBundleConfirmScreenModalView::OnPressDecide);
}

void BuildGiftBundleCompletion(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GiftBundleCompletionFullScreenPresenter::kViewAsset);
  auto& view = root.Add<GiftBundleCompletionFullScreenView>();
  view.m_Title = &Label(root, "Title", eng::Anchor::TopCenter, {0, -250}, {640, 56});
  view.m_ReceiveText = &Label(root, "ReceiveText", eng::Anchor::TopCenter, {0, -310}, {640, 40});
  view.m_ScrollView = &GiftList(root, "ScrollView");
  view.m_ScrollView->m_OnPressGift.AddPersistentListener(view, &GiftBundleCompletionFullScreenView::OnPressGift);
  view.m_ScrollView->m_OnPressCard.AddPersistentListener(view, &GiftBundleCompletionFullScreenView::OnPressCard);
  view.m_CloseButton =
      &GiftButtonInto(root, "CloseButton", {0, -560}, view, &GiftBundleCompletionFullScreenView::OnPressClose);
}

}  // namespace

void RegisterGiftLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, GiftPresenter::kViewAsset, BuildGiftBox);
  RegisterUILayoutIfMissing(registry, GiftBundleConfirmScreenModalPresenter::kViewAsset, BuildGiftBundleConfirm);
  RegisterUILayoutIfMissing(registry, GiftBundleCompletionFullScreenPresenter::kViewAsset, BuildGiftBundleCompletion);
}

void RegisterGiftScreens() {
  UIPresenterFactory::Register<GiftPresenter>(UIType::Home_Gift);
  UIPresenterFactory::Register<GiftBundleConfirmScreenModalPresenter>(UIType::Gift_BundleConfirm);
  UIPresenterFactory::Register<GiftBundleCompletionFullScreenPresenter>(UIType::Gift_BundleCompletion);
}

}  // namespace Vantor
