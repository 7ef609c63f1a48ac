/*
 * Fills the reused widgets of the supply list and of the buy confirmation from supply data. A row
 * picks its buy or bought layout, the layout fills the name, the apply buttons and the strip of
 * reward cells, and the confirmation fills its own strip through the same cell helper. A press
 * travels the other way: the apply button builds a payment from its stored data, and the row's
 * event is passed on by the list. Because views are reused, each setup must also hide or reset
 * what the previous data left behind.
 */
#include "features/shop/supply/ShopSupplyProduct.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "platform/engine/assets/Instantiate.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

namespace {

void SupplyShowEach(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

void SupplyShowIf(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- reward cells

void ShopSupplyRewardViewItem::Setup(IBehaviour* parent, const ShopSupplyRewardViewItemModel& _model) {
  Attach(parent);
  model = _model;
  if (m_RewardItem && model.reward) m_RewardItem->Setup(this, model.reward);
  const RewardType type = model.reward ? model.reward->rewardType : RewardType{};
  // A missing reward gives the type its default value, which could equal a real kind, so the areas
  // below also require known; without a reward all three stay hidden.
  const bool known = model.reward != nullptr;
  SupplyShowIf(m_SleeveArea, known && type == RewardType::SLEEVE);
  SupplyShowIf(m_UserIconArea, known && type == RewardType::ICON);
  SupplyShowIf(m_AvatarArea, known && type == RewardType::AVATAR);
}

void SetupSupplyRewardCells(IBehaviour* parent, const ShopSupplyRewardViewItem* prefab, eng::Transform* anchor,
                            std::vector<eng::Ref<ShopSupplyRewardViewItem>>& cells,
                            const std::vector<std::shared_ptr<MasterData::MSupplyReward>>& rewards) {
  if (!prefab) return;
  // Everything is hidden first and only the cells in use are shown again. Going from 5 rewards to
  // 3 leaves cells 3 and 4 hidden but kept for a longer list later.
  for (const auto& cell : cells)
    if (cell) cell->sceneObject().SetActive(false);
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& line = rewards[i];
    // A cell is made when the list is too short or its slot holds an empty reference; in the
    // second case the slot is refilled in place, so cell i keeps matching reward i.
    if (i >= cells.size() || !cells[i]) {
      auto& made = eng::Instantiate(*prefab, anchor);
      if (i < cells.size())
        cells[i] = &made;
      else
        cells.emplace_back(&made);
    }
    ShopSupplyRewardViewItem& cell = *cells[i];
    cell.sceneObject().SetActive(true);
    ShopSupplyRewardViewItemModel model;
    // A null line still takes up a visible cell, but its model carries no reward.
    if (line)
      model.reward = CommonRewardViewItemModel::Build(line->reward_type, line->reward_id, line->reward_num, "",
                                                      ConstDefines::CardDisplayType::Type_05,
                                                      ConstDefines::CardDetailPlace::HOME);
    cell.Setup(parent, model);
  }
}

// ---- apply button

void ShopSupplyProductScrollViewApplyButtonViewItem::Setup(
    IManagedResourceUser& parent, const std::optional<ShopSupplyProductScrollViewApplyButtonViewItemModel>& _data) {
  // Without data the button keeps its earlier contents, including the data that a press would
  // send.
  if (!_data) return;
  data = _data;
  const SupplyModel::Consumption& way = data->consumption;
  auto master = MasterDataManager::MasterDataSet();
  const auto item = master ? master->GetItem(way.itemId) : nullptr;
  if (item) LoadItemIcon(parent, m_PaymentImageIcon, item.get());
  if (m_PaymentAmount) m_PaymentAmount->SetText(std::to_string(way.num));
  // The two conditions are exact opposites, so one group is shown at a time: a num of 1 shows the
  // payment objects, 0 shows the free ones.
  SupplyShowEach(m_PaymentObjects, way.num > 0);
  SupplyShowEach(m_FreeObjects, way.num < 1);
}

void ShopSupplyProductScrollViewApplyButtonViewItem::OnPressBuySupply() {
  // A button that was never given data raises no event.
  if (!data) return;
  SupplyPaymentData payment;
  payment.supplyId = data->supplyId;
  payment.consumptionId = data->consumption.id;
  payment.itemId = data->consumption.itemId;
  m_OnPressBuySupply.Invoke(payment);
}

// ---- layouts and rows

void ShopSupplyProductScrollViewItemDispData::Setup(UIBaseBehaviour* parent, const ShopSupplyProductScrollCellDataPtr& _data) {
  // The strip's position is saved to the outgoing row before data is replaced. If row A stands at
  // 0.4 when this layout is reused for row B, A keeps 0.4 and gets it back at its next setup.
  // Saving after the assignment would write A's position into B.
  if (m_RewardScrollRect && data) data->scroll = m_RewardScrollRect->horizontalNormalizedPosition();
  data = _data;
  const SupplyModel* supply = data ? data->supplyModel.get() : nullptr;
  if (m_ItemName)
    m_ItemName->SetText(supply && supply->msupply && supply->msupply->name ? *supply->msupply->name : std::string());
  for (size_t k = 0; k < m_ApplyButtons.size(); ++k) {
    ShopSupplyProductScrollViewApplyButtonViewItem* button = m_ApplyButtons[k].get();
    if (!button) continue;
    // Buttons beyond the supply's ways of paying are hidden: with 3 buttons and 2 ways, the button
    // at index 2 goes. A row without a supply hides them all.
    const bool shown = supply && k < supply->consumptionDict.size();
    button->sceneObject().SetActive(shown);
    if (shown && parent) button->Setup(*parent, ShopSupplyProductScrollViewApplyButtonViewItemModel{supply->id, supply->consumptionDict[k]});
  }
  if (m_RewardItem) {
    // An empty list for rows without a supply, so the helper still runs and hides the cells of the
    // previous row.
    static const std::vector<std::shared_ptr<MasterData::MSupplyReward>> kNone;
    SetupSupplyRewardCells(parent, m_RewardItem.get(), m_RewardAnchor.get(), *rewardItemList,
                           supply ? supply->rewardList : kNone);
  }
  // Restored after the cells are filled, so the position is applied to the new contents.
  if (m_RewardScrollRect) m_RewardScrollRect->SetHorizontalNormalizedPosition(data ? data->scroll : 0);
}

void ShopSupplyProductScrollViewItem::OnSetup(const ShopSupplyProductScrollCellDataPtr& row) {
  // A null row counts as not bought, so it goes to the buy layout, which then clears its name and
  // hides its buttons.
  const bool bought = row && row->supplyModel && row->supplyModel->isPurchased;
  if (ShopSupplyProductScrollViewItemDispData* base = m_BaseData.get()) {
    base->sceneObject().SetActive(!bought);
    if (!bought) base->Setup(this, row);
  }
  if (ShopSupplyProductScrollViewItemDispData* purchased = m_PurchasedData.get()) {
    purchased->sceneObject().SetActive(bought);
    if (bought) purchased->Setup(this, row);
  }
}

void ShopSupplyProductScrollView::OnCreateUIItem(ShopSupplyProductScrollViewItem* item) {
  eng::Ref<ShopSupplyProductScrollView> self(this);
  // Added as the list creates an item, not on each row setup, so reusing the item for other rows
  // does not stack listeners.
  item->m_OnPressBuySupply.AddListener([self](SupplyPaymentData payment) {
    if (self) self->m_OnPressBuySupply.Invoke(payment);
  });
}

// ---- confirmation

void ShopBuySupplyConfirmView::Setup(const ShopBuySupplyConfirmViewModel& model) {
  const SupplyModel* supply = model.goods.get();
  static constexpr Texts kTexts{"SupplyShop_BuyConfirm", "SupplyShop_BuyConfirmSupplyBuyTitle", true};
  ShowPayment(kTexts, supply && supply->msupply && supply->msupply->name ? *supply->msupply->name : std::string(),
              model.mItem.get(), model.itemNum, model.price);
  // Without a supply the cells are left untouched; the payment part above is still filled, with an
  // empty name.
  if (m_RewardItem && supply)
    SetupSupplyRewardCells(this, m_RewardItem.get(), m_RewardAnchor.get(), *rewardItemList, supply->rewardList);
}

}  // namespace Vantor
