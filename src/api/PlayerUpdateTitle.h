/*
 * Describes one call from both ends: the params record with its field table, the method name it is
 * sent under, and how its reply is decoded. The result adds no field of its own to the player-data
 * changes.
 */
#pragma once
// "player/update_title": the title (badge) other players see.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// Sets no Request itself, so the code that sends the call has to supply a RequestData holding the
// title id.
class PlayerUpdateTitle : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t title_id = 0;
    // Has to be declared, because the constructor below suppresses the implicit default one.
    RequestData() = default;
    explicit RequestData(int32_t title_id) : title_id(title_id) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("title_id", &RequestData::title_id));
    }
  };
  using Result = ChangesOnlyResult<PlayerUpdateTitle>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/update_title"; }
  // Must agree with ResponseData, whose ModifiablePlayerResponseData shape carries the changes.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerUpdateTitle_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerUpdateTitle::ResponseData>;
using PlayerUpdateTitle_ResultFormatter = MessagePack::RecordFormatter<PlayerUpdateTitle::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerUpdateTitle;
}
