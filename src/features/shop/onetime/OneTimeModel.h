#pragma once
// The one-time offers as the screens show them. An offer's time starts for each player when the server opens
// it; it ends after its own `valid_time` minutes (1 or more; less is no such limit) or at the master end,
// whichever comes first.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/master/DeckBuildRecords.h"
#include "data/master/OneTimeShopRecords.h"
#include "data/player/ShopRecords.h"

namespace Vantor {

class OneTimeModel {
 public:
  struct Consumption {
    int32_t id = 0;
    int32_t itemId = 0;  // the item paid with
    int32_t num = 0;     // the price; 0 is free
  };

  // `row` none: the player has no row for it (its time has not started).
  static std::shared_ptr<OneTimeModel> Build(const std::shared_ptr<MasterData::MOneTimeShop>& master,
                                             const std::shared_ptr<PlayerData::TOneTimeShop>& row);

  // The end of the offer for this player; 0 with neither limit.
  int64_t end_at_unix() const;
  bool isTimeLimit() const;
  // The personal limit counts only from 1 minute on, as the master record defines it.
  bool HasPersonalLimit() const { return moneTimeShop && moneTimeShop->valid_time >= 1; }

  const Consumption* FindConsumption(int32_t consumptionId) const;
  const Consumption* FirstConsumption() const { return consumptionDict.empty() ? nullptr : &consumptionDict.front(); }

  std::shared_ptr<MasterData::MOneTimeShop> moneTimeShop;
  int32_t id = 0;
  int64_t start_at_unix = 0;
  std::vector<Consumption> consumptionDict;
  std::vector<std::shared_ptr<MasterData::MOneTimeReward>> rewardList;
  // The pre-built deck that the offer's item buys, or none.
  std::shared_ptr<MasterData::MDeckBuild> mDeckBuild;
};

class ShopOneTimeStoreViewModel {
 public:
  // The player's offers open now, unbought, started and within their own time, by sort (equal sorts in
  // player-data order).
  static std::shared_ptr<ShopOneTimeStoreViewModel> Build();
  std::shared_ptr<OneTimeModel> Find(int32_t oneTimeId) const;

  std::vector<std::shared_ptr<OneTimeModel>> oneTimes;
};

// The time left until `end` by the server clock: days, hours, minutes or seconds, never below 0 seconds.
std::string GetOneTimeLimitText(int64_t end);

}  // namespace Vantor
