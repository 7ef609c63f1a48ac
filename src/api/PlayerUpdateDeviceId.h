/*
 * Sends a single id string as the params and decodes a reply shaped like those of the player-data
 * requests. The sender builds a RequestData from the id and stores it as Request.
 */
#pragma once
// "ad/associate_id": the device's advertising id, masked in every dump of the request. The reply's changes
// are dropped once the sender takes SUCCESS itself.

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

class PlayerUpdateDeviceId : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string ad_id;
    // Declared because the constructor below would otherwise suppress it, and an empty record
    // could no longer be made.
    RequestData() = default;
    // The name outside the parentheses is the member, the one inside is the parameter; the move
    // spares a second copy of the string.
    explicit RequestData(std::string ad_id) : ad_id(std::move(ad_id)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("ad_id", &RequestData::ad_id));
    }
  };
  using Result = ChangesOnlyResult<PlayerUpdateDeviceId>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The path lies under "ad/" and not "player/", so searching for the class by its path prefix
  // misses it.
  std::string Method() const override { return "ad/associate_id"; }
  bool IsPlayerDataModifie() const override { return false; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerUpdateDeviceId_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerUpdateDeviceId::ResponseData>;
using PlayerUpdateDeviceId_ResultFormatter = MessagePack::RecordFormatter<PlayerUpdateDeviceId::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerUpdateDeviceId;
}
