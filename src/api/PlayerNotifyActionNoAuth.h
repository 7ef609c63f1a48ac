#pragma once
// "player/notify_action_no_auth": tells the server how far start-up and the title have come; sent without
// the token, fire-and-forget.

#include <cstdint>
#include <string>

#include "api/PlayerActionType.h"
#include "api/ReplyShapes.h"
#include "net/HKWWW.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerNotifyActionNoAuth : public NoAuthConnectionBase {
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
  using ResponseData = EnvelopeOnlyResponse<PlayerNotifyActionNoAuth>;

  // Logs the action and stores the params as Request.
  PlayerNotifyActionNoAuth(PlayerActionType actionType, std::string extra);

  std::string Method() const override { return "player/notify_action_no_auth"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerNotifyActionNoAuth_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerNotifyActionNoAuth::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerNotifyActionNoAuth;
}
