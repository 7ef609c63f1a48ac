/*
 * Builds the prefabs of the passport store window and of its purchase confirmation in code, and
 * registers each builder under the prefab path of its presenter's view asset. The store nests one
 * list in another: the window's list has a passport row as its template, and that row holds a list
 * with a reward row as its template. While placing the nodes, the builders also fill the
 * references that the views read in their setup and bind the presses as persistent listeners.
 */
#include "features/shop/passport/PassportLayouts.h"

#include "assets/PathUtility.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/passport/ShopPassportStore.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// One reward: the reward view with its name and count.
void BuildPassportRewardRow(eng::PrefabNode row, ShopPassportRewardScrollViewItem& item) {
  eng::PrefabNode anchor = row.Child("Reward");
  anchor.Rect(eng::Anchor::MiddleLeft, {60, 0}, {100, 100});
  CommonRewardViewItem& reward = layouts::CreateRewardItem(&anchor.transform(), false);
  // Covers only the hop from the reward view to its row. The hop from row to list is added for
  // each created item in ShopPassportRewardScrollView::OnCreateUIItem.
  reward.m_OnPressCard.AddPersistentListener(item, &ShopPassportRewardScrollViewItem::OnPressCard);
  item.m_RewardViewItem = &reward;
  item.m_Name = &ShopText(row, "Name", {60, 20}, {260, 40});
  item.m_Num = &ShopText(row, "Num", {60, -24}, {260, 40});
}

// One passport: banner, texts, price, rewards, period, the buy button (the payment object) and the purchased
// mark.
void BuildPassportProductRow(eng::PrefabNode row, ShopPassportProductScrollViewItem& item) {
  using Item = ShopPassportProductScrollViewItem;
  item.m_BannerImage.m_Image = &ShopImage(row, "Banner", {-340, 60}, {300, 120});
  item.m_Name = &ShopText(row, "Name", {120, 110}, {560, 44});
  item.m_Description = &ShopText(row, "Description", {120, 60}, {560, 44});
  item.m_Period = &ShopText(row, "Period", {120, 10}, {560, 40});
  eng::PrefabNode rewardNode = row.Child("RewardScrollView");
  rewardNode.Rect(eng::Anchor::MiddleCenter, {-120, -90}, {640, 120});
  layouts::ScrollListOptions options;
  options.dispNum = 4;
  // The list area is 120 high and a reward 110, so about one reward shows at a time and the others
  // are reached by scrolling.
  options.itemSize = {400, 110};
  auto rewards = layouts::ScrollListWithItem<ShopPassportRewardScrollView, ShopPassportRewardScrollViewItem>(rewardNode, options);
  BuildPassportRewardRow(rewards.parts.itemTemplate, rewards.item);
  rewards.list.m_ScrollRect = rewards.parts.scrollRect;
  rewards.list.onPressCard.AddPersistentListener(item, &Item::OnPressCard);
  item.m_RewardScrollView = &rewards.list;
  CommonButtonViewItem& buy = ShopButton(row, "BuyButton", {360, -90}, item, &Item::OnPressBuyPassport);
  eng::PrefabNode buyNode(buy.sceneObject());
  item.m_PaymentIcon.m_Image = &ShopImage(buyNode, "PaymentIcon", {-80, 0}, {40, 40});
  item.m_PaymentAmount = &ShopText(buyNode, "PaymentAmount", {30, 0}, {160, 40});
  // The icon and the amount are children of the button, so switching off this one object hides the
  // price together with the means to buy.
  item.m_PaymentObjects.emplace_back(&buy.sceneObject());
  eng::PrefabNode bought = row.Child("Purchased");
  // Takes the same place as the buy button and starts hidden; the row's OnSetup shows one of the
  // two, depending on isPurchased.
  bought.Rect(eng::Anchor::MiddleCenter, {360, -90}, {240, 72}).Active(false);
  layouts::OutlinedLabel(bought).SetText("PURCHASED");
  item.m_PurchasedObjects.emplace_back(&bought.object());
}

void BuildPassportStore(eng::PrefabBuilder& b) {
  using V = ShopPassportStoreView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopPassportStorePresenter::kViewAsset);
  auto& view = root.Add<V>();
  eng::PrefabNode listNode = root.Child("ProductScrollView");
  StoreHeading(root, "Common_NextSequencePassportShop", "PassportShop_StoreLine");
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -40}, {1000, 1100});
  layouts::ScrollListOptions options;
  options.dispNum = 5;
  options.itemSize = {1000, 320};
  options.margin = {0, 10};
  auto products = layouts::ScrollListWithItem<ShopPassportProductScrollView, ShopPassportProductScrollViewItem>(listNode, options);
  BuildPassportProductRow(products.parts.itemTemplate, products.item);
  products.list.m_ScrollRect = products.parts.scrollRect;
  // Without this reference the view's Setup returns early and the presenter has no list to take
  // buy presses from.
  view.m_ProductScrollView = &products.list;
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

void BuildPassportConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyPassportConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyPassportConfirmView>();
  PurchaseConfirmParts parts = ItemPaymentConfirmLayout(root, view);
  view.m_BannerImage.m_Image = &ShopImage(parts.panel, "Banner", {0, 230}, {360, 160});
}

}  // namespace

// ShopPassportStorePresenter::Setup forms the path it loads from the same constant and the same
// call, so key and lookup must change together.
void RegisterPassportLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopPassportStorePresenter::kViewAsset), BuildPassportStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyPassportConfirmPresenter::kViewAsset), BuildPassportConfirm);
}

}  // namespace Vantor
