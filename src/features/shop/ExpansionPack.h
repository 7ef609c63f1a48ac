#pragma once
// One card pack on sale: its master gacha, the legend counter and one payment option per paying item (the
// first by consumption_sort that can still be bought).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/master/GachaRecords.h"

namespace Vantor {

class ExpansionPack {
 public:
  // One way of paying for the pack.
  struct Consumption {
    int32_t id = 0;           // MGachaConsumption.id
    int32_t itemId = 0;       // the item paid with (1001: the crystal)
    int32_t num = 0;          // the item count one purchase costs
    int32_t haveAmount = 0;   // the player's count of the item when built
    int32_t limitType = 0;    // a LimitType
    int32_t limitAmount = 0;  // purchases left
    int32_t packSpinNum = 1;  // packs per purchase
    std::string assetPath;    // the buy button's layout part
    int32_t sort = 0;

    // "Id:{0} ItemId:{1} Num:{2} LimitType:{3}".
    std::string ToString() const;
  };

  // Null for a missing gacha, and for one that offers nothing the player can use (unless it is listed
  // whatever happens: invalid_display).
  static std::shared_ptr<ExpansionPack> Build(const std::shared_ptr<MasterData::MGacha>& mgacha);
  // The gacha looked up in the master data first.
  static std::shared_ptr<ExpansionPack> Build(int32_t expansionId);

  // The option of that id, or null.
  const Consumption* Find(int32_t consumptionId) const;
  // The options by ascending sort, equal keys in insertion order.
  std::vector<const Consumption*> BySort() const;

  std::shared_ptr<MasterData::MGacha> mgacha;
  int32_t id = 0;
  bool useLegendCounter = false;
  int32_t legendCount = 0;
  // By option id, in insertion order.
  std::vector<std::pair<int32_t, Consumption>> consumptionDict;
};

}  // namespace Vantor
