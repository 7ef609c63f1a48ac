#include "features/shop/onetime/OneTimeLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/onetime/ShopOneTimeInformation.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

constexpr int kOneTimeRewardSlots = 3;
// Three slots across the line, as wide as the portrait screen less its margins: each slot's name and count stay
// out of the next one.
constexpr float kOneTimeLineWidth = 680;
constexpr float kOneTimeRewardSlotWidth = 220;
constexpr float kOneTimeRewardSlotStep = 225;

eng::Transform& OneTimeAnchor(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                              eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node.transform();
}

// The line's parts in its 680 x 340 rect, none over another and all on the screen: the banner at the top left, the
// caption and the countdown beside it; the three reward slots across the middle, each its icon with the name and
// count to its right; the buy button with its price under them and the deck button beside it.
void BuildOneTimeLine(eng::PrefabNode row, ShopOneTimeProductScrollViewItem& item) {
  using I = ShopOneTimeProductScrollViewItem;
  item.m_BannerAnchor = &OneTimeAnchor(row, "BannerAnchor", {-210, 105}, {240, 100});
  item.m_RewardsName = &ShopText(row, "RewardsName", {125, 130}, {390, 44});
  for (int i = 0; i < kOneTimeRewardSlots; ++i) {
    eng::PrefabNode slotNode = row.Child("Reward" + std::to_string(i));
    slotNode.Rect(eng::Anchor::MiddleCenter, {kOneTimeRewardSlotStep * static_cast<float>(i - 1), -25},
                  {kOneTimeRewardSlotWidth, 110});
    auto& slot = slotNode.Add<ShopOneTimeRewardViewItem>();
    eng::PrefabNode anchor = slotNode.Child("Reward");
    anchor.Rect(eng::Anchor::MiddleLeft, {40, 0}, {80, 80});
    // The slot writes the name and count beside the picture: the item's own would lie over them.
    CommonRewardViewItem& reward = layouts::CreatePictureOnlyRewardItem(&anchor.transform());
    reward.m_OnPressCard.AddPersistentListener(slot, &ShopOneTimeRewardViewItem::OnPressCard);
    slot.m_RewardItem = &reward;
    slot.m_RewardName = &ShopText(slotNode, "Name", {45, 20}, {125, 40});
    slot.m_RewardNum = &ShopText(slotNode, "Num", {45, -24}, {125, 40});
    slot.m_OnPressCard.AddPersistentListener(item, &I::OnPressCard);
    item.m_RewardItemList.emplace_back(&slot);
  }
  eng::PrefabNode limit = row.Child("TimeLimitArea");
  limit.Rect(eng::Anchor::MiddleCenter, {125, 80}, {390, 40});
  item.m_TimeLimitArea = &limit.object();
  item.m_TimeLimit = &ShopText(limit, "TimeLimit", {0, 0}, {390, 40});
  // Coloured, so that the price drawn on it reads.
  CommonButtonViewItem& buy =
      layouts::StyleLabelledButton(ShopButton(row, "BuyButton", {0, -135}, item, &I::OnPressBuyOneTime));
  eng::PrefabNode buyNode(buy.sceneObject());
  buyNode.Rect(eng::Anchor::MiddleCenter, {0, -135}, {300, 70});
  item.m_PaymentImageIcon.m_Image = &ShopImage(buyNode, "PaymentIcon", {-110, 0}, {40, 40});
  item.m_PaymentAmount = &ShopText(buyNode, "PaymentAmount", {20, 0}, {240, 40});
  CommonButtonViewItem& deck = ShopButton(row, "DeckButton", {255, -135}, item, &I::OnPressDeck);
  eng::PrefabNode(deck.sceneObject()).rect().SetSizeDelta({150, 70});
  item.m_DeckButton = &deck.sceneObject();
}

void BuildOneTimeStore(eng::PrefabBuilder& b) {
  using V = ShopOneTimeStoreView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopOneTimeStorePresenter::kViewAsset);
  auto& view = root.Add<V>();
  eng::PrefabNode listNode = root.Child("ProductScrollView");
  StoreHeading(root, "Common_NextSequenceOneTimeShop", "OneTimeShop_StoreLine");
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -40}, {kOneTimeLineWidth, 1100});
  layouts::ScrollListOptions options;
  options.dispNum = 4;
  options.itemSize = {kOneTimeLineWidth, 340};
  options.margin = {0, 10};
  auto lines = layouts::ScrollListWithItem<ShopOneTimeProductScrollView, ShopOneTimeProductScrollViewItem>(listNode, options);
  BuildOneTimeLine(lines.parts.itemTemplate, lines.item);
  lines.list.m_ScrollRect = lines.parts.scrollRect;
  view.m_ShopOneTimeProductScrollView = &lines.list;
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

void BuildOneTimeConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyOneTimeConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyOneTimeConfirmView>();
  PurchaseConfirmParts parts = ItemPaymentConfirmLayout(root, view);
  view.m_BannerAnchor = &OneTimeAnchor(parts.panel, "BannerAnchor", {0, 230}, {360, 120});
}

void BuildOneTimeInformation(eng::PrefabBuilder& b) {
  using V = ShopOneTimeInformationView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopOneTimeInformationPresenter::kViewAsset);
  auto& view = root.Add<V>();
  // Shown over Home on arrival: its own ground and a heading, so that it reads as the offer it is.
  layouts::Ground(root, "Ground", layouts::kDimColor, true);
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {kOneTimeLineWidth + 20, 900});
  layouts::Ground(panel, "PanelGround", layouts::kWindowColor);
  layouts::ReadableText(root, "Title", eng::Anchor::MiddleCenter, {0, 380}, {kOneTimeLineWidth, 60}, 30,
                        eng::ui::TextAnchor::MiddleCenter, "OneTimeShop_InformationTitle");
  eng::PrefabNode lineNode = root.Child("OneTimeItem");
  lineNode.Rect(eng::Anchor::MiddleCenter, {0, 100}, {kOneTimeLineWidth, 340});
  auto& line = lineNode.Add<ShopOneTimeProductScrollViewItem>();
  BuildOneTimeLine(lineNode, line);
  view.m_Item = &line;
  view.m_DeckButton = line.m_DeckButton.get();
  view.m_PaymentImageIcon.m_Image = &ShopImage(root, "HasItemIcon", {-300, -160}, {48, 48});
  view.m_HasItem = &ShopText(root, "HasItem", {-60, -160}, {360, 44});
  view.m_HasItemNum = &ShopText(root, "HasItemNum", {230, -160}, {180, 44});
  layouts::StyleLabelledButton(ShopButton(root, "GoShopButton", {-140, -360}, view, &V::OnPressGoShop),
                               "OneTimeShop_InformationGoShop");
  layouts::StyleLabelledButton(ShopButton(root, "CloseButton", {140, -360}, view, &V::OnPressClose), "Common_Close");
}

}  // namespace

void RegisterOneTimeLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopOneTimeStorePresenter::kViewAsset), BuildOneTimeStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyOneTimeConfirmPresenter::kViewAsset), BuildOneTimeConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopOneTimeInformationPresenter::kViewAsset), BuildOneTimeInformation);
}

}  // namespace Vantor
