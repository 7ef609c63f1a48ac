#pragma once

#include <cstdint>
#include <vector>

#include "data/master/ICard.h"

namespace Vantor {

// Operations shared by every kind of card.
class ICardExtension {
 public:
  // The non-zero skill ids of slots 1 to 10, in slot order.
  static std::vector<int32_t> GetSkills(const ICard& card);
  static bool IsMinion(const ICard& card) { return card.GetCardType() == CardType::MINION; }
  static bool IsRelic(const ICard& card) { return card.GetCardType() == CardType::RELIC; }
};

}  // namespace Vantor
