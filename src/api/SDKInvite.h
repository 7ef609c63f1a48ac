#pragma once
// "sdk/invite": the share link of the player's profile. Changes no player data.

#include <optional>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "net/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class SDKInvite : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    std::string uid;
    RequestData() = default;
    explicit RequestData(std::string uid) : uid(std::move(uid)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("uid", &RequestData::uid));
    }
  };
  struct Result {
    std::optional<std::string> url;
    static constexpr auto Fields() { return MessagePack::FieldTable<Result>(MessagePack::Field("url", &Result::url)); }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "sdk/invite"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using SDKInvite_ResponseDataFormatter = MessagePack::RecordFormatter<SDKInvite::ResponseData>;
using SDKInvite_ResultFormatter = MessagePack::RecordFormatter<SDKInvite::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::SDKInvite;
}
