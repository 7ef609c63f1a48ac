/*
 * Picks a slot prefab path by tab kind: Gacha (2) takes SlotB and GachaGold (3) takes SlotA.
 */
#include "data/master/ShopEnums.h"

namespace MasterData {

std::string SupplyShopTypeExtension::GetAssetPath(SupplyShopType type) {
  switch (type) {
    case SupplyShopType::Gacha:
      return "ShopSlot/Prefabs/SlotB";
    case SupplyShopType::GachaGold:
      return "ShopSlot/Prefabs/SlotA";
    default:
      return "ShopSlot/Prefabs/Slot";
  }
}

}  // namespace MasterData
