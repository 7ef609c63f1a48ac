#pragma once
// "card/create": crafts one copy of a card for the crafting currency. The new count and balance come
// back only in the diff.

#include <string>

#include "api/ReplyShapes.h"
#include "api/card/CardIdRequest.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class CardCreate : public ConnectionBase {
 public:
  using RequestData = CardIdRequest<CardCreate>;
  using Result = ChangesOnlyResult<CardCreate>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "card/create"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using CardCreate_ResponseDataFormatter = MessagePack::RecordFormatter<CardCreate::ResponseData>;
using CardCreate_ResultFormatter = MessagePack::RecordFormatter<CardCreate::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::CardCreate;
}
