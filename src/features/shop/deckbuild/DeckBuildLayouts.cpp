/*
 * Builds the prefabs of the four deck shop screens in code: the store list, the deck detail, the
 * purchase confirmation and the acquisition result. Each builder creates nodes under a window
 * root, adds the view component and fills its references and button handlers on the way, so the
 * views find their parts without a search by name. The deck summary, the contents panel and the
 * payment group are shared pieces that return or fill the references their caller needs. Positions
 * are fixed offsets, so resizing one part means checking its neighbours by hand.
 * RegisterDeckBuildLayouts ties the builders to their asset paths.
 */
#include "features/shop/deckbuild/DeckBuildLayouts.h"

#include "assets/PathUtility.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/engine/ui/Layout.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// In 640 x 260: the box picture on the left; beside it the name, the description (two lines), the factions, the
// three counts and the deck code.
ShopDeckBuildPartsDetailViewItem& BuildDeckBuildSummary(eng::PrefabNode parent, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child("PartsDetail");
  node.Rect(eng::Anchor::MiddleCenter, position, {640, 260});
  auto& item = node.Add<ShopDeckBuildPartsDetailViewItem>();
  item.m_ItemName = &ShopText(node, "Name", {80, 100}, {460, 44});
  item.m_ItemDescription = &ShopText(node, "Description", {80, 45}, {460, 60});
  item.m_ItemDescription->SetFontSize(20);
  eng::PrefabNode orgs = node.Child("Orgs");
  orgs.Rect(eng::Anchor::MiddleCenter, {80, -5}, {300, 40});
  item.m_OrgViewItem = &layouts::BuildOrgEmblems(orgs);
  // Each count under the word for what it counts.
  const auto count = [&](const char* name, const char* phrase, float x) {
    layouts::ReadableText(node, std::string(name) + "Heading", eng::Anchor::MiddleCenter, {x, -50}, {140, 28}, 18,
                          eng::ui::TextAnchor::MiddleCenter, phrase);
    return &ShopText(node, name, {x, -80}, {140, 32});
  };
  // The columns at -60, 80 and 220 are 140 apart, exactly the width of a heading and a count, so
  // wider texts would overlap.
  item.m_MinionNum = count("MinionNum", "DeckBuildShop_Units", -60);
  item.m_SpellNum = count("SpellNum", "DeckBuildShop_Spells", 80);
  item.m_RelicNum = count("RelicNum", "DeckBuildShop_Relics", 220);
  // Holds no picture itself; the item gets the transform as the place to put the box.
  eng::PrefabNode box = node.Child("BoxIconAnchor");
  box.Rect(eng::Anchor::MiddleLeft, {80, 0}, {150, 220});
  item.m_BoxIconAnchor = &box.transform();
  item.m_DeckId = &ShopText(node, "DeckId", {80, -115}, {460, 30});
  item.m_DeckId->SetFontSize(20);
  return item;
}

void BuildDeckBuildCarousel(eng::PrefabNode parent, ShopDeckBuildStoreView& store) {
  // The member pointers tell the shared carousel which store methods handle the previous and next
  // buttons and which field of the item holds its image.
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
  // Owner is the component whose method the button calls: the product line in the store, the view
  // in the detail screen. The reference parameters are that component's own fields, filled here.
  CommonButtonViewItem& buy = layouts::StyleLabelledButton(ShopButton(parent, "BuyButton", position, owner, press));
  // Icon and price become children of the button, so hiding the one object in the payment list
  // hides all three.
  eng::PrefabNode buyNode(buy.sceneObject());
  icon.m_Image = &ShopImage(buyNode, "PaymentIcon", {-80, 0}, {40, 40});
  cost = &ShopText(buyNode, "PaymentCost", {30, 0}, {160, 40});
  payment.emplace_back(&buy.sceneObject());
  eng::PrefabNode bought = parent.Child("Purchased");
  // Lies at the same position as the buy button and starts inactive. Whoever shows the purchased
  // list has to hide the payment list, or the two cover each other.
  bought.Rect(eng::Anchor::MiddleCenter, position, {240, 72}).Active(false);
  layouts::OutlinedLabel(bought).SetText("PURCHASED");
  purchased.emplace_back(&bought.object());
}

void BuildDeckBuildStore(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildStoreView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildStorePresenter::kViewAsset);
  auto& view = root.Add<V>();
  BuildDeckBuildCarousel(root, view);
  StoreHeading(root, "Common_NextSequenceDeckBuildShop", "DeckBuildShop_StoreLine");
  view.m_ExpansionText = &ShopText(root, "ExpansionText", {0, 360}, {900, 44});
  view.m_ExpansionImage.m_Image = &ShopImage(root, "ExpansionImage", {-400, 360}, {100, 60});
  eng::PrefabNode listNode = root.Child("ProductScrollView");
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -120}, {1000, 900});
  layouts::ScrollListOptions options;
  // A line of 280 and its margin of 10 make 290, so the 900 high window holds three whole lines (3
  // x 280 + 2 x 10 = 860) and the beginning of a fourth.
  options.dispNum = 4;
  options.itemSize = {1000, 280};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto products =
      layouts::ScrollListWithItem<ShopDeckBuildProductScrollView, ShopDeckBuildProductScrollViewItem>(listNode, options);
  ShopDeckBuildProductScrollViewItem& line = products.item;
  // Built into the item template, so the lines made from it carry the same parts. Shifted by -80,
  // the 640 wide summary covers -400 to 240. The purchased mark, 240 wide at 380, covers 260 to
  // 500 and ends at the edge of the 1000 wide line.
  line.m_DetailItem = &BuildDeckBuildSummary(products.parts.itemTemplate, {-80, 0});
  BuildDeckBuildPayment(products.parts.itemTemplate, {380, -100}, line,
                        &ShopDeckBuildProductScrollViewItem::OnPressBuyPassport, line.m_PaymentImage, line.m_PaymentCost,
                        line.m_PaymentObjects, line.m_PurchasedObjects);
  products.list.m_ScrollRect = products.parts.scrollRect;
  view.m_ShopDeckBuildProductScrollView = &products.list;
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

// The titled panel of the deck's contents: the summary, the card count with the card list and deck code buttons,
// a row per rarity with its count and the card names in two columns, and the set rewards; the panel's bottom is
// left for the screen's own buttons (kDeckBuildButtonsY).
constexpr float kDeckBuildPanelHeight = 1220;
// Gives -1220 / 2 + 60 = -550 from the panel's centre. A button 72 high then ends 24 above the
// panel's lower edge.
constexpr float kDeckBuildButtonsY = -kDeckBuildPanelHeight / 2 + 60;

ShopDeckBuildDetailViewItem& BuildDeckBuildContents(eng::PrefabNode root, const std::string& titlePhrase) {
  using I = ShopDeckBuildDetailViewItem;
  eng::PrefabNode panel = layouts::TitledPanel(root, titlePhrase, {680, kDeckBuildPanelHeight});
  eng::PrefabNode node = panel.Child("Contents");
  // Fills the panel, so offsets in this node count from the panel's centre. The callers depend on
  // it: they wrap the returned item's object, which is this node, and place their own buttons in
  // it with kDeckBuildButtonsY.
  node.Rect(eng::Anchor::StretchAll);
  auto& item = node.Add<I>();
  // The blocks are stacked by hand: the summary covers 515 to 255, the button row 247 to 183, the
  // rarity rows 175 to -325 and the rewards -350 to -470. The screen's buttons begin at -514, so a
  // taller block has to push those below it down.
  item.m_DetailItem = &BuildDeckBuildSummary(node, {0, 385});
  CaptionedShopButton(node, "CardListButton", {-235, 215}, {180, 64}, item, &I::OnPressCardList, "DeckBuildShop_CardList");
  item.m_CardListTitle = &ShopText(node, "CardListTitle", {0, 215}, {270, 44});
  CaptionedShopButton(node, "CopyDeckIdButton", {235, 215}, {180, 64}, item, &I::OnPressCopyDeckId,
                      "DeckBuildShop_CopyDeckId");
  eng::PrefabNode enclose = node.Child("Enclose");
  enclose.Rect(eng::Anchor::MiddleCenter, {0, -75}, {640, 500});
  auto& encloseItem = enclose.Add<ShopDeckBuildPartsEncloseViewItem>();
  const RareType rarities[] = {RareType::LEGENDARY, RareType::RARE, RareType::UNCOMMON, RareType::COMMON};
  for (int i = 0; i < 4; ++i) {
    eng::PrefabNode rareNode = enclose.Child("Rare" + std::to_string(static_cast<int>(rarities[i])));
    // Rows 120 high at a step of 125 leave gaps of 5. The centres are -62, -187, -312 and -437, so
    // the last row ends at -497, just inside the 500 of the enclosing node.
    rareNode.Rect(eng::Anchor::TopCenter, {0, -62.0f - 125.0f * i}, {640, 120});
    layouts::Ground(rareNode, "RowGround", layouts::kRowColor);
    auto& rare = rareNode.Add<ShopDeckBuildPartsEncloseRareViewItem>();
    rare.m_RareType = rarities[i];
    // Indexed with the same i as rarities, so both arrays must keep the same order and length.
    static const char* const kRarityPhrases[] = {"DeckBuildShop_Legendary", "DeckBuildShop_Rare", "DeckBuildShop_Uncommon",
                                                 "DeckBuildShop_Common"};
    layouts::ReadableText(rareNode, "Rarity", eng::Anchor::MiddleCenter, {-250, 18}, {130, 30}, 20,
                          eng::ui::TextAnchor::MiddleCenter, kRarityPhrases[i]);
    rare.m_CardNum = &ShopText(rareNode, "CardNum", {-250, -16}, {130, 36});
    rare.m_CardNum->SetFontSize(20);
    eng::PrefabNode nameRow = rareNode.Child("CardNameRow");
    // Inactive, so the row itself is not seen. Its size repeats the cell size of the grid below;
    // change them together.
    nameRow.Rect(eng::Anchor::MiddleCenter, {70, 0}, {240, 34}).Active(false);
    rare.m_CardItem = &layouts::BuildCardNameRow(nameRow);
    eng::PrefabNode anchor = rareNode.Child("CardAnchor");
    anchor.Rect(eng::Anchor::MiddleCenter, {70, 0}, {490, 112});
    auto& grid = anchor.Add<eng::ui::GridLayoutGroup>();
    // Two cells of 240 and a gap of 10 fill the anchor's 490 exactly. Three rows of 34 with gaps
    // of 4 take 110 of its 112, so six names fit and a seventh would run out of the row.
    grid.cellSize = {240, 34};
    grid.spacing = {10, 4};
    grid.constraint = eng::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    grid.childAlignment = eng::ui::TextAnchor::MiddleLeft;
    rare.m_CardAnchor = &anchor.transform();
    encloseItem.m_RareItemList.emplace_back(&rare);
  }
  item.m_EncloseItem = &encloseItem;
  eng::PrefabNode rewards = node.Child("SetReward");
  rewards.Rect(eng::Anchor::MiddleCenter, {0, -410}, {640, 120});
  auto& setReward = rewards.Add<ShopDeckBuildPartsSetRewardViewItem>();
  eng::PrefabNode rewardRow = rewards.Child("RewardRow");
  rewardRow.Rect(eng::Anchor::MiddleLeft, {60, 0}, {120, 120}).Active(false);
  auto& row = rewardRow.Add<ShopDeckBuildPartsSetRewardViewItemListItem>();
  row.m_RewardItem = &layouts::CreateRewardItem(&rewardRow.transform(), true);
  // The sleeve and user icon marks share one rectangle and both start inactive, so at most one of
  // them should be switched on for a reward.
  for (bool sleeve : {true, false}) {
    eng::PrefabNode area = rewardRow.Child(sleeve ? "SleeveArea" : "UserIconArea");
    area.Rect(eng::Anchor::MiddleCenter, {0, -50}, {100, 20}).Active(false);
    (sleeve ? row.m_SleeveArea : row.m_UserIconArea) = &area.object();
  }
  setReward.m_RewardItem = &row;
  eng::PrefabNode rewardAnchor = rewards.Child("RewardAnchor");
  rewardAnchor.Rect(eng::Anchor::StretchAll);
  auto& rewardLine = rewardAnchor.Add<eng::ui::HorizontalLayoutGroup>();
  rewardLine.spacing = 20;
  rewardLine.childAlignment = eng::ui::TextAnchor::MiddleCenter;
  // With control and expansion off, the rewards keep their own size and are only lined up. At 120
  // wide with gaps of 20, four take 540 of the 640; a fifth would need 680.
  rewardLine.childControlWidth = rewardLine.childControlHeight = false;
  rewardLine.childForceExpandWidth = rewardLine.childForceExpandHeight = false;
  setReward.m_RewardAnchor = &rewardAnchor.transform();
  item.m_SetRewardItem = &setReward;
  return item;
}

void BuildDeckBuildDetail(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildDetailView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildDetailPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_ViewItem = &BuildDeckBuildContents(root, "DeckBuildShop_DetailTitle");
  eng::PrefabNode panel(view.m_ViewItem->sceneObject());
  // The purchased mark, 240 wide at -220, reaches from the panel's edge at -340 to -100, where the
  // 200 wide copy button begins. There is no room left to widen either.
  BuildDeckBuildPayment(panel, {-220, kDeckBuildButtonsY}, view, &V::OnPressDecide, view.m_PaymentImage,
                        view.m_PaymentCost, view.m_PaymentObjects, view.m_PurchasedObjects);
  // The contents have a copy button of their own, which calls the item; this one calls the view.
  CaptionedShopButton(panel, "CopyButton", {0, kDeckBuildButtonsY}, {200, 72}, view, &V::OnPressCopyDeckId,
                      "DeckBuildShop_CopyDeckId");
  CaptionedShopButton(panel, "CancelButton", {220, kDeckBuildButtonsY}, {200, 72}, view, &V::OnPressCancel,
                      "Common_Close");
}

void BuildDeckBuildConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyDeckBuildConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyDeckBuildConfirmView>();
  // The deck's dialog shows no paid or free marks.
  PurchaseConfirmParts parts = ItemPaymentConfirmLayout(root, view, false);
  // Placed in the panel that the shared payment layout returns, so that layout has to be built
  // first. The dialog shows the summary alone, without the contents panel.
  view.m_DetailItem = &BuildDeckBuildSummary(parts.panel, {0, 230});
}

void BuildDeckBuildAcquisition(eng::PrefabBuilder& b) {
  using V = ShopDeckBuildAcquisitionView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopDeckBuildAcquisitionPresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_ViewItem = &BuildDeckBuildContents(root, "DeckBuildShop_AcquisitionTitle");
  eng::PrefabNode panel(view.m_ViewItem->sceneObject());
  // Four buttons of 152 at a step of 164 leave gaps of 12 and reach from -322 to 322, within the
  // panel's 680. At the 200 width of the detail screen they would not fit.
  const eng::Vector2 size{152, 72};
  CaptionedShopButton(panel, "CardListButton", {-246, kDeckBuildButtonsY}, size, view, &V::OnPressCardList,
                      "DeckBuildShop_CardList");
  CaptionedShopButton(panel, "DeckListButton", {-82, kDeckBuildButtonsY}, size, view, &V::OnPressDeckList,
                      "DeckBuildShop_DeckList");
  CaptionedShopButton(panel, "ProfileButton", {82, kDeckBuildButtonsY}, size, view, &V::OnPressProfile,
                      "DeckBuildShop_Profile");
  CaptionedShopButton(panel, "CloseButton", {246, kDeckBuildButtonsY}, size, view, &V::OnPressClose, "Common_Close");
}

}  // namespace

// Path and builder take the asset name from the same presenter's kViewAsset, so renaming an asset
// there changes both. A new screen needs its own entry here besides its builder.
void RegisterDeckBuildLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildStorePresenter::kViewAsset), BuildDeckBuildStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildDetailPresenter::kViewAsset), BuildDeckBuildDetail);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyDeckBuildConfirmPresenter::kViewAsset), BuildDeckBuildConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopDeckBuildAcquisitionPresenter::kViewAsset), BuildDeckBuildAcquisition);
}

}  // namespace Vantor
