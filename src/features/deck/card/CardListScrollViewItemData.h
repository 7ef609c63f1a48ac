#pragma once
// One entry of a card list: a card with its count, or a rarity header counting its group; and the comparer
// that tells entries of the same card.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "assets/PathUtility.h"
#include "core/app/ConstDefines.h"
#include "data/master/MCard.h"

namespace Vantor {

struct CardListScrollViewItemData {
  bool isNew = false;    // the new mark shows once the cell has turned in
  bool hasCard = false;  // a got-mark is laid over the face
  int32_t num = 0;       // a card's copies; a header's count
  CardListScrollViewItemDataType type = CardListScrollViewItemDataType::Card;
  std::shared_ptr<MasterData::MCard> card;  // none for a header
  int32_t sleeveId = 0;                     // 0 is sleeve 1
  ConstDefines::CardDisplayType cardListDisplayType = ConstDefines::CardDisplayType::Type_04;
  ConstDefines::CardDisplayType cardDetailDisplayType = ConstDefines::CardDisplayType::Type_03;
};

// Entries are the same when they show the same master card object.
struct CardListScrollViewItemDataComparer {
  bool Equals(const CardListScrollViewItemData& a, const CardListScrollViewItemData& b) const { return a.card == b.card; }
  size_t GetHashCode(const CardListScrollViewItemData& a) const { return std::hash<MasterData::MCard*>()(a.card.get()); }
  bool operator()(const CardListScrollViewItemData& a, const CardListScrollViewItemData& b) const { return Equals(a, b); }
  size_t operator()(const CardListScrollViewItemData& a) const { return GetHashCode(a); }
};

}  // namespace Vantor
