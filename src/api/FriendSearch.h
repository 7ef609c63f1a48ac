/*
 * Looks up one player by number: the id goes out in RequestData, and GetData decodes the answer as
 * ResponseData, whose Result holds at most one player record. Finding nobody is an ordinary answer
 * here, not an error, so callers have to handle it.
 */
#pragma once
// "friend/search": the player with a display id; a null result means there is none.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "data/player/AccountRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class FriendSearch : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // Zero is only the starting value; the sender puts the typed id in before the call goes out.
    int64_t id = 0;  // the display id the player typed
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(MessagePack::Field("id", &RequestData::id)); }
  };

  struct Result {
    // A null pointer until a record is decoded into it, so test it before reading the player.
    std::shared_ptr<PlayerData::PlayerInfo> player_info;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("player_info", &Result::player_info));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "friend/search"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using FriendSearch_ResponseDataFormatter = MessagePack::RecordFormatter<FriendSearch::ResponseData>;
using FriendSearch_ResultFormatter = MessagePack::RecordFormatter<FriendSearch::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FriendSearch;
}
