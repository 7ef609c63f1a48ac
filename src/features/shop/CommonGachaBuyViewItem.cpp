/*
 * Turns one payment option into button texts and puts them on the layout part. Both model builders
 * share one routine and differ only in the key table, whose row follows the paying item's master
 * type. Setup keeps the model, and a press raises the id of that model's option, so without a
 * model a press does nothing. The limit text comes from the master row looked up during Setup, not
 * from the model.
 */
#include "features/shop/CommonGachaBuyViewItem.h"

#include <array>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MItem.h"
#include "features/shop/ShopUtility.h"

namespace Vantor {

namespace {

// Holding line, price line and button label, per paying item type; the last row is any other type.
using GachaBuyKeys = std::array<const char*, 3>;
// Rows stand for ticket, currency, paid and other, in that order. BuildGachaBuyModel picks them by
// position, so both tables must keep it.
constexpr std::array<GachaBuyKeys, 4> kCardShopBuyKeys = {{
    {"CardShop_TicketNum", "CardShop_TicketExchangeRate", "CardShop_TicketExchangeButton"},
    {"CardShop_GoldNum", "CardShop_GoldExchangeRate", "CardShop_GoldExchangeButton"},
    {"CardShop_CrystalNum", "CardShop_CrystalExchangeRate", "CardShop_CrystalExchangeButton"},
    {"CardShop_ItemNum", "CardShop_ItemExchangeRate", "CardShop_ItemExchangeButton"},
}};
constexpr std::array<GachaBuyKeys, 4> kSupplyShopBuyKeys = {{
    {"SupplyShop_TicketNum", "SupplyShop_TicketExchangeRate", "SupplyShop_TicketExchangeButton"},
    {"SupplyShop_GoldNum", "SupplyShop_GoldExchangeRate", "SupplyShop_GoldExchangeButton"},
    {"SupplyShop_CrystalNum", "SupplyShop_CrystalExchangeRate", "SupplyShop_CrystalExchangeButton"},
    {"SupplyShop_ItemNum", "SupplyShop_ItemExchangeRate", "SupplyShop_ItemExchangeButton"},
}};

std::shared_ptr<MasterData::MItem> GachaBuyItemOf(int32_t itemId) {
  auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetItem(itemId) : nullptr;
}

std::shared_ptr<CommonGachaBuyViewItemModel> BuildGachaBuyModel(const ExpansionPack::Consumption& option,
                                                                const std::array<GachaBuyKeys, 4>& table) {
  auto model = std::make_shared<CommonGachaBuyViewItemModel>();
  model->consumption = option;
  const auto item = GachaBuyItemOf(option.itemId);
  const int32_t type = item ? item->item_type : 0;
  // Row 3 stays when none of the three tests match. An item missing from the master data enters
  // them with type 0.
  size_t row = 3;
  if (type == static_cast<int32_t>(ItemType::TICKET)) row = 0;
  if (type == static_cast<int32_t>(ItemType::CURRENCY)) row = 1;
  if (type == static_cast<int32_t>(ItemType::PAID)) row = 2;
  const GachaBuyKeys& keys = table[row];
  model->itemNum = UI::T::_(keys[0], {option.haveAmount});
  // Only the fallback texts name the item, which shifts the arguments: a price of 5 for 10 packs
  // passes {5, name, 10} here but {5, 10} in the other rows. The placeholders of the texts must
  // follow.
  if (row == 3) {
    const std::string name = item && item->name ? *item->name : std::string();
    model->exchangeRate = UI::T::_(keys[1], {option.num, name, option.packSpinNum});
    model->exchangeButton = UI::T::_(keys[2], {name});
  } else {
    model->exchangeRate = UI::T::_(keys[1], {option.num, option.packSpinNum});
    model->exchangeButton = UI::T::_(keys[2]);
  }
  return model;
}

}  // namespace

std::shared_ptr<CommonGachaBuyViewItemModel> CommonGachaBuyViewItemModel::Build(const ExpansionPack::Consumption& option) {
  return BuildGachaBuyModel(option, kCardShopBuyKeys);
}

std::shared_ptr<CommonGachaBuyViewItemModel> CommonGachaBuyViewItemModel::BuildForSupply(
    const ExpansionPack::Consumption& option) {
  return BuildGachaBuyModel(option, kSupplyShopBuyKeys);
}

void CommonGachaBuyViewItem::Setup(IManagedResourceUser& user, std::shared_ptr<CommonGachaBuyViewItemModel> _model) {
  model = std::move(_model);
  // A null model is stored all the same, which turns off the press; the texts already shown stay
  // as they were.
  if (!model) return;
  const auto item = GachaBuyItemOf(model->consumption.itemId);
  if (m_ItemNum) m_ItemNum->SetText(model->itemNum);
  if (m_ItemExchangeRate) m_ItemExchangeRate->SetText(model->exchangeRate);
  if (m_ExchangeButton) m_ExchangeButton->Setup(model->exchangeButton);
  if (item && m_ItemImage.image())
    m_ItemImage.LoadAsync(user, item->GetAtlasPath(), PathUtility::GetItemIconPath(item->id), false);
  if (m_LimitAmountText && !m_LimitAmountTextLabel.empty()) {
    auto master = MasterDataManager::MasterDataSet();
    // Looked up again by option id because the model's limitAmount reads 1 for a fixed pack, while
    // this line shows what GetLimitAmount gives for the row.
    const auto option = master ? master->GetGachaConsumption(model->consumption.id) : nullptr;
    m_LimitAmountText->SetText(UI::T::_(m_LimitAmountTextLabel, {ShopUtility::GetLimitAmount(option)}));
  }
}

void CommonGachaBuyViewItem::OnPressBuyPack() {
  if (model) m_OnPressPurchase.Invoke(model->consumption.id);
}

}  // namespace Vantor
