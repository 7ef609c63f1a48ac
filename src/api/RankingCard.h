/*
 * Describes a ranking call that sends a period and gets back a dated list of cards. The list, its
 * date and the aggregation flag come from the shared RankingDatedListResult, so only the entry
 * type is defined here, and the result has no entry for the requesting player.
 */
#pragma once
// "ranking/card": cards by use rate in the period.

#include <cstdint>
#include <memory>
#include <string>

#include "api/RankingShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class RankingCard : public ConnectionBase {
 public:
  using RequestData = RankingPeriodRequest<RankingCard>;
  // Being a type of its own, this entry also makes Result a distinct type, since the shared result
  // is a template over it.
  struct UsedCardRank {
    int32_t rank = 0;
    int32_t m_card_id = 0;
    double rate = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<UsedCardRank>(Field("rank", &UsedCardRank::rank), Field("m_card_id", &UsedCardRank::m_card_id),
                                      Field("rate", &UsedCardRank::rate));
    }
  };
  using Result = RankingDatedListResult<UsedCardRank>;
  using ResponseData = RPCResultResponse<Result>;

  // Creates the params up front, so a sender only has to set period_type, which is 0 until then.
  RankingCard() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "ranking/card"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RankingCard_ResponseDataFormatter = MessagePack::RecordFormatter<RankingCard::ResponseData>;
using RankingCard_ResultFormatter = MessagePack::RecordFormatter<RankingCard::Result>;
using RankingCard_UsedCardRankFormatter = MessagePack::RecordFormatter<RankingCard::UsedCardRank>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RankingCard;
}
