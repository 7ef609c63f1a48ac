/*
 * Exchanges one daily mission for another: the request names the mission to give up, and the
 * result names its replacement along with the player-data diff. For example, sending id 12 and
 * reading next_mission_id 15 means that 15 now stands where 12 was.
 */
#pragma once
// "mission/skip": changes a daily mission for another; the result carries the player-data diff.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class MissionSkip : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // The caller has to set this before sending, since 0 is just the initial value; no constructor
    // here prepares a request.
    int32_t id = 0;  // master id of the daily mission
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(MessagePack::Field("id", &RequestData::id)); }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    // Stays 0 when the reply has no such key.
    int32_t next_mission_id = 0;  // the mission given in its place
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("next_mission_id", &Result::next_mission_id), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "mission/skip"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using MissionSkip_ResponseDataFormatter = MessagePack::RecordFormatter<MissionSkip::ResponseData>;
using MissionSkip_ResultFormatter = MessagePack::RecordFormatter<MissionSkip::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::MissionSkip;
}
