/*
 * Crafts what a shared deck needs, asking by deck code where the like and favourite calls use a
 * shared deck id. GetData decodes a reply that holds only player data changes.
 */
#pragma once
// "deck/generate_shared": crafts the cards the player lacks for a shared deck; they come back in the diff.

#include <string>

#include "api/ReplyShapes.h"
#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckGenerateShared : public ConnectionBase {
 public:
  using RequestData = DeckCodeRequest<DeckGenerateShared>;
  using Result = ChangesOnlyResult<DeckGenerateShared>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/generate_shared"; }
  // The crafted cards have no field of their own in the result, so the player data changes are the
  // sole way to learn of them. This flag and the ResponseData wrapper must therefore stay in step.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckGenerateShared_ResponseDataFormatter = MessagePack::RecordFormatter<DeckGenerateShared::ResponseData>;
using DeckGenerateShared_ResultFormatter = MessagePack::RecordFormatter<DeckGenerateShared::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckGenerateShared;
}
