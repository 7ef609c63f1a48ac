/*
 * Reads what the player holds of a paying item, decides whether a purchase may go on to the
 * consent dialog, and fills that dialog's payment texts.
 */
#include "features/shop/ItemPayment.h"

#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

ItemHolding ItemHolding::Read(int32_t itemId) {
  auto master = MasterDataManager::MasterDataSet();
  auto players = PlayerDataManager::PlayerDataSet();
  ItemHolding held;
  held.mItem = master ? master->GetItem(itemId) : nullptr;
  held.tItem = players ? players->GetItem(itemId) : nullptr;
  // After Read `tItem` is never null, while `mItem` stays null for an item the master lacks.
  if (!held.tItem) held.tItem = std::make_shared<PlayerData::TItem>();
  return held;
}

// The order of the tests decides the message: an ended sale is refused even when the player could
// pay. Holding 5 against a price of 5 passes; holding 4 gives CrystalLack for the crystal item and
// a toast for any other. A price of 0 passes with nothing held.
ItemPaymentCheck::Outcome ItemPaymentCheck::Run(UIPresenterBase& owner, const Texts& texts, bool ended,
                                                const MasterData::MItem* mItem, int32_t held, int32_t itemId,
                                                int32_t price) {
  const std::string name = ItemHolding::NameOf(mItem);
  auto refuse = [&](const std::string& text) {
    owner.StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_(texts.titleKey), text)->SubState(owner));
    return Outcome::Refused;
  };
  if (ended)
    return refuse(texts.endOfSaleNamesItem ? UI::T::_(texts.endOfSaleKey, {name}) : UI::T::_(texts.endOfSaleKey));
  if (held >= price) return Outcome::Pass;
  if (itemId == kPaymentCrystalItemId) return Outcome::CrystalLack;
  return refuse(UI::T::_(texts.shortKey, {name}));
}

void ItemPaymentConfirmView::ShowPayment(const Texts& texts, const std::string& goodsName,
                                         const MasterData::MItem* mItem, int32_t itemNum, int32_t price) {
  const std::string prefix = texts.prefix;
  const std::string itemName = ItemHolding::NameOf(mItem);
  if (m_Description) m_Description->SetText(UI::T::_(texts.questionKey, {goodsName}));
  if (m_PaymentObject) m_PaymentObject->SetActive(price != 0);
  if (m_FreeObject) m_FreeObject->SetActive(price == 0);
  // The paid and free marks are set above this return, so a free purchase still switches them; the
  // amount texts and icons keep their earlier content.
  if (texts.amountsOnlyWhenPaid && price == 0) return;
  if (m_ResultAmountTitle) m_ResultAmountTitle->SetText(UI::T::_(prefix + "ResultAmountTitle", {itemName}));
  for (ManagedAtlasSprite& icon : m_PaymentImageIcons) LoadItemIcon(*this, icon, mItem);
  if (m_PaymentAmount) m_PaymentAmount->SetText(UI::T::_(prefix + "PaymentAmount", {price}));
  if (m_PreAmount) m_PreAmount->SetText(UI::T::_(prefix + "PreAmount", {itemNum}));
  // Widened before the subtraction so that it cannot overflow 32 bits; holding 100 at a price of
  // 30 shows 70.
  if (m_AfterAmount) m_AfterAmount->SetText(UI::T::_(prefix + "AfterAmount", {static_cast<int64_t>(itemNum) - price}));
}

}  // namespace Vantor
