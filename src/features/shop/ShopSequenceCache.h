#pragma once
// The shop menu's tab, handed to the next shop sequence through the cross-screen cache.

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

class VM;

// Left: the special goods (supply); Center: the card-goods sub-menu; Right: the crystal store.
enum class ShopType : int32_t { None = 0, Left = 1, Center = 2, Right = 3 };
KORVET_ENUM_NAMES(ShopType, {ShopType::None, "None"}, {ShopType::Left, "Left"}, {ShopType::Center, "Center"},
                  {ShopType::Right, "Right"})

// Stored under CacheKey::SequenceChange; the shop sequence takes it out once when it is made.
class ShopSequenceCache {
 public:
  ShopType shopType = ShopType::None;

  // Stores a record with the tab (replacing any there), then asks for the change to the shop with the
  // shop's own screen effect, not forced. The order matters: the shop sequence reads the record when it
  // is made. Nothing without a VM; no record without its cache.
  static void ChangeToShop(VM* vm, ShopType shopType);
  // The change to a store's sequence with that sequence's own screen effect, not forced.
  static void ChangeToStore(VM* vm, SequenceType type);
};

}  // namespace Vantor
