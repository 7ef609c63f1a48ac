/*
 * Adds the player's like to a shared deck. The request names the deck by id, and GetData decodes
 * the reply into the same like-count template that "deck/cancel_like" uses.
 */
#pragma once
// "deck/like": likes a shared deck; the reply gives its like count. A plain result.

#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckLike : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckLike>;
  using Result = SharedDeckLikes<DeckLike>;
  using ResponseData = RPCResultResponse<Result>;

  // A change to SharedDeckLikes reaches both calls. The result is not a player data change, so
  // IsPlayerDataModifie is left to the base.
  std::string Method() const override { return "deck/like"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckLike_ResponseDataFormatter = MessagePack::RecordFormatter<DeckLike::ResponseData>;
using DeckLike_ResultFormatter = MessagePack::RecordFormatter<DeckLike::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckLike;
}
