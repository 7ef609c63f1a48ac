#include "features/shop/ShopPackLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/shop/CommonGachaBuyViewItem.h"
#include "features/shop/GachaResultPresenter.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

eng::ui::Text& PackText(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                        eng::Vector2 size = {500, 48}) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return layouts::OutlinedLabel(node);
}

eng::ui::Image& PackImage(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node.Add<eng::ui::Image>();
}

template <class V>
CommonButtonViewItem& PackButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, V& view,
                                 void (V::*handler)()) {
  CommonButtonViewItem& item = layouts::LabelledButton(parent, name, position);
  item.Button()->onClick.AddPersistentListener(view, handler);
  return item;
}

void BuildBuyPackConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ShopBuyPackConfirmPresenter::kViewAsset);
  auto& view = root.Add<ShopBuyPackConfirmView>();
  using V = ShopBuyPackConfirmView;
  view.m_Title = &PackText(root, "Title", {0, 300});
  view.m_Description = &PackText(root, "Description", {0, 240});
  view.m_PackImage.m_Image = &PackImage(root, "PackImage", {-220, 120}, {160, 160});
  view.m_Description2 = &PackText(root, "Description2", {100, 160});
  view.m_PackAmount = &PackText(root, "PackAmount", {100, 100});
  view.m_DecButton = &PackButton(root, "DecButton", {-60, 30}, view, &V::OnPressSubPack);
  view.m_IncButton = &PackButton(root, "IncButton", {120, 30}, view, &V::OnPressAddPack);
  view.m_MaxButton = &PackButton(root, "MaxButton", {300, 30}, view, &V::OnPressMaxPack);
  view.m_ResultTitle = &PackText(root, "ResultTitle", {0, -40});
  view.m_PaymentIcon.m_Image = &PackImage(root, "PaymentIcon", {-220, -100}, {64, 64});
  view.m_BeforeAmount = &PackText(root, "BeforeAmount", {-40, -100}, {240, 48});
  view.m_AfterAmount = &PackText(root, "AfterAmount", {200, -100}, {240, 48});
  view.m_ExchangeRate = &PackText(root, "ExchangeRate", {0, -160});
  view.m_PurchaseTenButton = &PackButton(root, "PurchaseTenButton", {-260, -260}, view, &V::OnPressBuyPackTen);
  view.m_PurchaseTenIcon.m_Image =
      &PackImage(eng::PrefabNode(view.m_PurchaseTenButton->sceneObject()), "Icon", {-90, 0}, {40, 40});
  view.m_PurchaseButton = &PackButton(root, "PurchaseButton", {0, -260}, view, &V::OnPressBuyPack);
  view.m_PurchaseIcon.m_Image =
      &PackImage(eng::PrefabNode(view.m_PurchaseButton->sceneObject()), "Icon", {-90, 0}, {40, 40});
  PackButton(root, "CancelButton", {260, -260}, view, &V::OnPressCancel);
}

void BuildGachaResult(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, GachaResultPresenter::kViewAsset);
  auto& view = root.Add<GachaResultView>();
  view.m_Title = &PackText(root, "Title", {0, 560});
  view.m_PackIcon.m_Image = &PackImage(root, "PackIcon", {-400, 560}, {120, 120});
  eng::PrefabNode area = root.Child("BuyButtonArea");
  area.Rect(eng::Anchor::BottomCenter, {0, 220}, {900, 120});
  view.m_BuyButtonArea = &area.object();
  eng::PrefabNode anchor = area.Child("BuyButtonAnchor");
  anchor.Rect(eng::Anchor::StretchAll);
  view.m_BuyButtonAnchor = &anchor.transform();
  view.m_CloseButton = &PackButton(root, "CloseButton", {0, -560}, view, &GachaResultView::OnPressClose);
}

// A payment option's button part: holding, price, the exchange button and its icon.
void BuildGachaBuyButton(eng::PrefabBuilder& b, bool withLimit) {
  eng::PrefabNode root = b.Root(withLimit ? "GachaBuyButtonLimit" : "GachaBuyButton");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {280, 120});
  auto& item = root.Add<CommonGachaBuyViewItem>();
  item.m_ItemNum = &PackText(root, "ItemNum", {0, 40}, {260, 36});
  item.m_ItemExchangeRate = &PackText(root, "ExchangeRate", {0, 0}, {260, 36});
  item.m_ExchangeButton = &PackButton(root, "ExchangeButton", {0, -40}, item, &CommonGachaBuyViewItem::OnPressBuyPack);
  item.m_ItemImage.m_Image = &PackImage(root, "ItemIcon", {-110, 40}, {32, 32});
  if (withLimit) {
    item.m_LimitAmountText = &PackText(root, "LimitAmount", {0, 76}, {260, 32});
    item.m_LimitAmountTextLabel = "CardShop_LimitAmount";
  }
}

}  // namespace

void RegisterShopPackLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath(ShopBuyPackConfirmPresenter::kViewAsset), BuildBuyPackConfirm);
  registry.Add(PathUtility::GetUIPrefabPath(GachaResultPresenter::kViewAsset), BuildGachaResult);
  registry.Add(PathUtility::GetUIPrefabPartsPath("GachaBuyButton"),
               [](eng::PrefabBuilder& b) { BuildGachaBuyButton(b, false); });
  registry.Add(PathUtility::GetUIPrefabPartsPath("GachaBuyButtonLimit"),
               [](eng::PrefabBuilder& b) { BuildGachaBuyButton(b, true); });
}

}  // namespace Vantor
