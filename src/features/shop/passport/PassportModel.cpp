/*
 * Turns master data and player data into the models that the passport store shows.
 * ShopPassportStoreViewModel::Build reads two item counts, orders the passports on sale, builds a
 * PassportModel for each and ends with SharePeriods, which compares the models with one another
 * and so needs the full list. When player or master data is absent, the result is a model with
 * defaults in those places, not null.
 */
#include "features/shop/passport/PassportModel.h"

#include <algorithm>

#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

// The result is never null: without a shop it has id 0, period 0 and empty lists, so callers test
// mpassportShop instead.
std::shared_ptr<PassportModel> PassportModel::Build(const std::shared_ptr<MasterData::MPassportShop>& shop) {
  auto model = std::make_shared<PassportModel>();
  model->mpassportShop = shop;
  if (!shop) return model;
  model->id = shop->id;
  auto players = PlayerDataManager::PlayerDataSet();
  const auto owned = players ? players->GetPassport(shop->id) : nullptr;
  model->period = owned ? owned->period : 0;
  if (auto master = MasterDataManager::MasterDataSet()) {
    for (const auto& row : master->GetPassportConsumptionList(shop->id))
      if (row) model->consumptionDict.push_back({row->id, row->consumption_id, row->consumption_num});
    for (const auto& row : master->GetPassportRewardList(shop->id))
      if (row) model->rewardList.push_back(row);
  }
  return model;
}

// The pointer leads into consumptionDict, so it holds only while the model lives and that vector
// is unchanged.
const PassportModel::Consumption* PassportModel::FindConsumption(int32_t consumptionId) const {
  for (const Consumption& option : consumptionDict)
    if (option.id == consumptionId) return &option;
  return nullptr;
}

// Only the first type-1 passport acts as the base. With a base period of 0 and type-2 periods of
// 10 and 30, the base becomes 30 and the others stay. With a base period of 12, both type-2
// passports become 12, even the one that had 30.
void ShopPassportStoreViewModel::SharePeriods(const std::vector<std::shared_ptr<PassportModel>>& passports) {
  auto typeOf = [](const PassportModel& p) { return p.mpassportShop ? p.mpassportShop->passport_type : 0; };
  std::shared_ptr<PassportModel> base;
  std::vector<std::shared_ptr<PassportModel>> shared;
  for (const auto& p : passports) {
    if (!p) continue;
    if (!base && typeOf(*p) == PassportModel::kBaseType) base = p;
    if (typeOf(*p) == PassportModel::kSharedType) shared.push_back(p);
  }
  if (!base) return;
  if (base->period < 1) {
    // Without a type-2 passport the base keeps its own.
    if (shared.empty()) return;
    int32_t longest = shared.front()->period;
    for (const auto& p : shared) longest = std::max(longest, p->period);
    base->period = longest;
  } else {
    for (const auto& p : shared) p->period = base->period;
  }
}

std::shared_ptr<ShopPassportStoreViewModel> ShopPassportStoreViewModel::Build() {
  auto model = std::make_shared<ShopPassportStoreViewModel>();
  auto players = PlayerDataManager::PlayerDataSet();
  if (players) {
    if (auto row = players->GetItem(kCrystal)) model->crystal = row->num;
    if (auto row = players->GetItem(kGold)) model->gold = row->num;
  }
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  auto onSale = master->GetPassportShopList(TimeData::CreateTimeDataFromNow());
  // Empty entries have to go before the sort, because its comparison dereferences both sides.
  onSale.erase(std::remove(onSale.begin(), onSale.end(), nullptr), onSale.end());
  std::stable_sort(onSale.begin(), onSale.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
  for (const auto& shop : onSale) model->passports.push_back(PassportModel::Build(shop));
  SharePeriods(model->passports);
  return model;
}

std::shared_ptr<PassportModel> ShopPassportStoreViewModel::Find(int32_t passportId) const {
  for (const auto& p : passports)
    if (p && p->id == passportId) return p;
  return nullptr;
}

}  // namespace Vantor
