/*
 * Describes a ranking call that sends a period and gets back a dated list of players with the
 * requesting player's own entry. All its shapes are shared templates tagged with this class.
 */
#pragma once
// "ranking/shared": players by how often their shared decks were used in the period.

#include <memory>
#include <string>

#include "api/RankingShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The entries have no field for a deck: each holds a rank, a player and a point value, and here
// that point value is the measure of shared deck use.
class RankingShared : public ConnectionBase {
 public:
  using RequestData = RankingPeriodRequest<RankingShared>;
  using UsedDeckShareRank = RankingPlayerEntry<RankingShared>;
  using Result = RankingDatedPlayerResult<UsedDeckShareRank>;
  using ResponseData = RPCResultResponse<Result>;

  // Allocates the params with period_type 0, so the period has to be set before sending.
  RankingShared() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "ranking/shared"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RankingShared_ResponseDataFormatter = MessagePack::RecordFormatter<RankingShared::ResponseData>;
using RankingShared_ResultFormatter = MessagePack::RecordFormatter<RankingShared::Result>;
using RankingShared_UsedDeckShareRankFormatter = MessagePack::RecordFormatter<RankingShared::UsedDeckShareRank>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RankingShared;
}
