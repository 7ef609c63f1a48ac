/*
 * Describes a ranking call put together wholly from shared templates: a period goes out, and a
 * dated list of players comes back along with the requesting player's own entry.
 */
#pragma once
// "ranking/player_point": players by player point in the period.

#include <memory>
#include <string>

#include "api/RankingShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// Passes itself as the Owner tag while still incomplete, which works because the templates never
// look inside Owner. The tag keeps the request and entry types apart from those of other rankings
// with the same fields.
class RankingPlayerPoint : public ConnectionBase {
 public:
  using RequestData = RankingPeriodRequest<RankingPlayerPoint>;
  using PlayerPointRank = RankingPlayerEntry<RankingPlayerPoint>;
  using Result = RankingDatedPlayerResult<PlayerPointRank>;
  using ResponseData = RPCResultResponse<Result>;

  // The sender fills in period_type on this object; it starts at 0.
  RankingPlayerPoint() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "ranking/player_point"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RankingPlayerPoint_ResponseDataFormatter = MessagePack::RecordFormatter<RankingPlayerPoint::ResponseData>;
using RankingPlayerPoint_ResultFormatter = MessagePack::RecordFormatter<RankingPlayerPoint::Result>;
using RankingPlayerPoint_PlayerPointRankFormatter = MessagePack::RecordFormatter<RankingPlayerPoint::PlayerPointRank>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RankingPlayerPoint;
}
