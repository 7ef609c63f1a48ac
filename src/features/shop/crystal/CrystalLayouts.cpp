/*
 * Builds in code the prefabs of the crystal shop's screens: the store, the purchase confirmation,
 * two message windows, the age check and the first-purchase screen. RegisterCrystalShopLayouts
 * ties each builder to the asset path of its presenter. A builder makes a window root, adds the
 * view component to it, creates the children, stores pointers to them in the view's fields and
 * wires the controls to the view's handlers. Later siblings lie over earlier ones, so the order of
 * creation matters wherever nodes overlap.
 */
#include "features/shop/crystal/CrystalLayouts.h"

#include <string>
#include <tuple>

#include "assets/PathUtility.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/shop/crystal/AgeVerification.h"
#include "features/shop/crystal/FirstPurchase.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

using CrystalItem = ShopCrystalProductScrollViewItem;

// In a 640-wide row: the picture on the left, name, amount and description beside it, the time limit and purchases
// left on the right over the buy button, which shows the price.
ShopCrystalProductScrollViewItemDispData& CrystalDisplay(eng::PrefabNode row, CrystalItem& item, const std::string& name,
                                                         bool buyButton) {
  // The look fills the whole row and places its parts from the centre, so the same offsets serve
  // the 640-wide confirmation row and the 880-wide list item.
  eng::PrefabNode node = row.Child(name);
  node.Rect(eng::Anchor::StretchAll);
  auto& disp = node.Add<ShopCrystalProductScrollViewItemDispData>();
  disp.m_CrystalName = &ShopText(node, "CrystalName", {-60, 50}, {280, 44});
  disp.m_CrystalAmount = &ShopText(node, "CrystalAmount", {-60, 0}, {280, 44});
  disp.m_Description = &ShopText(node, "Description", {-60, -50}, {280, 44});
  disp.m_Description->SetFontSize(20);
  disp.m_Image.m_Image = &ShopImage(node, "Image", {-250, 0}, {120, 120});
  eng::PrefabNode limit = node.Child("TimeLimit");
  limit.Rect(eng::Anchor::MiddleCenter, {220, 60}, {200, 36});
  disp.m_TimeLimitObject = &limit.object();
  disp.m_TimeLimitText = &ShopText(limit, "Text", {0, 0}, {200, 36});
  disp.m_LimitNumText = &ShopText(node, "LimitNum", {220, 20}, {200, 36});
  if (!buyButton) return disp;
  CommonButtonViewItem& buy =
      layouts::StyleLabelledButton(ShopButton(node, "BuyButton", {220, -45}, item, &CrystalItem::OnPressBuy));
  eng::PrefabNode(buy.sceneObject()).rect().SetSizeDelta({190, 64});
  // The button's own label serves as the price text, so a look built without the button leaves
  // m_Price unset.
  disp.m_Price = buy.m_Label.get();
  return disp;
}

// The row of a product, with its ordinary and its sale look; the confirmation's row has no buy button of its own.
void CrystalRow(eng::PrefabNode row, CrystalItem& item, bool buyButton = true) {
  // The ground is made first so that it lies behind both looks. These fill the same area, so the
  // code that fills the item has to choose between them.
  layouts::Ground(row, "RowGround", layouts::kRowColor);
  item.m_BaseData = &CrystalDisplay(row, item, "BaseData", buyButton);
  item.m_SaleData = &CrystalDisplay(row, item, "SaleData", buyButton);
}

void BuildCrystalStore(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopCrystalStorePresenter::kViewAsset);
  auto& view = root.Add<ShopCrystalStoreView>();
  using V = ShopCrystalStoreView;
  StoreHeading(root, "CrystalShop_Title", "CrystalShop_StoreLine");
  view.m_CrystalAmount = &ShopText(root, "CrystalAmount", {200, 560}, {300, 48});
  // The list is 860 high around y = -70, so it runs from 360 down to -500 and stays clear of the
  // buttons, whose tops are at -560 + 36 = -524.
  eng::PrefabNode listNode = root.Child("ProductList");
  // Below the store's heading.
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -70}, {900, 860});
  layouts::ScrollListOptions options;
  options.dispNum = 8;
  options.itemSize = {880, 200};
  options.margin = {0, 10};
  options.noItemPanel = true;
  auto made = layouts::ScrollListWithItem<ShopCrystalProductScrollView, CrystalItem>(listNode, options);
  if (auto* ground = listNode.object().GetComponent<eng::ui::Image>()) ground->SetColor(layouts::kRowColor);
  CrystalRow(made.parts.itemTemplate, made.item);
  view.m_ShopCrystalProductScrollView = &made.list;
  // The laws' page, the trade notice and the close, side by side within the canvas.
  CaptionedShopButton(root, "LawButton", {-230, -560}, {210, 72}, view, &V::OnPressLaw, "CrystalShop_LawButton");
  CaptionedShopButton(root, "TradeButton", {0, -560}, {210, 72}, view, &V::OnPressTrade, "CrystalShop_TradeButton");
  CaptionedShopButton(root, "CloseButton", {230, -560}, {210, 72}, view, &V::OnPressClose, "Common_Close");
}

// Reuses the shared confirmation parts: the question becomes the description, parts not needed
// here are switched off, and a product row is set into the panel, from 130 to 330 above its
// centre.
void BuildCrystalConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyCrystalConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyCrystalConfirmView>();
  using V = ShopBuyCrystalConfirmView;
  // The price is the product's, on its row; the holdings are crystals.
  PurchaseConfirmParts parts = PurchaseConfirm(root, view, &V::OnPressDecide, &V::OnPressCancel);
  eng::PrefabNode product = parts.panel.Child("ProductItem");
  product.Rect(eng::Anchor::MiddleCenter, {0, 230}, {640, 200});
  auto& item = product.Add<CrystalItem>();
  CrystalRow(product, item, false);
  view.m_ProductItem = &item;
  view.m_Description = parts.question;
  parts.price.Active(false);
  // These two parts are components rather than nodes, so each is wrapped in a PrefabNode to switch
  // off its whole object; HoldingTitle below is the heading shown in this window.
  eng::PrefabNode(parts.resultTitle->sceneObject()).Active(false);
  eng::PrefabNode(parts.holdingIcon->sceneObject()).Active(false);
  layouts::ReadableText(parts.payment, "HoldingTitle", eng::Anchor::MiddleCenter, {0, -10},
                        {kPurchaseConfirmWidth - 80, 44}, 24, eng::ui::TextAnchor::MiddleCenter,
                        "CrystalShop_BuyConfirmHolding");
  view.m_PreAmount = parts.preAmount;
  view.m_AfterAmount = parts.afterAmount;
  view.m_DecideButton = parts.decide;
}

// One builder serves both message windows. The name is the asset's name and also the stem of its
// text keys, so renaming the asset means renaming its texts.
void BuildCrystalButtons(eng::PrefabBuilder& b, const char* name, bool decide) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  auto& view = root.Add<ShopCrystalButtonsView>();
  using V = ShopCrystalButtonsView;
  // Its texts are named by the asset: "<name>_Title", "<name>_Text" and "<name>_Decide".
  const std::string key = name;
  eng::PrefabNode panel = layouts::TitledPanel(root, key + "_Title", {660, 560});
  layouts::Explanation(panel, "Message", 120, 240, key + "_Text");
  if (decide)
    layouts::CaptionedButton(panel, "DecideButton", {-150, -190}, {260, 84}, view, &V::OnPressDecide, key + "_Decide");
  // Beside a decide button the centres are 300 apart, which leaves a gap of 300 - 260 = 40; a lone
  // close button moves to the middle.
  layouts::CaptionedButton(panel, "CloseButton", {decide ? 150.0f : 0.0f, -190}, {260, 84}, view, &V::OnPressClose,
                           "Common_Close");
}

eng::ui::InputField& AgeInput(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                              AgeVerificationView& view, void (AgeVerificationView::*handler)(std::string)) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, {240, 72});
  node.Add<eng::ui::Image>();
  auto& field = node.Add<eng::ui::InputField>();
  eng::PrefabNode text = node.Child("Text");
  text.Rect(eng::Anchor::StretchAll);
  field.textComponent = &text.Add<eng::ui::Text>();
  field.onValueChanged.AddPersistentListener(view, handler);
  return field;
}

void BuildAgeVerification(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AgeVerificationPresenter::kViewAsset);
  auto& view = root.Add<AgeVerificationView>();
  using V = AgeVerificationView;
  eng::PrefabNode birth = root.Child("BirthDate");
  birth.Rect(eng::Anchor::MiddleCenter, {0, 100}, {700, 200});
  // The group sits on the birth date's node, so the no-limit toggle greys both fields and their
  // labels together, while the age text on the root is left out.
  view.m_UnderAgeGrayScale = &birth.Add<UIGrayScaleCanvasGroup>();
  view.m_YearInputField = &AgeInput(birth, "Year", {-160, 0}, view, &V::OnValueChangedYear);
  view.m_MonthInputField = &AgeInput(birth, "Month", {160, 0}, view, &V::OnValueChangedMonth);
  view.m_AgeText = &ShopText(root, "AgeText", {0, -20});
  eng::PrefabNode toggle = root.Child("NoLimitToggle");
  toggle.Rect(eng::Anchor::MiddleCenter, {0, -100}, {400, 60});
  toggle.Add<eng::ui::Image>();
  auto& noLimit = toggle.Add<eng::ui::Toggle>();
  // Set without notifying and before the listener is added, so the handler does not run while the
  // prefab is built; AgeVerificationPresenter::OnLoaded calls it once the view is there.
  noLimit.SetIsOnWithoutNotify(false);
  noLimit.onValueChanged.AddPersistentListener(view, &V::OnValueChangedLimitToggle);
  eng::PrefabNode panel = layouts::TitledPanel(root, "AgeVerification_Title", {680, 720});
  layouts::Explanation(panel, "Explanation", 110, 110, "AgeVerification_Text");
  layouts::ReadableText(toggle, "Label", eng::Anchor::StretchAll, {0, 0}, {-20, 0}, 22, eng::ui::TextAnchor::MiddleCenter,
                        "AgeVerification_NoLimit");
  layouts::ReadableText(birth, "YearLabel", eng::Anchor::MiddleCenter, {-160, 60}, {240, 36}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "AgeVerification_Year");
  layouts::ReadableText(birth, "MonthLabel", eng::Anchor::MiddleCenter, {160, 60}, {240, 36}, 22,
                        eng::ui::TextAnchor::MiddleCenter, "AgeVerification_Month");
  layouts::CaptionedButton(panel, "DecideButton", {-150, -260}, {260, 84}, view, &V::OnPressDecide, "Common_Decide");
  layouts::CaptionedButton(panel, "CloseButton", {150, -260}, {260, 84}, view, &V::OnPressClose, "Common_Close");
  // The panel lies under the birth date and the toggle made before it.
  panel.object().transform().SetSiblingIndex(0);
  // Has to come after the panel's move: the dim takes index 0 and pushes the panel to 1, below the
  // date and the toggle. The other way round the dim would cover the panel. The window root has to
  // supply a child named Dim.
  root.object().transform().Find("Dim")->SetSiblingIndex(0);
}

// The two tabs share this shape and differ only in name, place and handler. The handler gets the
// toggle's new state, so it has to tell switching on from switching off.
FirstPurchaseToggleViewItem& FirstPurchaseTab(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                              FirstPurchaseView& view, void (FirstPurchaseView::*handler)(bool)) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, {300, 90});
  auto& item = node.Add<FirstPurchaseToggleViewItem>();
  auto& toggle = node.Add<eng::ui::Toggle>();
  toggle.onValueChanged.AddPersistentListener(view, handler);
  item.m_Toggle = &toggle;
  // Without the tabs' art: a dark shadow under a blue face.
  item.m_Shadow = &ShopImage(node, "Shadow", {0, -6}, {300, 90});
  item.m_Shadow->SetColor(layouts::kDimColor);
  // The face is made after the shadow and lies 6 higher, which leaves a 6-unit strip of shadow
  // showing below it; the label comes last to stay on top.
  item.m_Graphic = &ShopImage(node, "Graphic", {0, 0}, {300, 90});
  item.m_Graphic->SetColor(layouts::kButtonColor);
  item.m_Label = &ShopText(node, "Label", {0, 0}, {280, 60});
  return item;
}

void BuildFirstPurchase(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, FirstPurchasePresenter::kViewAsset);
  auto& view = root.Add<FirstPurchaseView>();
  using V = FirstPurchaseView;
  // The tabs' backgrounds are art the demo lacks: dark grounds stand in.
  for (const char* name : {"Bg0", "Bg1"}) {
    // Both backgrounds have the same place and size and are kept in m_Bgs in the order Bg0, Bg1;
    // made before the other children here, they lie behind them.
    view.m_Bgs.push_back(&ShopImage(root, name, {0, 0}, {1000, 1400}));
    view.m_Bgs.back()->SetColor(layouts::kWindowColor);
  }
  eng::PrefabNode tabs = root.Child("Tabs");
  tabs.Rect(eng::Anchor::MiddleCenter, {0, 560}, {700, 100});
  view.m_FirstToggle = &FirstPurchaseTab(tabs, "FirstToggle", {-170, 0}, view, &V::OnPressFirstTab);
  view.m_SecondToggle = &FirstPurchaseTab(tabs, "SecondToggle", {170, 0}, view, &V::OnPressSecondTab);
  view.m_RewardDesc1 = &ShopText(root, "RewardDesc1", {0, 360});
  view.m_RewardDesc2 = &ShopText(root, "RewardDesc2", {0, -160});
  // The third element points at the view's own field, so writing through anchor binds the view
  // although the tuple is a copy. The rows are 200 high at y = 220 and -20, which leaves a gap
  // from 80 to 120 with the plus sign centred on it at 100.
  for (auto [name, y, anchor] : {std::tuple{"RewardAnchor1", 220.0f, &view.m_RewardAnchor1},
                                 std::tuple{"RewardAnchor2", -20.0f, &view.m_RewardAnchor2}}) {
    eng::PrefabNode row = root.Child(name);
    row.Rect(eng::Anchor::MiddleCenter, {0, y}, {900, 200});
    *anchor = &row.transform();
  }
  view.m_Plus = &ShopImage(root, "Plus", {0, 100}, {60, 60});
  eng::PrefabNode itemNode = root.Child("RewardItem");
  // Inactive from the start, so the item does not show by itself in the middle of the screen; the
  // view reaches it through m_RewardItem.
  itemNode.Rect(eng::Anchor::MiddleCenter, {0, 0}, {160, 200}).Active(false);
  auto& item = itemNode.Add<FirstPurchaseViewRewardItem>();
  item.m_Reward = &layouts::CreateRewardItem(&itemNode.transform(), false);
  item.m_Name = &ShopText(itemNode, "Name", {0, -90}, {160, 40});
  view.m_RewardItem = &item;
  view.m_GoPurchase = &ShopButton(root, "GoPurchaseButton", {0, -320}, view, &V::OnPressGoPurchase);
  layouts::Captioned(ShopButton(root, "CancelButton", {0, -460}, view, &V::OnPressCancel), "Common_Cancel");
}

}  // namespace

// Each key must equal the path its presenter loads, so it is made from the same kViewAsset through
// GetUIPrefabPath, as in AgeVerificationPresenter::Setup. The registered functions take the
// builder alone, so the shared message builder is wrapped in lambdas that fix its name and whether
// it has a decide button.
void RegisterCrystalShopLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopCrystalStorePresenter::kViewAsset), BuildCrystalStore);
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyCrystalConfirmPresenter::kViewAsset), BuildCrystalConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(ShopCrystalLackPresenter::kViewAsset),
               [](eng::PrefabBuilder& b) { BuildCrystalButtons(b, ShopCrystalLackPresenter::kViewAsset, true); });
  registry.Add(PathUtility::GetUIPrefabPath(ShopCrystalThanksPresenter::kViewAsset),
               [](eng::PrefabBuilder& b) { BuildCrystalButtons(b, ShopCrystalThanksPresenter::kViewAsset, false); });
  registry.Add(PathUtility::GetUIPrefabPath(AgeVerificationPresenter::kViewAsset), BuildAgeVerification);
  registry.Add(PathUtility::GetUIPrefabPath(FirstPurchasePresenter::kViewAsset), BuildFirstPurchase);
}

}  // namespace Vantor
