/*
 * Describes a ranking call that sends a period and gets back a dated list of factions with their
 * win rates, using the same request and result templates as the other dated rankings.
 */
#pragma once
// "ranking/org": the factions by win rate in the period, each listed at most once.

#include <cstdint>
#include <memory>
#include <string>

#include "api/RankingShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class RankingOrg : public ConnectionBase {
 public:
  using RequestData = RankingPeriodRequest<RankingOrg>;
  // Has no rank key, so a faction's place can only be taken from its position in the list or from
  // its rate.
  struct OrgWinRank {
    int32_t org = 0;  // an Org value
    // Already scaled: 52.5 means 52.5 percent, and multiplying by 100 for display would give 5250.
    double rate = 0;  // percent, 0 to 100
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<OrgWinRank>(Field("org", &OrgWinRank::org), Field("rate", &OrgWinRank::rate));
    }
  };
  using Result = RankingDatedListResult<OrgWinRank>;
  using ResponseData = RPCResultResponse<Result>;

  // Request is ready after construction, with period_type still 0 until the sender chooses a
  // period.
  RankingOrg() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "ranking/org"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RankingOrg_ResponseDataFormatter = MessagePack::RecordFormatter<RankingOrg::ResponseData>;
using RankingOrg_ResultFormatter = MessagePack::RecordFormatter<RankingOrg::Result>;
using RankingOrg_OrgWinRankFormatter = MessagePack::RecordFormatter<RankingOrg::OrgWinRank>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RankingOrg;
}
