#include "features/shop/deckbuild/DeckBuildLayouts.h"

#include "assets/PathUtility.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/kits/scroll/Scroller.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Name, description, factions, the three counts, the box anchor and the deck code.
ShopDeckBuildPartsDetailViewItem& BuildDeckBuildSummary(eng::PrefabNode parent, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child("PartsDetail");
  node.Rect(eng::Anchor::MiddleCenter, position, {900, 260});
  auto& item = node.Add<ShopDeckBuildPartsDetailViewItem>();
  item.m_ItemName = &ShopText(node, "Name", {100, 100}, {600, 44});
  item.m_ItemDescription = &ShopText(node, "Description", {100, 50}, {600, 44});
  eng::PrefabNode orgs = node.Child("Orgs");
  orgs.Rect(eng::Anchor::MiddleCenter, {100, 0}, {300, 60});
  item.m_OrgViewItem = &layouts::BuildOrgEmblems(orgs);
  item.m_MinionNum = &ShopText(node, "MinionNum", {-20, -50}, {120, 40});
  item.m_SpellNum = &ShopText(node, "SpellNum", {100, -50}, {120, 40});
  item.m_RelicNum = &ShopText(node, "RelicNum", {220, -50}, {120, 40});
  eng::PrefabNode box = node.Child("BoxIconAnchor");
  box.Rect(eng::Anchor::MiddleLeft, {120, 0}, {200, 240});
  item.m_BoxIconAnchor = &box.transform();
  item.m_DeckId = &ShopText(node, "DeckId", {100, -100}, {600, 40});
  return item;
}

void BuildDeckBuildCarousel(eng::PrefabNode parent, ShopDeckBuildStoreView& store) {
  store.m_ShopDeckBuildSelectScrollView = &ShopCarousel<ShopDeckBuildExpansionScrollView, ShopDeckBuildExpansionScrollItem>(
      parent, "ExpansionSelectScrollView", store, &ShopDeckBuildStoreView::OnPrevExpansion,
      &ShopDeckBuildStoreView::OnNextExpansion, &ShopDeckBuildExpansionScrollItem::m_ExpansionImage);
}

// A payment group (icon and price on the buy button) and a purchased mark.
template <class Owner>
void BuildDeckBuildPayment(eng::PrefabNode parent, eng::Vector2 position, Owner& owner, void (Owner::*press)(),
                           ManagedAtlasSprite& icon, eng::Ref<eng::ui::Text>& cost,
                           std::vector<eng::Ref<eng::SceneObject>>& payment,
                           std::vector<eng::Ref<eng::SceneObject>>& purchased) {
  CommonButtonViewItem& buy = ShopButton(parent, "BuyButton", position, owner, press);
  eng::PrefabNode buyNode(buy.sceneObject());
  icon.m_Image = &ShopImage(buyNode, "PaymentIcon", {-80, 0}, {40, 40});
  cost = &ShopText(buyNode, "PaymentCost", {30, 0}, {160, 40});
  payment.emplace_back(&buy.sceneObject());
  eng::PrefabNode bought = parent.Child("Purchased");
  bought.Rect(eng::Anchor::MiddleCenter, position, {240, 72}).Active(false);
  layouts::OutlinedLabel(bought).SetText("PURCHASED");
  purchased.emplace_back(&bought.object());
}

void BuildDeckBuildStore(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildStoreView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildStorePresenter::kViewAsset);
  auto& view = root.Add<V>();
  BuildDeckBuildCarousel(root, view);
  view.m_ExpansionText = &ShopText(root, "ExpansionText", {0, 360}, {900, 44});
  view.m_ExpansionImage.m_Image = &ShopImage(root, "ExpansionImage", {-400, 360}, {100, 60});
  eng::PrefabNode listNode = root.Child("ProductScrollView");
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -120}, {1000, 900});
  layouts::ScrollListOptions options;
  options.dispNum = 4;
  options.itemSize = {1000, 280};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto products =
      layouts::ScrollListWithItem<ShopDeckBuildProductScrollView, ShopDeckBuildProductScrollViewItem>(listNode, options);
  ShopDeckBuildProductScrollViewItem& line = products.item;
  line.m_DetailItem = &BuildDeckBuildSummary(products.parts.itemTemplate, {-80, 0});
  BuildDeckBuildPayment(products.parts.itemTemplate, {380, -100}, line,
                        &ShopDeckBuildProductScrollViewItem::OnPressBuyPassport, line.m_PaymentImage, line.m_PaymentCost,
                        line.m_PaymentObjects, line.m_PurchasedObjects);
  products.list.m_ScrollRect = products.parts.scrollRect;
  view.m_ShopDeckBuildProductScrollView = &products.list;
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

// Summary, set rewards, a row per rarity with its card-name template, and the title; the buttons raise the
// select event.
ShopDeckBuildDetailViewItem& BuildDeckBuildContents(eng::PrefabNode parent) {
  using I = ShopDeckBuildDetailViewItem;
  eng::PrefabNode node = parent.Child("Contents");
  node.Rect(eng::Anchor::MiddleCenter, {0, 80}, {1000, 1000});
  auto& item = node.Add<I>();
  item.m_DetailItem = &BuildDeckBuildSummary(node, {0, 360});
  eng::PrefabNode rewards = node.Child("SetReward");
  rewards.Rect(eng::Anchor::MiddleCenter, {0, 180}, {900, 120});
  auto& setReward = rewards.Add<ShopDeckBuildPartsSetRewardViewItem>();
  eng::PrefabNode rewardRow = rewards.Child("RewardRow");
  rewardRow.Rect(eng::Anchor::MiddleLeft, {60, 0}, {120, 120}).Active(false);
  auto& row = rewardRow.Add<ShopDeckBuildPartsSetRewardViewItemListItem>();
  row.m_RewardItem = &layouts::CreateRewardItem(&rewardRow.transform(), true);
  for (bool sleeve : {true, false}) {
    eng::PrefabNode area = rewardRow.Child(sleeve ? "SleeveArea" : "UserIconArea");
    area.Rect(eng::Anchor::MiddleCenter, {0, -50}, {100, 20}).Active(false);
    (sleeve ? row.m_SleeveArea : row.m_UserIconArea) = &area.object();
  }
  setReward.m_RewardItem = &row;
  eng::PrefabNode rewardAnchor = rewards.Child("RewardAnchor");
  rewardAnchor.Rect(eng::Anchor::StretchAll);
  setReward.m_RewardAnchor = &rewardAnchor.transform();
  item.m_SetRewardItem = &setReward;
  item.m_CardListTitle = &ShopText(node, "CardListTitle", {0, 90}, {600, 44});
  eng::PrefabNode enclose = node.Child("Enclose");
  enclose.Rect(eng::Anchor::MiddleCenter, {0, -200}, {1000, 520});
  auto& encloseItem = enclose.Add<ShopDeckBuildPartsEncloseViewItem>();
  const RareType rarities[] = {RareType::LEGENDARY, RareType::RARE, RareType::UNCOMMON, RareType::COMMON};
  for (int i = 0; i < 4; ++i) {
    eng::PrefabNode rareNode = enclose.Child("Rare" + std::to_string(static_cast<int>(rarities[i])));
    rareNode.Rect(eng::Anchor::TopCenter, {0, -60.0f - 130.0f * i}, {1000, 120});
    auto& rare = rareNode.Add<ShopDeckBuildPartsEncloseRareViewItem>();
    rare.m_RareType = rarities[i];
    rare.m_CardNum = &ShopText(rareNode, "CardNum", {-400, 0}, {160, 40});
    eng::PrefabNode nameRow = rareNode.Child("CardNameRow");
    nameRow.Rect(eng::Anchor::MiddleCenter, {100, 0}, {400, 40}).Active(false);
    rare.m_CardItem = &layouts::BuildCardNameRow(nameRow);
    eng::PrefabNode anchor = rareNode.Child("CardAnchor");
    anchor.Rect(eng::Anchor::StretchAll);
    rare.m_CardAnchor = &anchor.transform();
    encloseItem.m_RareItemList.emplace_back(&rare);
  }
  item.m_EncloseItem = &encloseItem;
  ShopButton(node, "CardListButton", {-300, 90}, item, &I::OnPressCardList);
  ShopButton(node, "CopyDeckIdButton", {300, 90}, item, &I::OnPressCopyDeckId);
  return item;
}

void BuildDeckBuildDetail(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildDetailView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildDetailPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_ViewItem = &BuildDeckBuildContents(root);
  BuildDeckBuildPayment(root, {0, -500}, view, &V::OnPressDecide, view.m_PaymentImage, view.m_PaymentCost,
                        view.m_PaymentObjects, view.m_PurchasedObjects);
  ShopButton(root, "CopyButton", {-300, -500}, view, &V::OnPressCopyDeckId);
  ShopButton(root, "CancelButton", {460, 580}, view, &V::OnPressCancel);
}

void BuildDeckBuildConfirm(eng::PrefabBuilder& b) {
  using V = ShopBuyDeckBuildConfirmView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyDeckBuildConfirmPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_DetailItem = &BuildDeckBuildSummary(root, {0, 260});
  view.m_Description = &ShopText(root, "Description", {0, 100});
  view.m_ResultAmountTitle = &ShopText(root, "ResultAmountTitle", {0, 40});
  view.m_PaymentImageIcons.emplace_back();
  view.m_PaymentImageIcons.back().m_Image = &ShopImage(root, "PaymentIcon", {-300, -20}, {48, 48});
  view.m_PaymentAmount = &ShopText(root, "PaymentAmount", {0, -20}, {400, 44});
  view.m_PaymentImageIcons.emplace_back();
  view.m_PaymentImageIcons.back().m_Image = &ShopImage(root, "PreIcon", {-300, -80}, {48, 48});
  view.m_PreAmount = &ShopText(root, "PreAmount", {-120, -80}, {240, 44});
  view.m_AfterAmount = &ShopText(root, "AfterAmount", {160, -80}, {240, 44});
  ShopButton(root, "DecideButton", {-140, -260}, view, &V::OnPressDecide);
  ShopButton(root, "CancelButton", {140, -260}, view, &V::OnPressCancel);
}

void BuildDeckBuildAcquisition(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildAcquisitionView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildAcquisitionPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_ViewItem = &BuildDeckBuildContents(root);
  ShopButton(root, "CardListButton", {-300, -500}, view, &V::OnPressCardList);
  ShopButton(root, "DeckListButton", {0, -500}, view, &V::OnPressDeckList);
  ShopButton(root, "ProfileButton", {300, -500}, view, &V::OnPressProfile);
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

}  // namespace

void RegisterDeckBuildLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildStorePresenter::kViewAsset), BuildDeckBuildStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildDetailPresenter::kViewAsset), BuildDeckBuildDetail);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyDeckBuildConfirmPresenter::kViewAsset), BuildDeckBuildConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildAcquisitionPresenter::kViewAsset), BuildDeckBuildAcquisition);
}

}  // namespace Vantor
