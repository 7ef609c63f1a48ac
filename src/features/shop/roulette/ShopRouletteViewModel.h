#pragma once
// The wheel of one spin: the prizes of the gacha's roulette and the one the server drew.

#include <cstdint>
#include <memory>

#include "data/master/GachaRecords.h"
#include "data/master/MasterDataFwd.h"

namespace Vantor {

class ShopRouletteViewModel {
 public:
  // `item` stays none when the drawn id is not among the wheel's prizes.
  static std::shared_ptr<ShopRouletteViewModel> Build(int32_t gachaId, int32_t itemId);

  MasterData::SharedRows<MasterData::MRouletteItem> items;
  std::shared_ptr<MasterData::MRouletteItem> item;
};

}  // namespace Vantor
