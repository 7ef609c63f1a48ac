/*
 * Asks for one player by number and reads back a single PlayerInfo. The caller fills a RequestData
 * and stores it as Request; GetData later decodes the reply into the envelope with Result inside.
 */
#pragma once
// "player/get": the public summary of one player by id. No flow of the client sends it.

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/AccountRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerGet : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    // The sender has to set this; 0 is just the starting value and is not filtered out here.
    int64_t id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("id", &RequestData::id));
    }
  };

  struct Result {
    // Null until decoding fills it, so check it before use.
    std::shared_ptr<PlayerData::PlayerInfo> player_info;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("player_info", &Result::player_info));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "player/get"; }
  // The reply holds a summary to read and no player-data changes, hence the plain
  // RPCResultResponse.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerGet_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerGet::ResponseData>;
using PlayerGet_ResultFormatter = MessagePack::RecordFormatter<PlayerGet::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerGet;
}
