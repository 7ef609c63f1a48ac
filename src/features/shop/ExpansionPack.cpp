/*
 * Builds the sale data of a pack from its master gacha and the player's records. Build groups the
 * payment rows by paying item, takes from each group the first row with purchases left, then
 * decides whether the pack is offered. Held counts and limits are copied at that moment, so a
 * later purchase shows only in a newly built pack. Find and BySort return pointers into
 * consumptionDict, valid only while the pack lives and that list is unchanged.
 */
#include "features/shop/ExpansionPack.h"

#include <algorithm>

#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopUtility.h"

namespace Vantor {

namespace {

constexpr int32_t kCrystalItemId = 1001;

int32_t HeldCount(const std::shared_ptr<PlayerData::PlayerDataSet>& players, int32_t itemId) {
  if (!players) return 0;
  auto item = players->GetItem(itemId);
  return item ? item->num : 0;
}

}  // namespace

std::string ExpansionPack::Consumption::ToString() const {
  return Korvet::Format("Id:{0} ItemId:{1} Num:{2} LimitType:{3}", id, itemId, num, limitType);
}

std::shared_ptr<ExpansionPack> ExpansionPack::Build(int32_t expansionId) {
  auto master = MasterDataManager::MasterDataSet();
  return Build(master ? master->GetGacha(expansionId) : nullptr);
}

std::shared_ptr<ExpansionPack> ExpansionPack::Build(const std::shared_ptr<MasterData::MGacha>& mgacha) {
  if (!mgacha) return nullptr;
  auto pack = std::make_shared<ExpansionPack>();
  pack->mgacha = mgacha;
  pack->id = mgacha->id;
  pack->useLegendCounter = mgacha->stock_count != 0;
  auto players = PlayerDataManager::PlayerDataSet();
  const auto played = players ? players->GetGacha(mgacha->id) : nullptr;
  // A master stock of 10 with 3 on the player's record gives 7; without a record it stays 10.
  pack->legendCount = mgacha->stock_count - (played ? played->stock_count : 0);

  auto master = MasterDataManager::MasterDataSet();
  std::vector<std::shared_ptr<MasterData::MGachaConsumption>> rows;
  if (master)
    for (const auto& row : master->GetGachaConsumptionList(mgacha->id))
      if (row) rows.push_back(row);
  // Groups by paying item, in the order of their first row.
  std::vector<int32_t> items;
  for (const auto& row : rows)
    if (std::find(items.begin(), items.end(), row->consumption_id) == items.end()) items.push_back(row->consumption_id);
  for (int32_t itemId : items) {
    std::vector<std::shared_ptr<MasterData::MGachaConsumption>> group;
    for (const auto& row : rows)
      if (row->consumption_id == itemId) group.push_back(row);
    // Stable, so rows with equal consumption_sort keep the master list's order and the earlier one
    // is tried first.
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return a->consumption_sort < b->consumption_sort; });
    for (const auto& row : group) {
      const int32_t left = ShopUtility::GetLimitAmount(row);
      // A used-up row makes way for the next of its group; a group with nothing left adds no
      // option.
      if (left <= 0) continue;
      Consumption option;
      option.id = row->id;
      option.itemId = row->consumption_id;
      option.num = row->consumption_num;
      option.haveAmount = HeldCount(players, row->consumption_id);
      option.limitType = row->limit_type;
      // A fixed pack is offered as one purchase of fix_pack_spin_num packs: with 30 left and a
      // spin number of 10 the option reads limit 1 and 10 packs, while an ordinary row reads 30
      // and 1.
      option.limitAmount = row->is_fix_pack ? 1 : left;
      option.packSpinNum = row->is_fix_pack ? row->fix_pack_spin_num : 1;
      option.assetPath = row->asset_path.value_or("");
      option.sort = row->sort;
      pack->consumptionDict.emplace_back(option.id, std::move(option));
      break;
    }
  }
  if (mgacha->invalid_display) return pack;
  // The crystal keeps a pack listed even when the player holds too few. Another item must cover
  // one purchase: 2 tickets against a price of 3 do not count.
  for (const auto& [id, option] : pack->consumptionDict)
    if (option.limitAmount >= 1 && (option.itemId == kCrystalItemId || option.haveAmount >= option.num)) return pack;
  return nullptr;
}

const ExpansionPack::Consumption* ExpansionPack::Find(int32_t consumptionId) const {
  for (const auto& [id, option] : consumptionDict)
    if (id == consumptionId) return &option;
  return nullptr;
}

std::vector<const ExpansionPack::Consumption*> ExpansionPack::BySort() const {
  std::vector<const Consumption*> out;
  for (const auto& entry : consumptionDict) out.push_back(&entry.second);
  std::stable_sort(out.begin(), out.end(), [](const Consumption* a, const Consumption* b) { return a->sort < b->sort; });
  return out;
}

}  // namespace Vantor
