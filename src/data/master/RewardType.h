#pragma once

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

// The kind of a reward or of one piece of content; for ITEM to AVATAR the reward id names a row of the item,
// card, icon, sleeve, special, title or avatar table.
enum class RewardType : int32_t {
  ITEM = 1,
  CARD = 2,
  ICON = 3,
  SLEEVE = 4,
  SPECIAL = 5,
  TITLE = 6,
  AVATAR = 7,
  ITEM_SET = 8,
};
KORVET_ENUM_NAMES(RewardType, {RewardType::ITEM, "ITEM"}, {RewardType::CARD, "CARD"}, {RewardType::ICON, "ICON"},
                  {RewardType::SLEEVE, "SLEEVE"}, {RewardType::SPECIAL, "SPECIAL"}, {RewardType::TITLE, "TITLE"},
                  {RewardType::AVATAR, "AVATAR"}, {RewardType::ITEM_SET, "ITEM_SET"})

}  // namespace Vantor
