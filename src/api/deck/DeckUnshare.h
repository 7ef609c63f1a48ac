#pragma once
// "deck/unshare": withdraws a shared deck. Its "result" is the bare player-data diff, read by the diff's
// own encoder.

#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckUnshare : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckUnshare>;
  using ResponseData = ModifiablePlayerResponseData<ModifiablePlayerResult>;

  std::string Method() const override { return "deck/unshare"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckUnshare_ResponseDataFormatter = MessagePack::RecordFormatter<DeckUnshare::ResponseData>;
// Registered, though every request travels as JSON.
using DeckUnshare_RequestDataFormatter = MessagePack::RecordFormatter<DeckUnshare::RequestData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckUnshare;
}
