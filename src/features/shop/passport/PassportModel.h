#pragma once
// The passports on sale as the store shows them. A passport's period is the player's; a bought base passport
// (type 1) shows every type-2 passport bought with its period, and a bought type-2 passport shows the base
// bought with the longest type-2 period. Type-2 passports do not share periods among themselves.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/master/PassportRecords.h"

namespace Vantor {

struct PassportPaymentData {
  int32_t passportId = 0;
  int32_t consumptionId = 0;
};

class PassportModel {
 public:
  static constexpr int32_t kBaseType = 1;
  static constexpr int32_t kSharedType = 2;

  struct Consumption {
    int32_t id = 0;
    int32_t itemId = 0;  // the item paid with
    int32_t num = 0;     // the price
  };

  // Period from the player data (0 without a row); options and rewards in master order.
  static std::shared_ptr<PassportModel> Build(const std::shared_ptr<MasterData::MPassportShop>& shop);

  bool isPurchased() const { return period > 0; }
  // The option of that id; none when the passport has no such option.
  const Consumption* FindConsumption(int32_t consumptionId) const;
  // The first option in master order, which the store sells; none when there is none.
  const Consumption* FirstConsumption() const { return consumptionDict.empty() ? nullptr : &consumptionDict.front(); }

  std::shared_ptr<MasterData::MPassportShop> mpassportShop;
  int32_t id = 0;
  int32_t period = 0;
  // Keyed by option id (ids are unique in the master data), in master order.
  std::vector<Consumption> consumptionDict;
  std::vector<std::shared_ptr<MasterData::MPassportReward>> rewardList;
};

class ShopPassportStoreViewModel {
 public:
  static constexpr int32_t kCrystal = 1001;
  static constexpr int32_t kGold = 2001;

  // The passports on sale now (both ends inclusive, 0 no exception) by sort, equal sorts in master order,
  // with the base's period shared across types.
  static std::shared_ptr<ShopPassportStoreViewModel> Build();
  // The period sharing over models in store order.
  static void SharePeriods(const std::vector<std::shared_ptr<PassportModel>>& passports);

  // The passport of that id, or none.
  std::shared_ptr<PassportModel> Find(int32_t passportId) const;

  int32_t crystal = 0;
  int32_t gold = 0;
  std::vector<std::shared_ptr<PassportModel>> passports;
};

}  // namespace Vantor
