#pragma once
// What the rankings screen shows: the kind and period, the carousel entries, the rows of every kind (only the
// shown kind's are filled), the faction win rates, and whether the no-item text may show.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/app/CardEnums.h"
#include "core/app/RankingTypes.h"
#include "data/player/AccountRecords.h"
#include "features/home/RankingMenuScrollView.h"
#include "platform/rx/Observable.h"

namespace Vantor {

struct RankingRankPointScrollCellData {
  int32_t ranking = 0;
  int64_t rankPoint = 0;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;
  rx::Observable<rx::Unit> onEndAutoScroll;
};

struct RankingPlayerPointScrollCellData {
  int32_t ranking = 0;
  int64_t playerPoint = 0;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;
  rx::Observable<rx::Unit> onEndAutoScroll;
};

struct RankingDeckShareNumScrollCellData {
  int32_t ranking = 0;
  int64_t deckShareNum = 0;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;
  rx::Observable<rx::Unit> onEndAutoScroll;
};

struct RankingCardUseRateScrollCellData {
  int32_t ranking = 0;
  double useRate = 0;
  int32_t cardId = 0;
};

// Faction win rates in percent, in the reply's order.
struct RankingOrgWinRateViewModel {
  std::vector<std::pair<Org, double>> winRateDic;
  // The rate of a faction; the first entry when one is named twice.
  const double* Find(Org org) const {
    for (const auto& [key, rate] : winRateDic)
      if (key == org) return &rate;
    return nullptr;
  }
};

class RankingViewModel {
 public:
  static std::shared_ptr<RankingViewModel> Build(RankingType rankingType, RankingPeriodType periodType);
  // The first row of the logged-in player in the shown kind's rows (RankPoint, PlayerPoint, DeckShareNum);
  // -1 for the other kinds and when there is none.
  int32_t GetMyRankingIndex() const;
  // Empties the five result holders.
  void ClearResults();

  RankingType rankingType = RankingType::RankPoint;
  RankingPeriodType periodType = RankingPeriodType::Weekly;
  std::vector<RankingMenuScrollItemData> menuDatas;
  std::vector<RankingRankPointScrollCellData> rankPointDatas;
  std::vector<RankingPlayerPointScrollCellData> playerPointDatas;
  std::vector<RankingCardUseRateScrollCellData> cardUseRateDatas;
  std::vector<RankingDeckShareNumScrollCellData> deckShareNumDatas;
  RankingOrgWinRateViewModel orgWinRateData;
  bool isNoItem = false;
  bool isUnaggregated = false;
};

}  // namespace Vantor
