#pragma once
// The shapes the five ranking methods share. Owner makes each a type of its own per record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "net/Parameter.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The params of a ranking of one period: a RankingPeriodType value.
template <class Owner>
struct RankingPeriodRequest : RequestRecord<RankingPeriodRequest<Owner>> {
  int32_t period_type = 0;
  static constexpr auto Fields() {
    return MessagePack::FieldTable<RankingPeriodRequest>(
        MessagePack::Field("period_type", &RankingPeriodRequest::period_type));
  }
};

// One ranked player and the points it is ranked by.
template <class Owner>
struct RankingPlayerEntry {
  int32_t rank = 0;
  std::shared_ptr<PlayerData::PlayerInfo> player_info;
  int64_t point = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<RankingPlayerEntry>(Field("rank", &RankingPlayerEntry::rank),
                                          Field("player_info", &RankingPlayerEntry::player_info),
                                          Field("point", &RankingPlayerEntry::point));
  }
};

// A ranking of one period with the requesting player's own entry (null when the player has none).
template <class Entry>
struct RankingDatedPlayerResult {
  std::optional<std::string> date;
  std::optional<std::vector<std::shared_ptr<Entry>>> ranking_list;
  std::shared_ptr<Entry> player_ranking;
  int32_t unaggregated = 0;  // 1: not aggregated yet
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = RankingDatedPlayerResult;
    return FieldTable<R>(Field("date", &R::date), Field("ranking_list", &R::ranking_list),
                         Field("player_ranking", &R::player_ranking), Field("unaggregated", &R::unaggregated));
  }
};

// A ranking of one period without an entry of the player's own.
template <class Entry>
struct RankingDatedListResult {
  std::optional<std::string> date;
  std::optional<std::vector<std::shared_ptr<Entry>>> ranking_list;
  int32_t unaggregated = 0;  // 1: not aggregated yet
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = RankingDatedListResult;
    return FieldTable<R>(Field("date", &R::date), Field("ranking_list", &R::ranking_list),
                         Field("unaggregated", &R::unaggregated));
  }
};

}  // namespace Vantor::ConnectionDatas
