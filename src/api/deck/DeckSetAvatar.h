#pragma once
// "deck/set_avatar": the avatar a deck shows. The deck row changes only through the diff, so an empty
// diff leaves it as it was although the call succeeded.

#include <cstdint>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckSetAvatar : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    int32_t avatar_id = 0;  // a master avatar id
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id),
                                     Field("avatar_id", &RequestData::avatar_id));
    }
  };
  using Result = ChangesOnlyResult<DeckSetAvatar>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/set_avatar"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckSetAvatar_ResponseDataFormatter = MessagePack::RecordFormatter<DeckSetAvatar::ResponseData>;
using DeckSetAvatar_ResultFormatter = MessagePack::RecordFormatter<DeckSetAvatar::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckSetAvatar;
}
