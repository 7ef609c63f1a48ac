#pragma once
// "story/end": the scenario has been played; the reply names its reward (an id of 0: none) and carries
// the player-data changes.

#include <cstdint>
#include <string>

#include "api/StoryStageRequest.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class StoryEnd : public ConnectionBase {
 public:
  using RequestData = StoryStageRequest<StoryEnd>;
  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t reward_type = 0;  // a RewardType
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("reward_type", &Result::reward_type), Field("reward_id", &Result::reward_id),
                                Field("reward_num", &Result::reward_num), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "story/end"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  // The nine-key form of the record itself; no request is sent this way.
  static constexpr auto Fields() { return MessagePack::FieldTable<StoryEnd>(Parameter::Fields()); }
};

using StoryEndFormatter = MessagePack::RecordFormatter<StoryEnd>;
using StoryEnd_ResponseDataFormatter = MessagePack::RecordFormatter<StoryEnd::ResponseData>;
using StoryEnd_ResultFormatter = MessagePack::RecordFormatter<StoryEnd::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::StoryEnd;
}
