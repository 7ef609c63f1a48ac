/*
 * Builds cost curves in two ways: by counting card objects one at a time, or by taking over the
 * counts already made in DeckCostData records. Either way starts from an empty model and folds
 * costs outside 1 to 7 into the end buckets.
 */
#include "cards/DeckDetailCostGaugeModel.h"

#include <algorithm>

namespace Vantor {

namespace {

// Both end buckets are written even when no set falls into them, so a present but empty list gives
// 0 for 1 and for 7. Sets of cost 0 with 2 cards and cost 1 with 3 cards add up to 5 in bucket 1.
void FillCostGraf(const std::optional<DeckCostData>& data, std::map<int32_t, int32_t>& graf) {
  if (!data || !data->m_SetList) return;
  const int32_t lo = DeckDetailCostGaugeModel::minDispCountCost;
  const int32_t hi = DeckDetailCostGaugeModel::maxDispCountCost;
  int32_t low = 0;
  int32_t high = 0;
  for (const auto& set : *data->m_SetList) {
    if (!set) continue;
    if (set->m_Cost <= lo) low += set->m_Num;
    if (set->m_Cost >= hi) high += set->m_Num;
  }
  graf[lo] = low;
  graf[hi] = high;
  // A later set of the same cost replaces an earlier one.
  for (const auto& set : *data->m_SetList) {
    if (set && set->m_Cost > lo && set->m_Cost < hi) graf[set->m_Cost] = set->m_Num;
  }
}

int32_t CostBucket(int32_t cost) {
  return std::clamp(cost, DeckDetailCostGaugeModel::minDispCountCost, DeckDetailCostGaugeModel::maxDispCountCost);
}

}  // namespace

DeckDetailCostGaugeModel DeckDetailCostGaugeModel::Build(const std::vector<const ICard*>& cardList, int32_t org) {
  DeckDetailCostGaugeModel model = Empty();
  const bool withMain = org != static_cast<int32_t>(Org::NONE);
  for (int32_t cost = minDispCountCost; cost <= maxDispCountCost; ++cost) {
    model.allCostGraf[cost] = 0;
    if (withMain) model.mainCostGraf[cost] = 0;
  }
  for (const ICard* card : cardList) {
    if (!card) continue;
    // Cost 0 lands in bucket 1 and cost 9 in bucket 7.
    const int32_t bucket = CostBucket(card->GetCost());
    ++model.allCostGraf[bucket];
    if (withMain && (card->GetOrg() == org || card->GetOrg() == static_cast<int32_t>(Org::NEUTRAL)))
      ++model.mainCostGraf[bucket];
  }
  return model;
}

DeckDetailCostGaugeModel DeckDetailCostGaugeModel::Build(const std::optional<DeckCostData>& all,
                                                         const std::optional<DeckCostData>& mainOnly) {
  DeckDetailCostGaugeModel model = Empty();
  FillCostGraf(all, model.allCostGraf);
  FillCostGraf(mainOnly, model.mainCostGraf);
  return model;
}

}  // namespace Vantor
