#pragma once

#include <string>

namespace Vantor {

struct RewardUtility {
  // The localised label of a reward kind: CARD to AVATAR have one ("Common_ItemCard" ...); any other kind,
  // ITEM and ITEM_SET among them, is the empty text without a lookup.
  static std::string GetTypeName(int rewardType);
};

}  // namespace Vantor
