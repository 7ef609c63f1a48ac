/*
 * Shows the outcome of a supply gacha draw and lets the player buy another spin from the same
 * screen. The presenter's Setup fills the model before it requests the view, and OnLoaded hands
 * that model to the view and subscribes to its events. A buy press only stores the chosen
 * consumption and raises a flag; OnUpdateSelect, a small state machine, picks the flag up in Wait
 * and goes on to confirmation and the spin. Once the spin is handed over, the sub state ends.
 */
#include "features/shop/supply/ShopSupplyGachaResult.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void ShopSupplyGachaResultView::Setup(IBehaviour* parent, const ShopSupplyGachaResultViewModel& model) {
  if (m_SupplyGachaItem) m_SupplyGachaItem->Setup(parent, model.gachaModel, nullptr);
  eng::Ref<ShopSupplyGachaResultView> self(this);
  // The listener below captures its own copy of the rows, so it does not depend on the model
  // staying unchanged. The index is checked against that copy: with 2 rows only 0 and 1 raise the
  // event.
  const std::vector<SupplyGachaConsumptionPtr> rows = model.consumptions;
  if (m_BuyButtonAnchor)
    MakeSupplyGachaBuyButtons(*this, m_BuyButtonPrefab.get(), m_BuyButtonAnchor.get(), rows, [self, rows](int32_t i) {
      if (self && i >= 0 && i < static_cast<int32_t>(rows.size())) self->m_OnPressBuySupplyGacha.Invoke(rows[static_cast<size_t>(i)]);
    });
  const ItemToastModel* item = model.itemModel.get();
  // Switched before the early return, so a draw without an item hides the area instead of leaving
  // it as it was.
  if (m_ItemAnchor) m_ItemAnchor->SetActive(item != nullptr);
  if (!item) return;
  LoadItemIcon(*this, m_ItemImage, item->item.get());
  if (m_TitleText) m_TitleText->SetText(item->mainText);
  if (m_SubText) m_SubText->SetText(item->subText);
}

void ShopSupplyGachaResultPresenter::Setup(std::shared_ptr<ExpansionSupplyGacha> _expansion,
                                           std::shared_ptr<MasterData::MSupplyGachaReward> reward,
                                           std::vector<SupplyGachaConsumptionPtr> consumptions, bool hasItem,
                                           std::shared_ptr<ShopSupplySpin::RewardItem> rewardItem) {
  expansion = std::move(_expansion);
  model.gachaModel = SupplyGachaModel::Build(std::move(reward), !hasItem);
  model.consumptions = std::move(consumptions);
  // Cleared first, since it is set again only when there is a reward item; a null itemModel is
  // what makes the view hide its item area.
  model.itemModel.reset();
  if (rewardItem) {
    auto master = MasterDataManager::MasterDataSet();
    model.itemModel = ItemToastModel::BuildForSupplyGacha(master ? master->GetItem(rewardItem->reward_id) : nullptr,
                                                          rewardItem->reward_num);
  }
  // Requested only after the model is complete, because OnLoaded reads the model as soon as the
  // view arrives.
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopSupplyGachaResultPresenter::OnLoaded(ShopSupplyGachaResultView& v) {
  v.Setup(this, model);
  NodeRef<ShopSupplyGachaResultPresenter> self(this);
  v.m_OnPressBuySupplyGacha.AddListener([self](SupplyGachaConsumptionPtr consumption) {
    if (ShopSupplyGachaResultPresenter* p = self.get()) {
      // Stored before the flag is raised, because the confirm and purchase states read
      // selectSupplyGacha once the flag has been seen.
      p->selectSupplyGacha = std::move(consumption);
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchaseGacha);
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

bool ShopSupplyGachaResultPresenter::ValidatePurchase(const SupplyModel::Consumption& consumption, State& fallbackState) {
  return SupplyPurchaseCheck::Validate(*this, expansion.get(), consumption, fallbackState, State::Wait,
                                       State::NotEnoughCrystal);
}

void ShopSupplyGachaResultPresenter::OnUpdateSelect(SubState& state) {
  const auto to = [&state](State next) { state.SetState(static_cast<int>(next), true); };
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchaseGacha)) to(State::Confirm);
      break;
    case State::Confirm: UpdateConfirm(state); break;
    case State::Purchase:
      // The spin is entered once per visit to this state, while Poll runs on every update; id 0 is
      // passed when nothing is selected.
      if (state.IsOnEnter()) spin.Enter(*this, expansion, selectSupplyGacha ? selectSupplyGacha->id : 0);
      switch (spin.Poll(*this, true)) {
        case SupplyGachaSpin::Outcome::Running: break;
        case SupplyGachaSpin::Outcome::HandedOver: state.Term(); break;
        case SupplyGachaSpin::Outcome::Failed: to(State::Wait); break;
      }
      break;
    case State::NotEnoughCrystal:
      if (m_CrystalLack.Update(*this, state)) to(State::Wait);
      break;
  }
}

void ShopSupplyGachaResultPresenter::UpdateConfirm(SubState& state) {
  UpdateSupplyGachaConfirm(*this, state, m_Child, selectSupplyGacha, expansion ? expansion->id : 0, State::Purchase);
}

}  // namespace Vantor
