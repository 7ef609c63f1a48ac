#pragma once
// One card pack on sale. Only its payment option record stands here so far; the pack store builds the
// pack itself.

#include <cstdint>
#include <string>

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
  };
};

}  // namespace Vantor
