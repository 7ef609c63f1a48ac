/*
 * Builds the widget trees of the supply shop screens in code and registers them by asset path.
 * RegisterSupplyLayouts hands the registry one builder function per path. A builder makes a root
 * node, adds the screen's view component, creates the child nodes and stores their addresses in
 * the view's fields, so the view finds its parts without searching by name. Reward cells, pool
 * entries and buy buttons come from shared helpers, which keeps those parts alike across screens.
 * Button presses are wired here as well, from the button up to the component that handles them.
 */
#include "features/shop/supply/SupplyLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "data/master/ShopEnums.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/SpinConfirmLayout.h"
#include "features/shop/supply/ShopSupplyGachaResult.h"
#include "features/shop/supply/ShopSupplyStore.h"
#include "features/shop/supply/SlotMachine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Buttons built into each row layout. The loop in BuildSupplyRowLayout spaces them 80 apart, so a
// higher count also needs room further down the 280-high row.
constexpr int kSupplyApplyButtons = 3;
// Panels per reel of the stand-in machines: two of each faction and kind, more item panels than a usual draw.
constexpr int kSupplyLeftPanels = 6;
constexpr int kSupplyCenterPanels = 6;
constexpr int kSupplyRightPanels = 8;

// Adds a small text marker whose node name is also its caption, so renaming the node changes what
// is displayed. The returned object is what callers keep in order to switch the marker on and off;
// `active` is just its starting state.
eng::SceneObject& SupplyMark(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, bool active) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, {120, 40}).Active(active);
  layouts::OutlinedLabel(node).SetText(name);
  return node.object();
}

// The reward cell template: the common reward view and the three kind areas.
ShopSupplyRewardViewItem& BuildSupplyRewardCell(eng::PrefabNode parent) {
  eng::PrefabNode cell = parent.Child("RewardItem");
  // Starts inactive because it is a pattern to copy, not a cell to show. A copy has to be
  // activated before it is visible.
  cell.Rect(eng::Anchor::MiddleLeft, {60, 0}, {110, 110}).Active(false);
  auto& item = cell.Add<ShopSupplyRewardViewItem>();
  item.m_RewardItem = &layouts::CreateRewardItem(&cell.transform(), true);
  // The three areas share one position and start hidden, so at most one should be switched on for
  // a given reward, or their captions overlap.
  item.m_SleeveArea = &SupplyMark(cell, "SleeveArea", {0, -60}, false);
  item.m_UserIconArea = &SupplyMark(cell, "UserIconArea", {0, -60}, false);
  item.m_AvatarArea = &SupplyMark(cell, "AvatarArea", {0, -60}, false);
  return item;
}

// One layout of a product row: name, the content strip (wider than its view, so it scrolls), apply buttons.
ShopSupplyProductScrollViewItemDispData& BuildSupplyRowLayout(eng::PrefabNode row, ShopSupplyProductScrollViewItem& owner,
                                                              const std::string& name, bool bought) {
  using D = ShopSupplyProductScrollViewItemDispData;
  eng::PrefabNode node = row.Child(name);
  // Both layouts of a row stretch over the whole row and therefore lie on top of each other. The
  // row item has to show one and hide the other.
  node.Rect(eng::Anchor::StretchAll);
  auto& layout = node.Add<D>();
  layout.m_ItemName = &ShopText(node, "ItemName", {-200, 100}, {500, 44});
  eng::PrefabNode strip = node.Child("RewardScroll");
  strip.Rect(eng::Anchor::MiddleCenter, {-150, 0}, {600, 120});
  auto& scroll = strip.Add<eng::ui::ScrollRect>();
  scroll.vertical = false;
  scroll.movementType = eng::ui::ScrollRect::MovementType::Clamped;
  eng::PrefabNode content = strip.Child("Content");
  // The view is 600 wide and the content 2000, which leaves 1400 to scroll. With a centred pivot,
  // x = 1000 is half the content's width and puts its left edge on the view's left edge, so the
  // strip opens at its first cell. Change the width and the x offset together.
  content.Rect(eng::Anchor::MiddleLeft, {1000, 0}, {2000, 120});
  scroll.content = &content.rect();
  layout.m_RewardScrollRect = &scroll;
  // The anchor is the scrolled content itself, so cells placed under it move with the strip. The
  // template cell is built under the same node.
  layout.m_RewardAnchor = &content.transform();
  layout.m_RewardItem = &BuildSupplyRewardCell(content);
  for (int k = 0; k < kSupplyApplyButtons; ++k) {
    using B = ShopSupplyProductScrollViewApplyButtonViewItem;
    // The y offset falls by 80 for each button: k = 0 gives 80, k = 1 gives 0 and k = 2 gives -80.
    CommonButtonViewItem& press =
        layouts::LabelledButton(node, "ApplyButton" + std::to_string(k), {330, 80.0f - 80.0f * k});
    // The apply button component goes on the same object as the pressable button. A press climbs
    // in three links: the click calls the button component, the component's event is bound to this
    // layout, and the layout's event is bound to the owning row after the loop. Dropping one link
    // silently cuts the row off from its buttons.
    eng::PrefabNode buttonNode(press.sceneObject());
    auto& button = buttonNode.Add<B>();
    press.Button()->onClick.AddPersistentListener(button, &B::OnPressBuySupply);
    button.m_PaymentImageIcon.m_Image = &ShopImage(buttonNode, "PaymentIcon", {-80, 0}, {40, 40});
    button.m_PaymentAmount = &ShopText(buttonNode, "PaymentAmount", {30, 0}, {160, 40});
    // The paid and free markers sit at the same place and start as paid. Code that switches a
    // button to free has to change both lists, or the two captions overlap.
    button.m_PaymentObjects.emplace_back(&SupplyMark(buttonNode, "Payment", {0, 30}, true));
    button.m_FreeObjects.emplace_back(&SupplyMark(buttonNode, "Free", {0, 30}, false));
    button.m_OnPressBuySupply.AddPersistentListener(layout, &D::OnPressBuySupply);
    layout.m_ApplyButtons.emplace_back(&button);
  }
  // No field keeps this marker, so it is not toggled on its own: it shows whenever the purchased
  // layout does.
  if (bought) SupplyMark(node, "Purchased", {330, 120}, true);
  layout.m_OnPressBuySupply.AddPersistentListener(owner, &ShopSupplyProductScrollViewItem::OnPressBuySupply);
  return layout;
}

// The pool entry widget: an object and a placement point per reward kind, and the owned marker.
ShopSupplyGachaItem& BuildSupplyGachaItem(eng::PrefabNode parent, const std::string& name) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, {0, 0}, {160, 160});
  auto& item = node.Add<ShopSupplyGachaItem>();
  for (const char* kind : {"Avatar", "Sleeve", "Icon"}) {
    eng::PrefabNode object = node.Child(std::string(kind) + "Object");
    // The kind objects fill the same 160 by 160 box and start hidden, so an entry shows nothing
    // until one of them is activated. The picture goes under the object's Anchor child, which is
    // why hiding the object hides the picture too.
    object.Rect(eng::Anchor::StretchAll).Active(false);
    eng::PrefabNode anchor = object.Child("Anchor");
    anchor.Rect(eng::Anchor::MiddleCenter, {0, 0}, {140, 140});
    // A std::string makes == compare the text; comparing the raw pointers would compare addresses.
    // The conditional expressions below yield the member itself, so the assignment lands in the
    // chosen field. Whatever is neither Avatar nor Sleeve falls through to the icon fields, so a
    // fourth kind in the loop would overwrite them unless it gets its own branch.
    const std::string k = kind;
    (k == "Avatar" ? item.m_AvatarObject : k == "Sleeve" ? item.m_SleeveObject : item.m_IconObject) = &object.object();
    (k == "Avatar" ? item.m_AvatarAnchor : k == "Sleeve" ? item.m_SleeveAnchor : item.m_IconAnchor) = &anchor.transform();
  }
  item.m_HasItem = &SupplyMark(node, "HasItem", {0, -70}, false);
  return item;
}

// The price button pattern used by both the pool panel and the result screen. It is inactive like
// the reward cell, and its callers build a separate BuyButtonAnchor node to hold the visible
// buttons. The press goes to the item's own handler, so the screen has to listen to the item
// rather than to the inner button.
CommonGachaBuyViewItem& BuildSupplyBuyButtonTemplate(eng::PrefabNode parent) {
  eng::PrefabNode root = parent.Child("BuyButtonPrefab");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {280, 120}).Active(false);
  auto& item = root.Add<CommonGachaBuyViewItem>();
  item.m_ItemNum = &ShopText(root, "ItemNum", {0, 40}, {260, 36});
  item.m_ItemExchangeRate = &ShopText(root, "ExchangeRate", {0, 0}, {260, 36});
  item.m_ExchangeButton = &ShopButton(root, "ExchangeButton", {0, -40}, item, &CommonGachaBuyViewItem::OnPressBuyPack);
  item.m_ItemImage.m_Image = &ShopImage(root, "ItemIcon", {-110, 40}, {32, 32});
  return item;
}

// Assembles the store window: a tab carousel and the tab's heading on top, then one panel for
// product tabs and one for gacha tabs. The two panels cover the same area and both start hidden,
// so the view has to activate the one that fits the selected tab and hide the other.
void BuildSupplyStore(eng::PrefabBuilder& b) {
  using V = ShopSupplyStoreView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopSupplyStorePresenter::kViewAsset);
  auto& view = root.Add<V>();
  view.m_ShopSupplySelectScrollView = &ShopCarousel<ShopSupplyExpansionScrollView, ShopSupplyExpansionScrollItem>(
      root, "SupplySelectScrollView", view, &V::OnPrevExpansion, &V::OnNextExpansion,
      &ShopSupplyExpansionScrollItem::m_ExpansionImage);
  view.m_ExpansionText = &ShopText(root, "ExpansionText", {0, 340}, {800, 48});
  view.m_ExpansionImage.m_Image = &ShopImage(root, "ExpansionImage", {-420, 340}, {120, 120});

  eng::PrefabNode products = root.Child("ProductPanel");
  products.Rect(eng::Anchor::MiddleCenter, {0, -120}, {1000, 900}).Active(false);
  view.m_ShopSupplyProductScrollObject = &products.object();
  layouts::ScrollListOptions rows;
  rows.dispNum = 4;
  rows.itemSize = {1000, 280};
  rows.margin = {0, 10};
  auto list = layouts::ScrollListWithItem<ShopSupplyProductScrollView, ShopSupplyProductScrollViewItem>(products, rows);
  // The addresses stored from `list` outlive this local, so they rely on its `list` and `item`
  // members being references to components that the prefab owns.
  list.list.m_ScrollRect = list.parts.scrollRect;
  // Both states are built into the one row template, so a row can change from buyable to bought
  // without being rebuilt. The flag adds the Purchased marker and changes nothing else.
  list.item.m_BaseData = &BuildSupplyRowLayout(list.parts.itemTemplate, list.item, "BaseData", false);
  list.item.m_PurchasedData = &BuildSupplyRowLayout(list.parts.itemTemplate, list.item, "PurchasedData", true);
  view.m_ShopSupplyProductScrollView = &list.list;

  eng::PrefabNode gacha = root.Child("GachaPanel");
  gacha.Rect(eng::Anchor::MiddleCenter, {0, -120}, {1000, 900}).Active(false);
  view.m_ShopSupplyGachaProductScrollObject = &gacha.object();
  eng::PrefabNode pool = gacha.Child("Pool");
  pool.Rect(eng::Anchor::TopCenter, {0, -300}, {1000, 560});
  layouts::ScrollListOptions cells;
  // Twelve cells in four columns make three rows. Four cells of 240 take 960 of the pool's 1000
  // width, and three rows of 180 take 540 of its 560 height.
  cells.dispNum = 12;
  cells.column = 4;
  cells.itemSize = {240, 180};
  auto poolList = layouts::ScrollListWithItem<ShopSupplyGachaProductScrollView, ShopSupplyGachaProductScrollViewItem>(pool, cells);
  poolList.list.m_ScrollRect = poolList.parts.scrollRect;
  poolList.item.m_SupplyGachaItem = &BuildSupplyGachaItem(poolList.parts.itemTemplate, "SupplyGachaItem");
  // The counters and the buy buttons hang on the gacha panel rather than on the pool node, so they
  // stay in place while the pool scrolls.
  poolList.list.m_NumText = &ShopText(gacha, "Num", {-100, 420}, {160, 44});
  poolList.list.m_MaxNumText = &ShopText(gacha, "MaxNum", {100, 420}, {160, 44});
  poolList.list.m_BuyButtonPrefab = &BuildSupplyBuyButtonTemplate(gacha);
  eng::PrefabNode anchor = gacha.Child("BuyButtonAnchor");
  anchor.Rect(eng::Anchor::BottomCenter, {0, 100}, {900, 120});
  poolList.list.m_BuyButtonAnchor = &anchor.transform();
  view.m_ShopSupplyGachaProductScrollView = &poolList.list;
  ShopButton(gacha, "RateButton", {420, 420}, view, &V::OnPressRate);
  // Placed on the root, not in a panel, so that it remains available whichever of the two panels
  // is showing.
  layouts::Captioned(ShopButton(root, "CloseButton", {220, -560}, view, &V::OnPressClose), "Common_Close");
}

// ItemPaymentConfirmLayout lays out the payment part and returns the panel, so it has to run
// before the heading and the reward strip, which are attached to that panel.
void BuildSupplyConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuySupplyConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuySupplyConfirmView>();
  PurchaseConfirmParts parts = ItemPaymentConfirmLayout(root, view);
  layouts::ReadableText(parts.panel, "RewardsHeading", eng::Anchor::MiddleCenter, {0, 390}, {600, 44}, 24,
                        eng::ui::TextAnchor::MiddleCenter, "SupplyShop_BuyConfirmContents");
  // The contents side by side, each its picture with its name and count under it.
  eng::PrefabNode strip = parts.panel.Child("Rewards");
  strip.Rect(eng::Anchor::MiddleCenter, {0, 240}, {kPurchaseConfirmWidth - 40, 200});
  auto& row = strip.Add<eng::ui::HorizontalLayoutGroup>();
  // Cells are 110 wide, so a gap of 90 puts their centres 200 apart; three of them span 3 * 110 +
  // 2 * 90 = 510. The gap also gives the text under a picture room to be wider than the picture.
  row.spacing = 90;
  row.childAlignment = eng::ui::TextAnchor::MiddleCenter;
  // With size control and forced expansion off, the group just positions the cells. They keep the
  // size set in BuildSupplyRewardCell and stay together in the middle instead of being spread over
  // the strip.
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  view.m_RewardAnchor = &strip.transform();
  view.m_RewardItem = &BuildSupplyRewardCell(strip);
}

void BuildSupplyGachaConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopSupplyGachaConfirmPresenter::kViewAsset);
  SpinConfirm(root, root.Add<ShopSupplyGachaConfirmView>());
}

// Shows what a spin gave: the same pool entry widget as in the store, an optional line with
// picture and texts, and buttons for buying again.
void BuildSupplyGachaResult(eng::PrefabBuilder& b) {
  using V = ShopSupplyGachaResultView;
  eng::PrefabNode root = layouts::WindowRoot(b, ShopSupplyGachaResultPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<V>();
  view.m_SupplyGachaItem = &BuildSupplyGachaItem(root, "SupplyGachaItem");
  eng::PrefabNode item = root.Child("ItemAnchor");
  // The picture and both texts share this hidden parent, so switching one object shows or hides
  // them together.
  item.Rect(eng::Anchor::MiddleCenter, {0, -160}, {600, 120}).Active(false);
  view.m_ItemAnchor = &item.object();
  view.m_ItemImage.m_Image = &ShopImage(item, "ItemImage", {-240, 0}, {64, 64});
  view.m_TitleText = &ShopText(item, "TitleText", {40, 24}, {480, 40});
  view.m_SubText = &ShopText(item, "SubText", {40, -24}, {480, 40});
  view.m_BuyButtonPrefab = &BuildSupplyBuyButtonTemplate(root);
  eng::PrefabNode anchor = root.Child("BuyButtonAnchor");
  anchor.Rect(eng::Anchor::BottomCenter, {0, 240}, {900, 120});
  view.m_BuyButtonAnchor = &anchor.transform();
  ShopButton(root, "CloseButton", {0, -560}, view, &V::OnPressClose);
}

void BuildSlotSkip(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIShopSlot");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<SlotSkipView>();
  // Over the reels: what is spinning on a dark band at the top, the skip button at the foot.
  eng::PrefabNode band = root.Child("NoteBand");
  band.Rect(eng::Anchor::MiddleCenter, {0, 470}, {680, 110});
  band.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
  // With a stretched anchor the size is relative to the parent: -30 makes the text 650 wide inside
  // the 680 band, a margin of 15 on either side.
  view.m_Note = &layouts::ReadableText(band, "Note", eng::Anchor::StretchAll, {0, 0}, {-30, 0}, 26,
                                       eng::ui::TextAnchor::MiddleCenter);
  layouts::Captioned(ShopButton(root, "SkipButton", {200, -540}, view, &SlotSkipView::OnPressSkip), "Common_Skip");
}

// Gives a reel a controller of its own with one trigger per AnimeState, named by the same hash
// function that SlotReelObject offers. There is a single Idle state and no transition, so setting
// a trigger is accepted but moves nothing.
eng::anim::Animator& SlotReelAnimator(eng::PrefabNode node) {
  auto controller = eng::anim::AnimatorController::Create("SlotReel");
  for (auto state : {SlotReelObject::AnimeState::Disabled, SlotReelObject::AnimeState::Active,
                     SlotReelObject::AnimeState::Stop, SlotReelObject::AnimeState::Highlighted})
    controller->AddParameter(SlotReelObject::kAnimeHash(state), eng::anim::AnimatorControllerParameterType::Trigger);
  controller->baseLayer().AddState("Idle");
  auto& animator = node.Add<eng::anim::Animator>();
  animator.SetController(controller);
  return animator;
}

// One reel in world space; `fill` adds the panel kind to each marked panel.
template <class Fill>
SlotReelObject& BuildSlotReel(eng::PrefabNode parent, const std::string& name, float x, int panels, Fill fill) {
  eng::PrefabNode node = parent.Child(name);
  node.LocalPosition({x, 0, 0});
  auto& reel = node.Add<SlotReelObject>();
  reel.m_Radius = 2.0f;
  reel.m_Accelerator = 0.05f;
  reel.m_MaxSpeed = 3.0f;
  reel.m_Animator = &SlotReelAnimator(node);
  for (int i = 0; i < panels; ++i) {
    eng::PrefabNode panel = node.Child("Panel" + std::to_string(i));
    // The general panel component is added before `fill` runs, so `fill` can count on it and adds
    // just what differs between the reels.
    panel.Add<SlotReelPanelObject>();
    fill(panel);
  }
  return reel;
}

// Builds a whole machine under the given root name: three reels at x = -3, 0 and 3, and the
// buttons that control them. The lambdas run once per panel, so each panel owns its component and
// child objects.
void BuildSlotMachine(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  auto& machine = root.Add<SlotObject>();
  machine.m_LeftReel = &BuildSlotReel(root, "LeftReel", -3, kSupplyLeftPanels, [](eng::PrefabNode panel) {
    auto& org = panel.Add<SlotReelPanelOrg>();
    org.m_Zuzada = &panel.Child("Zuzada").object();
    org.m_Rezazuvav = &panel.Child("Rezazuvav").object();
    org.m_Razevur = &panel.Child("Razevur").object();
  });
  machine.m_CenterReel = &BuildSlotReel(root, "CenterReel", 0, kSupplyCenterPanels, [](eng::PrefabNode panel) {
    auto& kind = panel.Add<SlotReelPanelItemType>();
    kind.m_Avatar = &panel.Child("Avatar").object();
    kind.m_Sleeve = &panel.Child("Sleeve").object();
    kind.m_Icon = &panel.Child("Icon").object();
  });
  machine.m_RightReel = &BuildSlotReel(root, "RightReel", 3, kSupplyRightPanels, [](eng::PrefabNode panel) {
    auto& item = panel.Add<SlotReelPanelItem>();
    eng::PrefabNode card = panel.Child("Card");
    card.Rect(eng::Anchor::MiddleCenter, {0, 0}, {140, 180});
    item.m_Card = &card.object();
    // The sleeve picture is drawn by the card object itself, so hiding m_Card hides the picture
    // with it.
    item.m_SleeveImage.m_Image = &card.Add<eng::ui::Image>();
    item.m_Item = &BuildSupplyGachaItem(panel, "Item");
    // Card and item overlap at the panel's centre. A fresh panel starts on the card, and showing
    // the item means hiding the card as well.
    item.m_Item->sceneObject().SetActive(false);
  });
  eng::PrefabNode buttons = root.Child("Buttons");
  buttons.Rect(eng::Anchor::BottomCenter, {0, 200}, {900, 120});
  // Left, centre and right follow the order of the reels. The machine keeps these three buttons in
  // fields, while the skip button below is wired for its press alone.
  machine.m_LeftButton = ShopButton(buttons, "LeftButton", {-300, 0}, machine, &SlotObject::OnPressLeft).Button();
  machine.m_CenterButton = ShopButton(buttons, "CenterButton", {0, 0}, machine, &SlotObject::OnPressCenter).Button();
  machine.m_RightButton = ShopButton(buttons, "RightButton", {300, 0}, machine, &SlotObject::OnPressRight).Button();
  ShopButton(buttons, "SkipButton", {420, 160}, machine, &SlotObject::OnPressSkip);
}

}  // namespace

// Stores functions, not finished prefabs. A new screen needs an entry here under the same path its
// presenter asks for, otherwise its builder is not found.
void RegisterSupplyLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopSupplyStorePresenter::kViewAsset), BuildSupplyStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuySupplyConfirmPresenter::kViewAsset), BuildSupplyConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopSupplyGachaConfirmPresenter::kViewAsset), BuildSupplyGachaConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopSupplyGachaResultPresenter::kViewAsset), BuildSupplyGachaResult);
  registry.Add(SlotSkipPresenter::kViewPath, BuildSlotSkip);
  for (auto type : {MasterData::SupplyShopType::Default, MasterData::SupplyShopType::Gacha,
                    MasterData::SupplyShopType::GachaGold}) {
    const std::string path = MasterData::SupplyShopTypeExtension::GetAssetPath(type);
    // The path is captured by value because the loop's string is gone by the time the builder
    // runs. The root is named after the last path segment: "a/b/Machine" gives "Machine". Without
    // a slash, rfind returns npos, adding 1 wraps to 0, and the whole path becomes the name.
    registry.Add(path, [path](eng::PrefabBuilder& b) { BuildSlotMachine(b, path.substr(path.rfind('/') + 1)); });
  }
}

}  // namespace Vantor
