#pragma once
// "mission/receive": takes the rewards of missions of one kind; the rewards of "unrecieved_ids" went to the
// gift box instead. The result carries the player-data diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/MissionCheck.h"

namespace Vantor::ConnectionDatas {

class MissionReceive : public ConnectionBase {
 public:
  using RequestData = MissionIdsRequest<MissionReceive>;

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    std::optional<std::vector<int32_t>> unrecieved_ids;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("unrecieved_ids", &Result::unrecieved_ids), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "mission/receive"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using MissionReceive_ResponseDataFormatter = MessagePack::RecordFormatter<MissionReceive::ResponseData>;
using MissionReceive_ResultFormatter = MessagePack::RecordFormatter<MissionReceive::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MissionReceive;
}
