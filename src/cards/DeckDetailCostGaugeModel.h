#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "cards/DeckCostData.h"
#include "data/master/ICard.h"

namespace Vantor {

// A deck's cost curve: cost bucket (1 to 7, the two ends open) to number of cards, over the whole deck and
// over the main faction's cards.
struct DeckDetailCostGaugeModel {
  static constexpr int32_t minDispCountCost = 1;
  static constexpr int32_t maxDispCountCost = 7;

  std::map<int32_t, int32_t> allCostGraf;
  std::map<int32_t, int32_t> mainCostGraf;

  static DeckDetailCostGaugeModel Empty() { return {}; }
  // Counts the cards by GetCost() into the seven buckets, every bucket present; the main curve counts the
  // cards of faction `org` and NEUTRAL, and stays empty when `org` is NONE.
  static DeckDetailCostGaugeModel Build(const std::vector<const ICard*>& cardList, int32_t org);
  static DeckDetailCostGaugeModel Build(const DeckDetailCostGaugeModel& src) { return src; }
  // From the battle server's cost curves; an absent record or set list leaves its map empty, and costs 2
  // to 6 no set names stay absent.
  static DeckDetailCostGaugeModel Build(const std::optional<DeckCostData>& all,
                                        const std::optional<DeckCostData>& mainOnly);
};

}  // namespace Vantor
