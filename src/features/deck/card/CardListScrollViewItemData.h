#pragma once
// One row of a card list: a card with its count, or a rarity heading counting its group.

#include <cstdint>
#include <memory>

#include "assets/PathUtility.h"
#include "data/master/MCard.h"

namespace Vantor {

struct CardListScrollViewItemData {
  CardListScrollViewItemDataType type = CardListScrollViewItemDataType::Card;
  bool isNew = false;
  std::shared_ptr<MasterData::MCard> card;
  int32_t sleeveId = 0;
  int32_t num = 0;  // copies, or for a heading the cards of its group
};

}  // namespace Vantor
