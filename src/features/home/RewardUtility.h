#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sequence/SequenceType.h"

namespace Vantor {

class CommonRewardViewItemModel;

struct RewardUtility {
  // The localised label of a reward kind: CARD to AVATAR have one ("Common_ItemCard" ...); any other kind,
  // ITEM and ITEM_SET among them, is the empty text without a lookup.
  static std::string GetTypeName(int rewardType);

  // "【<kind>】" for CARD, ICON, SLEEVE, TITLE and AVATAR, then the text `nameKey` with the reward's name and
  // amount.
  static std::string GetItemName(const CommonRewardViewItemModel& reward, std::string_view nameKey);
  // The screen where the reward is used; Home without a reward.
  static SequenceType GetRewardSequence(const CommonRewardViewItemModel* reward);
  // A card reward whose amount on top of the owned copies passes MAX_CARD_POSSESSED (reaching it is allowed).
  static bool IsLimitOverWhenReceived(const CommonRewardViewItemModel* reward);
  // The amounts summed into ten kinds (items 1001, 2001, 3001, then cards, icons, sleeves, specials, titles,
  // avatars, then the rest), one "Gift_ItemName" line per kind above 0 in that order, joined by "\n".
  static std::string GetReceiveItemsText(const std::vector<std::shared_ptr<CommonRewardViewItemModel>>& rewards);
};

}  // namespace Vantor
