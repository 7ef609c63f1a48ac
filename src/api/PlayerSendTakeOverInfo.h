/*
 * Sends one address and gets back an envelope with an empty result. The caller stores a filled
 * RequestData as Request; the credentials are not among the params, so the server has to supply
 * them for the mail.
 */
#pragma once
// "player/send_take_over_info": mails the take-over credentials to an address the player gave.

#include <string>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerSendTakeOverInfo : public ConnectionBase {
 public:
  // Derives from the sensitive record type and not from RequestRecord, because the address is
  // personal and should be masked when the request is dumped.
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string email;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("email", &RequestData::email));
    }
  };
  using Result = EmptyResult<PlayerSendTakeOverInfo>;
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "player/send_take_over_info"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerSendTakeOverInfo_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerSendTakeOverInfo::ResponseData>;
using PlayerSendTakeOverInfo_ResultFormatter = MessagePack::RecordFormatter<PlayerSendTakeOverInfo::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerSendTakeOverInfo;
}
