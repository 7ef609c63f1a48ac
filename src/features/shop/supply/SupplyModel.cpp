/*
 * Turns master rows and player data into the models that the supply screens show. The store's
 * Build lists the open tabs, makes a product or a gacha model for each by its kind, sorts them and
 * settles which one is selected. Ownership and balances are copied at build time, so a model goes
 * stale after a purchase and has to be built again. The purchase check reads the holding afresh
 * instead of relying on a model.
 */
#include "features/shop/supply/SupplyModel.h"

#include <algorithm>
#include <utility>

#include "assets/T.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/HomeBannerCache.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

MasterData::SupplyShopType IExpansionSupplyExtension::GetShopType(const IExpansionSupply& expansion) {
  // A kind such as 7 passes through the cast unchanged and may match no enumerator, so a switch
  // over the result needs a default branch.
  const int32_t kind = expansion.msupplyExpansion ? expansion.msupplyExpansion->kind : 0;
  return kind == 0 ? MasterData::SupplyShopType::Default : static_cast<MasterData::SupplyShopType>(kind);
}

// ---- products

std::shared_ptr<SupplyModel> SupplyModel::Build(std::shared_ptr<MasterData::MSupply> record) {
  auto model = std::make_shared<SupplyModel>();
  model->msupply = std::move(record);
  // A null record still yields a model, with id 0 and empty lists. Callers have to test msupply,
  // not the returned pointer.
  if (!model->msupply) return model;
  model->id = model->msupply->id;
  auto players = PlayerDataManager::PlayerDataSet();
  // The existence of a player row alone counts as bought. Without player data the product shows as
  // not bought.
  model->isPurchased = players && players->GetSupply(model->id) != nullptr;
  if (auto master = MasterDataManager::MasterDataSet()) {
    // Mind the two ids: the first is the price row's own id, the second is the item paid with.
    for (const auto& row : master->GetSupplyConsumptionList(model->id))
      if (row) model->consumptionDict.push_back({row->id, row->consumption_id, row->consumption_num});
    for (const auto& row : master->GetSupplyRewardList(model->id))
      if (row) model->rewardList.push_back(row);
  }
  return model;
}

// Searches by price row id, not by item id. The pointer leads into consumptionDict, so it is valid
// only while the model lives and that list is unchanged.
const SupplyModel::Consumption* SupplyModel::FindConsumption(int32_t consumptionId) const {
  for (const Consumption& way : consumptionDict)
    if (way.id == consumptionId) return &way;
  return nullptr;
}

std::shared_ptr<SupplyGachaModel> SupplyGachaModel::Build(std::shared_ptr<MasterData::MSupplyGachaReward> reward) {
  auto players = PlayerDataManager::PlayerDataSet();
  // Ownership is worked out before the call below because std::move may leave `reward` empty, and
  // the order in which arguments are evaluated is not fixed.
  const bool owned = reward && players && players->HasItem(reward->GetRewardType(), reward->reward_id);
  return Build(std::move(reward), owned);
}

std::shared_ptr<SupplyGachaModel> SupplyGachaModel::Build(std::shared_ptr<MasterData::MSupplyGachaReward> reward,
                                                          bool hasItem) {
  auto model = std::make_shared<SupplyGachaModel>();
  model->id = reward ? reward->id : 0;
  model->hasItem = hasItem;
  model->reward = std::move(reward);
  return model;
}

// ---- tabs

std::shared_ptr<ExpansionSupply> ExpansionSupply::Build(std::shared_ptr<MasterData::MSupplyExpansion> record) {
  auto model = std::make_shared<ExpansionSupply>();
  model->id = record ? record->id : 0;
  model->msupplyExpansion = std::move(record);
  if (auto master = MasterDataManager::MasterDataSet())
    for (const auto& row : master->GetSupplyList(model->id))
      if (row) model->supplys.push_back(SupplyModel::Build(row));
  // The comparison reads msupply unchecked. That holds because null rows are skipped above, so a
  // model without a record must not get into this list.
  std::stable_sort(model->supplys.begin(), model->supplys.end(),
                   [](const auto& a, const auto& b) { return a->msupply->sort < b->msupply->sort; });
  return model;
}

std::shared_ptr<SupplyModel> ExpansionSupply::Find(int32_t supplyId) const {
  for (const auto& supply : supplys)
    if (supply && supply->id == supplyId) return supply;
  return nullptr;
}

std::shared_ptr<ExpansionSupplyGacha> ExpansionSupplyGacha::Build(std::shared_ptr<MasterData::MSupplyExpansion> record) {
  auto model = std::make_shared<ExpansionSupplyGacha>();
  model->id = record ? record->id : 0;
  model->msupplyExpansion = std::move(record);
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  // These tables cover all expansions and may be absent, hence the null test and the filter by
  // expansion_id. Each matching reward also looks up its ownership in the player data as it is
  // added.
  if (master->m_supply_gacha_consumption_list)
    for (const auto& row : *master->m_supply_gacha_consumption_list)
      if (row && row->expansion_id == model->id) model->consumptionList.push_back(row);
  if (master->m_supply_gacha_reward_list)
    for (const auto& row : *master->m_supply_gacha_reward_list)
      if (row && row->expansion_id == model->id) model->supplies.push_back(SupplyGachaModel::Build(row));
  return model;
}

std::shared_ptr<MasterData::MSupplyGachaReward> ExpansionSupplyGacha::FindReward(int32_t rewardId) const {
  for (const auto& entry : supplies)
    if (entry && entry->reward && entry->id == rewardId) return entry->reward;
  return nullptr;
}

// Counts the flags stored at build time, so a reward won since then is not included.
int32_t ExpansionSupplyGacha::OwnedCount() const {
  return static_cast<int32_t>(
      std::count_if(supplies.begin(), supplies.end(), [](const auto& entry) { return entry && entry->hasItem; }));
}

// ---- store

std::shared_ptr<ShopSupplyStoreViewModel> ShopSupplyStoreViewModel::Build(int32_t expansionId, CacheManager* cache) {
  auto model = std::make_shared<ShopSupplyStoreViewModel>();
  if (auto players = PlayerDataManager::PlayerDataSet()) {
    // An item the player has no row for counts as 0.
    auto held = [&](int32_t itemId) {
      const auto row = players->GetItem(itemId);
      return row ? row->num : 0;
    };
    model->crystal = held(kCrystal);
    model->gold = held(kGold);
    model->soul = held(kMaterial);
  }
  if (auto master = MasterDataManager::MasterDataSet()) {
    TimeData now;
    now.Timestamp = TimeData::NowTimestamp();
    for (const auto& row : master->GetSupplyExpansionList(now)) {
      if (!row) continue;
      // The raw kind is compared, so 0 and unknown kinds become product tabs.
      const auto kind = static_cast<MasterData::SupplyShopType>(row->kind);
      if (kind == MasterData::SupplyShopType::Gacha || kind == MasterData::SupplyShopType::GachaGold)
        model->expansions.push_back(ExpansionSupplyGacha::Build(row));
      else
        model->expansions.push_back(ExpansionSupply::Build(row));
    }
  }
  // Sorting has to come before the selection below, which takes the front entry as the first tab.
  // Null rows were skipped, so the records read here exist.
  std::stable_sort(model->expansions.begin(), model->expansions.end(), [](const auto& a, const auto& b) {
    return a->msupplyExpansion->sort < b->msupplyExpansion->sort;
  });
  if (expansionId == 0 && !model->expansions.empty()) expansionId = model->expansions.front()->id;
  const auto banner = cache ? cache->GetOnce<HomeBannerCache>(CacheKey::HomeBanner) : nullptr;
  const int32_t hint = banner ? banner->GetSubParamToInt() : 0;
  // With tabs 10 and 20, a request for 0 selects 10, a hint of 20 selects 20, and a hint of 99
  // falls back to 10. With no tabs the requested id stays, and Find returns null for it.
  model->selectExpansion = hint > 0 ? hint : expansionId;
  // A banner or a caller naming a closed or unknown tab gets the first one rather than an empty panel.
  if (model->IndexOf(model->selectExpansion) < 0 && !model->expansions.empty())
    model->selectExpansion = model->expansions.front()->id;
  return model;
}

std::shared_ptr<IExpansionSupply> ShopSupplyStoreViewModel::Find(int32_t expansionId) const {
  const int32_t index = IndexOf(expansionId);
  return index < 0 ? nullptr : expansions[static_cast<size_t>(index)];
}

int32_t ShopSupplyStoreViewModel::IndexOf(int32_t expansionId) const {
  for (size_t i = 0; i < expansions.size(); ++i)
    if (expansions[i] && expansions[i]->id == expansionId) return static_cast<int32_t>(i);
  return -1;
}

// ---- purchase check

SupplyPurchaseCheck::Outcome SupplyPurchaseCheck::Run(UIPresenterBase& owner, const IExpansionSupply* expansion,
                                                      const SupplyModel::Consumption& consumption, int64_t now) {
  if (!expansion || !expansion->msupplyExpansion) return Outcome::Refused;
  static constexpr ItemPaymentCheck::Texts kTexts{"SupplyShop_BuyCostNotEnoughTitle", "SupplyShop_EndOfSale",
                                                  "CardShop_BuyCostNotEnoughDescription", true};
  const ItemHolding held = ItemHolding::Read(consumption.itemId);
  const int64_t end = expansion->msupplyExpansion->end_at;
  // An end of 0 means the sale has no end. The end second itself still counts as open: with end
  // 100, a purchase at 100 passes this test and one at 101 does not. `held` stays a local because
  // the check receives a raw pointer into it.
  return ItemPaymentCheck::Run(owner, kTexts, end != 0 && end < now, held.mItem.get(), held.num(), consumption.itemId,
                               consumption.num);
}

}  // namespace Vantor
