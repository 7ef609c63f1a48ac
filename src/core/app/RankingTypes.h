#pragma once
// The kinds of ranking the rankings screen shows, and the periods of those that have one.

#include <cstdint>

#include "core/korvet/Format.h"

namespace Vantor {

enum class RankingType : int32_t {
  None = 0,
  RankPoint = 1,
  PlayerPoint = 2,
  CardUseRate = 3,
  DeckShareNum = 4,
  OrgWinRate = 5,
  Max = 6,
};
KORVET_ENUM_NAMES(RankingType, {RankingType::None, "None"}, {RankingType::RankPoint, "RankPoint"},
                  {RankingType::PlayerPoint, "PlayerPoint"}, {RankingType::CardUseRate, "CardUseRate"},
                  {RankingType::DeckShareNum, "DeckShareNum"}, {RankingType::OrgWinRate, "OrgWinRate"},
                  {RankingType::Max, "Max"})

enum class RankingPeriodType : int32_t { Daily = 1, Weekly = 2, Monthly = 3 };
KORVET_ENUM_NAMES(RankingPeriodType, {RankingPeriodType::Daily, "Daily"}, {RankingPeriodType::Weekly, "Weekly"},
                  {RankingPeriodType::Monthly, "Monthly"})

// What an opener may leave under CacheKey::Ranking for the screen to open on; read once.
struct RankingCache {
  RankingType rankingType = RankingType::RankPoint;
  RankingPeriodType periodType = RankingPeriodType::Weekly;
};

}  // namespace Vantor
