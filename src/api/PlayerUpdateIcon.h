/*
 * Sends the chosen icon's id and takes the outcome from the player-data changes in the reply. The
 * result has no field of its own, so nothing in it names a refused icon.
 */
#pragma once
// "player/update_icon": the icon other players see.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerUpdateIcon : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t icon_id = 0;
    RequestData() = default;
    // Explicit, so that a bare integer is not silently turned into a request.
    explicit RequestData(int32_t icon_id) : icon_id(icon_id) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("icon_id", &RequestData::icon_id));
    }
  };
  using Result = ChangesOnlyResult<PlayerUpdateIcon>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/update_icon"; }
  // Needed for the new icon to reach the local player data, since the sender does not get it in
  // any other field.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerUpdateIcon_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerUpdateIcon::ResponseData>;
using PlayerUpdateIcon_ResultFormatter = MessagePack::RecordFormatter<PlayerUpdateIcon::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerUpdateIcon;
}
