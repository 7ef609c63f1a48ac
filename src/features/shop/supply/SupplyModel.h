#pragma once
// The supply store's tabs as every supply screen shows them: product tabs (fixed bundles with their ways of
// paying and contents) and supply gacha tabs (a pool of rewards and the price of one spin), the store's view
// model, and the purchase check that both buying screens run before their confirmation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/TimeData.h"
#include "data/master/ShopEnums.h"
#include "data/master/SupplyRecords.h"
#include "features/shop/ItemPayment.h"

namespace Vantor {

class CacheManager;
class UIPresenterBase;

// A carousel entry: a supply tab by its id and its master row.
class IExpansionSupply {
 public:
  virtual ~IExpansionSupply() = default;

  int32_t id = 0;
  std::shared_ptr<MasterData::MSupplyExpansion> msupplyExpansion;
};

struct IExpansionSupplyExtension {
  // The record's kind as it stands (4 and up included), Default for 0 or no record.
  static MasterData::SupplyShopType GetShopType(const IExpansionSupply& expansion);
};

class SupplyModel {
 public:
  struct Consumption {
    int32_t id = 0;      // the MSupplyConsumption row id
    int32_t itemId = 0;  // the item paid with
    int32_t num = 0;     // the price; 0 is free
  };

  // Bought from the player data; ways of paying and contents in master order.
  static std::shared_ptr<SupplyModel> Build(std::shared_ptr<MasterData::MSupply> record);

  // The way of paying of that row id, or none.
  const Consumption* FindConsumption(int32_t consumptionId) const;

  std::shared_ptr<MasterData::MSupply> msupply;
  int32_t id = 0;
  bool isPurchased = false;
  // Keyed by row id (unique in the master data), in master order: the list shows them in this order.
  std::vector<Consumption> consumptionDict;
  std::vector<std::shared_ptr<MasterData::MSupplyReward>> rewardList;
};

class SupplyGachaModel {
 public:
  // Owned as the player data says now; a reward kind the player data cannot tell counts as not owned.
  static std::shared_ptr<SupplyGachaModel> Build(std::shared_ptr<MasterData::MSupplyGachaReward> reward);
  static std::shared_ptr<SupplyGachaModel> Build(std::shared_ptr<MasterData::MSupplyGachaReward> reward, bool hasItem);

  int32_t id = 0;
  bool hasItem = false;
  std::shared_ptr<MasterData::MSupplyGachaReward> reward;
};

class ExpansionSupply : public IExpansionSupply {
 public:
  static std::shared_ptr<ExpansionSupply> Build(std::shared_ptr<MasterData::MSupplyExpansion> record);
  // The product of that id, or none.
  std::shared_ptr<SupplyModel> Find(int32_t supplyId) const;

  // By sort, equal sorts in master order.
  std::vector<std::shared_ptr<SupplyModel>> supplys;
};

class ExpansionSupplyGacha : public IExpansionSupply {
 public:
  static std::shared_ptr<ExpansionSupplyGacha> Build(std::shared_ptr<MasterData::MSupplyExpansion> record);
  // The pool entry of that id, or none.
  std::shared_ptr<MasterData::MSupplyGachaReward> FindReward(int32_t rewardId) const;
  int32_t OwnedCount() const;

  std::vector<std::shared_ptr<MasterData::MSupplyGachaConsumption>> consumptionList;
  std::vector<std::shared_ptr<SupplyGachaModel>> supplies;  // the pool, in master order
};

class ShopSupplyStoreViewModel {
 public:
  static constexpr int32_t kCrystal = 1001;
  static constexpr int32_t kGold = 2001;
  static constexpr int32_t kMaterial = 3001;

  // The tabs open now by sort. A home banner left in `cache` is taken and, when its hint is above 0, wins;
  // a selection that names no listed tab falls back to the first one.
  static std::shared_ptr<ShopSupplyStoreViewModel> Build(int32_t expansionId, CacheManager* cache);

  // The tab of that id, or none.
  std::shared_ptr<IExpansionSupply> Find(int32_t expansionId) const;
  // Its position in `expansions`, -1 when not listed.
  int32_t IndexOf(int32_t expansionId) const;

  int32_t selectExpansion = 0;
  int32_t gold = 0;
  int32_t crystal = 0;
  int32_t soul = 0;
  std::vector<std::shared_ptr<IExpansionSupply>> expansions;
};

// The check before a supply or spin confirmation: end of sale, then the holding of the paying item, then the
// crystal shortage (no toast) or a CommonImpossible toast naming the item, run as a sub-state of `owner`.
struct SupplyPurchaseCheck {
  using Outcome = ItemPaymentCheck::Outcome;

  // No tab: refused without a toast.
  static Outcome Run(UIPresenterBase& owner, const IExpansionSupply* expansion, const SupplyModel::Consumption& consumption,
                     int64_t now);

  // The check now, as a buying screen's ValidatePurchase: on refusal `fallback` is `crystalLack` or `wait`.
  template <class State>
  static bool Validate(UIPresenterBase& owner, const IExpansionSupply* expansion,
                       const SupplyModel::Consumption& consumption, State& fallback, State wait, State crystalLack) {
    const Outcome outcome = Run(owner, expansion, consumption, TimeData::NowTimestamp());
    fallback = outcome == Outcome::CrystalLack ? crystalLack : wait;
    return outcome == Outcome::Pass;
  }
};

}  // namespace Vantor
