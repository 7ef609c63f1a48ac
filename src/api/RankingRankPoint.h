/*
 * Describes a ranking call that sends no choice of period and gets back the players' list, the
 * requesting player's own entry and an aggregation flag. It shares the player entry with the other
 * rankings but declares its own result.
 */
#pragma once
// "ranking/rank_point": players by rank point. It has no period: its params are "{}".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "api/RankingShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class RankingRankPoint : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<RankingRankPoint>;
  using RankPointRank = RankingPlayerEntry<RankingRankPoint>;
  // Declared here because the shared player result also has a date key, which this reply does not
  // describe.
  struct Result {
    // Three cases to handle: no list at all, an empty list, and a list with entries. Test the
    // optional before looping.
    std::optional<std::vector<std::shared_ptr<RankPointRank>>> ranking_list;
    // Can be null, so check it before reading rank or point.
    std::shared_ptr<RankPointRank> player_ranking;
    int32_t unaggregated = 0;  // 1: not aggregated yet
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("ranking_list", &Result::ranking_list),
                                Field("player_ranking", &Result::player_ranking),
                                Field("unaggregated", &Result::unaggregated));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  // Even without params a Request object is made, and its empty field table gives the "{}".
  RankingRankPoint() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "ranking/rank_point"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RankingRankPoint_ResponseDataFormatter = MessagePack::RecordFormatter<RankingRankPoint::ResponseData>;
using RankingRankPoint_ResultFormatter = MessagePack::RecordFormatter<RankingRankPoint::Result>;
using RankingRankPoint_RankPointRankFormatter = MessagePack::RecordFormatter<RankingRankPoint::RankPointRank>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RankingRankPoint;
}
