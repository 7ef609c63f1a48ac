#pragma once
// Purchases still allowed for a product with a purchase limit, from the player's purchase record. Every
// answer is at least 0. Days, weeks and months turn at midnight of the server zone.

#include <cstdint>
#include <memory>

#include "data/master/GachaRecords.h"
#include "data/master/PurchaseRecords.h"
#include "data/master/ShopEnums.h"
#include "data/player/ShopRecords.h"

namespace Vantor {

class ShopUtility {
 public:
  // None: 0; NONE: 1; else the rule over the crystal product's record.
  static int32_t GetLimitAmount(const std::shared_ptr<MasterData::MPurchase>& purchase);
  // None: 0; NONE: 10; else the rule over the gacha's record.
  static int32_t GetLimitAmount(const std::shared_ptr<MasterData::MGacha>& gacha);
  // None: 0; NONE: 10; else the rule over the option's record, in draws for a fixed pack (a spin number
  // of 0 gives 0).
  static int32_t GetLimitAmount(const std::shared_ptr<MasterData::MGachaConsumption>& consumption);
  // The rule at the server clock's now. START_NDAYS: the product may be bought once while fewer than
  // `limitAmount` whole days (86400 s) have passed since the account was made, and never after.
  static int32_t GetLimitAmount(const std::shared_ptr<PlayerData::TLimitedItem>& record, MasterData::LimitType limitType,
                                int32_t limitAmount);
  // The same at `now` (Unix seconds), with the account made at `createdAtUnix` (0: unknown).
  static int32_t GetLimitAmount(const PlayerData::TLimitedItem* record, MasterData::LimitType limitType,
                                int32_t limitAmount, int64_t now, int64_t createdAtUnix);
};

}  // namespace Vantor
