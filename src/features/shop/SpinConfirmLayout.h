#pragma once
// A spin's confirmation (the supply slot's, the roulette's): the purchase confirmation's parts with the spin's
// title as its question, the offer's picture and what it is paid with above it, the item paid with beside its
// holdings now and after, the spin's rate in place of a price, and Buy / Cancel. Both views name the same fields.

#include "features/shop/ShopPackLayouts.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

template <class V>
void SpinConfirm(eng::PrefabNode root, V& view) {
  PurchaseConfirmParts parts = PurchaseConfirm(root, view, &V::OnPressDecide, &V::OnPressCancel);
  view.m_ExpansionImage.m_Image = &ShopImage(parts.panel, "ExpansionImage", {0, 250}, {220, 220});
  view.m_Description =
      &ShopText(parts.panel, "Description", {0, kPurchaseOfferBottom + 60}, {kPurchaseConfirmWidth - 60, 48});
  view.m_Title = parts.question;
  view.m_AmountDescription = parts.resultTitle;
  view.m_ItemImage.m_Image = parts.holdingIcon;
  view.m_PreAmount = parts.preAmount;
  view.m_AfterAmount = parts.afterAmount;
  // The rate stands where a price would: a spin is paid by the spin.
  parts.price.Active(false);
  view.m_ExchangeRate = &ShopText(parts.payment, "ExchangeRate", {0, 60}, {kPurchaseConfirmWidth - 60, 48});
  view.m_PurchaseButton = parts.decide;
}

}  // namespace Vantor
