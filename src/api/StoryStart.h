#pragma once
// "story/start": asks before a story scenario plays whether its event is still on. The result is a plain
// one, so the player-data step that follows a success finds no diff and changes nothing.

#include <optional>
#include <string>

#include "api/StoryStageRequest.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class StoryStart : public ConnectionBase {
 public:
  using RequestData = StoryStageRequest<StoryStart>;
  struct Result {
    std::optional<std::string> key;  // no client code reads it
    bool out_of_term = false;        // the event is over: the scenario is not played
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("k", &Result::key), Field("out_of_term", &Result::out_of_term));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "story/start"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

  // The nine-key form of the record itself; no request is sent this way.
  static constexpr auto Fields() { return MessagePack::FieldTable<StoryStart>(Parameter::Fields()); }
};

using StoryStartFormatter = MessagePack::RecordFormatter<StoryStart>;
using StoryStart_ResponseDataFormatter = MessagePack::RecordFormatter<StoryStart::ResponseData>;
using StoryStart_ResultFormatter = MessagePack::RecordFormatter<StoryStart::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::StoryStart;
}
