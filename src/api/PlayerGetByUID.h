/*
 * Fetches a PlayerInfo without naming a player: unlike PlayerGet, the params have no id field. The
 * reply has the same shape as PlayerGet's, a result with one player_info, but it is a separate
 * type with its own formatters.
 */
#pragma once
// "player/get_by_uid": the public summary of the account in use, for the account switch screen.

#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "data/player/AccountRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerGetByUID : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<PlayerGetByUID>;
  struct Result {
    // Starts out null and is filled by decoding, so a reader has to allow for a missing summary.
    std::shared_ptr<PlayerData::PlayerInfo> player_info;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("player_info", &Result::player_info));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "player/get_by_uid"; }
  // The template argument picks the type the reply is decoded into; it has to stay the
  // ResponseData of this class.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerGetByUID_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerGetByUID::ResponseData>;
using PlayerGetByUID_ResultFormatter = MessagePack::RecordFormatter<PlayerGetByUID::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerGetByUID;
}
