/*
 * Describes a call that sends a single string and gets only player-data changes back. Its request
 * has two forms built on one field table: the JSON that is sent holds the real token, the
 * MessagePack form only the key and a mask.
 */
#pragma once
// "player/update_token": the device's push-notification token, masked in every dump of the request.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerUpdateToken : public ConnectionBase {
 public:
  // The masking comes from this base alone, through its ToMessagePack override. A token "abc" is
  // dumped as the key "token" with the value "***".
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string token;
    RequestData() = default;
    // Takes the string by value and moves it into the member, so passing a temporary copies no
    // characters.
    explicit RequestData(std::string token) : token(std::move(token)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("token", &RequestData::token));
    }
  };
  using Result = ChangesOnlyResult<PlayerUpdateToken>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/update_token"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerUpdateToken_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerUpdateToken::ResponseData>;
using PlayerUpdateToken_ResultFormatter = MessagePack::RecordFormatter<PlayerUpdateToken::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerUpdateToken;
}
