/*
 * Builds the model with its carousel entry, finds the player's row in the shown kind and empties
 * the results when the kind changes.
 */
#include "features/home/ranking/RankingViewModel.h"

#include "features/home/ranking/RankingListViews.h"

namespace Vantor {

std::shared_ptr<RankingViewModel> RankingViewModel::Build(RankingType rankingType, RankingPeriodType periodType) {
  auto model = std::make_shared<RankingViewModel>();
  model->rankingType = rankingType;
  model->periodType = periodType;
  // The carousel offers the rank point banner only; the other kinds come through the kind toggles.
  model->menuDatas = {RankingMenuScrollItemData(RankingType::RankPoint)};
  return model;
}

namespace {

template <class Rows>
int32_t RankingIndexOf(const Rows& rows, int64_t playerId) {
  // Rows without player info are passed over but still counted, so the result is a position the
  // list can scroll to.
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].playerInfo && rows[i].playerInfo->player_id == playerId) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

int32_t RankingViewModel::GetMyRankingIndex() const {
  // The id is read on each call rather than stored in the model.
  const int64_t me = RankingLocalPlayerId();
  switch (rankingType) {
    case RankingType::RankPoint: return RankingIndexOf(rankPointDatas, me);
    case RankingType::PlayerPoint: return RankingIndexOf(playerPointDatas, me);
    case RankingType::DeckShareNum: return RankingIndexOf(deckShareNumDatas, me);
    default: return -1;
  }
}

// Kind, period, carousel entries and the two flags stay as they are; RunKind sets those itself.
void RankingViewModel::ClearResults() {
  rankPointDatas.clear();
  playerPointDatas.clear();
  cardUseRateDatas.clear();
  deckShareNumDatas.clear();
  orgWinRateData = {};
}

}  // namespace Vantor
