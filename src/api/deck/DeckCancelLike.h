/*
 * Withdraws the player's like from a shared deck. The record ties the call's path to its params
 * and reply shapes, and GetData decodes the reply into that shape.
 */
#pragma once
// "deck/cancel_like": withdraws a like; the reply gives the like count. A plain result.

#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckCancelLike : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckCancelLike>;
  using Result = SharedDeckLikes<DeckCancelLike>;
  using ResponseData = RPCResultResponse<Result>;

  // Both shapes are templates tagged with this class, so they stay distinct types from those of
  // "deck/like". There is no player diff here, hence no IsPlayerDataModifie override.
  std::string Method() const override { return "deck/cancel_like"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckCancelLike_ResponseDataFormatter = MessagePack::RecordFormatter<DeckCancelLike::ResponseData>;
using DeckCancelLike_ResultFormatter = MessagePack::RecordFormatter<DeckCancelLike::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckCancelLike;
}
