/*
 * Works out how many more times the player may buy an item. The overloads for master data answer
 * unlimited items themselves and fetch the player's TLimitedItem for the rest; the next overload
 * adds the current time and the player's creation time. The last one holds the rules and works
 * only on its arguments.
 */
#include "features/shop/ShopUtility.h"

#include <algorithm>

#include "core/app/_TimeData.h"
#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/StockType.h"

namespace Vantor {

namespace {

using MasterData::LimitType;

std::shared_ptr<PlayerData::TLimitedItem> LimitedItemOf(StockType type, int32_t id) {
  auto players = PlayerDataManager::PlayerDataSet();
  return players ? players->GetLimitedItem(static_cast<int32_t>(type), id) : nullptr;
}

}  // namespace

int32_t ShopUtility::GetLimitAmount(const std::shared_ptr<MasterData::MPurchase>& purchase) {
  if (!purchase) return 0;
  // Unlimited items are answered here, since the common rules below give 0 for NONE.
  if (purchase->GetLimitType() == LimitType::NONE) return 1;
  return GetLimitAmount(LimitedItemOf(StockType::PURCHASE, purchase->crystal_id), purchase->GetLimitType(),
                        purchase->limit_amount);
}

int32_t ShopUtility::GetLimitAmount(const std::shared_ptr<MasterData::MGacha>& gacha) {
  if (!gacha) return 0;
  if (gacha->GetLimitType() == LimitType::NONE) return 10;
  return GetLimitAmount(LimitedItemOf(StockType::GACHA, gacha->id), gacha->GetLimitType(), gacha->limit_amount);
}

int32_t ShopUtility::GetLimitAmount(const std::shared_ptr<MasterData::MGachaConsumption>& consumption) {
  if (!consumption) return 0;
  if (consumption->GetLimitType() == LimitType::NONE) return 10;
  const int32_t amount = GetLimitAmount(LimitedItemOf(StockType::GACHA_CONSUMPTION, consumption->id),
                                        consumption->GetLimitType(), consumption->limit_amount);
  // Example: 25 cards left with 10 per draw give 25 / 10 = 2 draws, the remainder being dropped. A
  // draw size of 0 gives 0 instead of a division by zero.
  if (!consumption->is_fix_pack) return amount;
  // A limit of cards turned into a limit of draws.
  return consumption->fix_pack_spin_num == 0 ? 0 : std::max(0, amount / consumption->fix_pack_spin_num);
}

int32_t ShopUtility::GetLimitAmount(const std::shared_ptr<PlayerData::TLimitedItem>& record, LimitType limitType,
                                    int32_t limitAmount) {
  int64_t created = 0;
  if (auto players = PlayerDataManager::PlayerDataSet())
    if (auto player = players->GetPlayer()) created = player->created_at_unix;
  return GetLimitAmount(record.get(), limitType, limitAmount, TimeData::NowTimestamp(), created);
}

int32_t ShopUtility::GetLimitAmount(const PlayerData::TLimitedItem* record, LimitType limitType, int32_t limitAmount,
                                    int64_t now, int64_t createdAtUnix) {
  if (!record) return 0;
  using Utility::_TimeData;
  // Widened to 64 bits so the subtraction cannot overflow.
  const int64_t left = static_cast<int64_t>(limitAmount) - record->amount;
  int64_t result = 0;
  switch (limitType) {
    case LimitType::NONE: result = 0; break;
    case LimitType::AMOUNT: result = left; break;
    case LimitType::DAILY:
    case LimitType::WEEKLY:
    case LimitType::MONTHLY: {
      const TimeData bought = TimeData::CreateTimeData(record->last_bought_at_unix);
      const TimeData at = TimeData::CreateTimeData(now);
      const bool same = limitType == LimitType::DAILY    ? _TimeData::IsSameDay(bought, at)
                        : limitType == LimitType::WEEKLY ? _TimeData::IsSameWeek(at, bought)
                                                         : _TimeData::IsSameMonth(bought, at);
      // The recorded amount counts only within the period of the last purchase. With a limit of 3
      // and 2 bought, 1 is left the same day under DAILY, and 3 the next day.
      result = same ? left : limitAmount;
      break;
    }
    case LimitType::START_NDAYS: {
      // Unknown creation: no window.
      if (createdAtUnix <= 0) break;
      // Here limitAmount is a number of days, and one purchase is allowed in that window. With a
      // limit of 3, 216000 seconds after creation is day 2 and still open; 259200 seconds is day 3
      // and closed.
      const int64_t days = std::max<int64_t>(0, now - createdAtUnix) / 86400;
      result = days < limitAmount ? 1 - static_cast<int64_t>(record->amount) : 0;
      break;
    }
    default:
      Debug::Assert(false, "unknown limit type");
      result = 0;
      break;
  }
  // More bought than allowed, such as 5 of 3, gives -2 and is returned as 0.
  return static_cast<int32_t>(std::clamp<int64_t>(result, 0, INT32_MAX));
}

}  // namespace Vantor
