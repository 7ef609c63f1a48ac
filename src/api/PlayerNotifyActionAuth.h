#pragma once
// "player/notify_action": tells the server how far the title and the tutorials have come; sent with the
// token, fire-and-forget.

#include <cstdint>
#include <string>

#include "api/PlayerActionType.h"
#include "net/HKWWW.h"
#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerNotifyActionAuth : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t action_type = 0;
    std::string extra;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("action_type", &RequestData::action_type),
                                     Field("extra", &RequestData::extra));
    }
  };
  using ResponseData = EnvelopeOnlyResponse<PlayerNotifyActionAuth>;

  // Logs the action and stores the params as Request.
  PlayerNotifyActionAuth(PlayerActionType actionType, std::string extra);

  std::string Method() const override { return "player/notify_action"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerNotifyActionAuth_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerNotifyActionAuth::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerNotifyActionAuth;
}
