#pragma once
// "friend/request": asks players to be friends; "errors" lists the requests that were not made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/FriendShapes.h"
#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"

namespace Vantor::ConnectionDatas {

class FriendRequest : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    std::vector<int64_t> player_ids;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("player_ids", &RequestData::player_ids));
    }
  };

  // reason 1: own request limit, 2: the other's request limit, 3: friend limit, 4: already friends.
  using Error = FriendError<FriendRequest>;
  struct Result {
    FriendErrors<FriendRequest> errors;  // null or empty: every request was made
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("errors", &Result::errors));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "friend/request"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using FriendRequest_ResponseDataFormatter = MessagePack::RecordFormatter<FriendRequest::ResponseData>;
using FriendRequest_ResultFormatter = MessagePack::RecordFormatter<FriendRequest::Result>;
using FriendRequest_ErrorFormatter = MessagePack::RecordFormatter<FriendRequest::Error>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FriendRequest;
}
