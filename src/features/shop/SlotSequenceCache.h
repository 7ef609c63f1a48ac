#pragma once
// The draw handed from a supply gacha spin to the slot machine sequence (CacheKey::Slot): the tab spun, the
// drawn pool entry, the item reel's entries, whether the draw was a duplicate and what replaced it. The slot
// sequence reads it and leaves it; the next spin replaces it.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/shop/ShopSupplySpin.h"
#include "data/master/SupplyRecords.h"

namespace Vantor {

class ExpansionSupplyGacha;

struct SlotSequenceCache {
  std::shared_ptr<ExpansionSupplyGacha> expansion;
  int32_t rewardId = 0;
  std::vector<std::shared_ptr<MasterData::MSupplyGachaReward>> slotItems;
  bool hasItem = false;
  std::vector<std::shared_ptr<ShopSupplySpin::RewardItem>> compensationItems;
};

}  // namespace Vantor
