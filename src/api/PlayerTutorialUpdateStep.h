/*
 * Reports a tutorial step that needs neither a name nor a pack draw. The path is the same as for
 * the other tutorial records, so the params and the expected reply are what set this one apart.
 */
#pragma once
// "player/tutorial" as a plain step report: the reply's changes carry the new step.

#include <cstdint>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerTutorialUpdateStep : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // Held as a plain number for the wire, so assigning an enum value needs a static_cast; left
    // alone, the record sends {"step": 0}.
    int32_t step = 0;  // a TutorialStep
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("step", &RequestData::step));
    }
  };
  using Result = ChangesOnlyResult<PlayerTutorialUpdateStep>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/tutorial"; }
  // Lets the changes in the reply be merged, which is how the client's own copy of the step moves
  // on.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerTutorialUpdateStep_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerTutorialUpdateStep::ResponseData>;
using PlayerTutorialUpdateStep_ResultFormatter = MessagePack::RecordFormatter<PlayerTutorialUpdateStep::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerTutorialUpdateStep;
}
