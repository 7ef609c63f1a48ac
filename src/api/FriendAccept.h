#pragma once
// "friend/accept": accepts received requests. The result carries the diff fields, but the record does not
// apply them: its sender's own success callback replaces the player-data update.

#include <memory>
#include <string>

#include "api/FriendShapes.h"
#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"

namespace Vantor::ConnectionDatas {

class FriendAccept : public ConnectionBase {
 public:
  using RequestData = FriendRequestIdsRequest<FriendAccept>;

  // reason 1: own friend limit, 2: the other's friend limit.
  using Error = FriendError<FriendAccept>;
  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    FriendErrors<FriendAccept> errors;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("errors", &Result::errors), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "friend/accept"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using FriendAccept_ResponseDataFormatter = MessagePack::RecordFormatter<FriendAccept::ResponseData>;
using FriendAccept_ResultFormatter = MessagePack::RecordFormatter<FriendAccept::Result>;
using FriendAccept_ErrorFormatter = MessagePack::RecordFormatter<FriendAccept::Error>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FriendAccept;
}
