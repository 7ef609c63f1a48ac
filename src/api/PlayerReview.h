/*
 * Reports the review with an empty params record and expects no result back. The constructor
 * stores the params itself, so the record can be sent as soon as it exists.
 */
#pragma once
// "player/review": the player agreed to review the app. The reply is the bare envelope.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerReview : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<PlayerReview>;
  using ResponseData = EnvelopeOnlyResponse<PlayerReview>;

  PlayerReview() { Request = std::make_shared<RequestData>(); }

  // The path alone tells the server what happened, as the params have no fields.
  std::string Method() const override { return "player/review"; }
  // Decodes the envelope alone; there is no Result type to read.
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerReview_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerReview::ResponseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerReview;
}
