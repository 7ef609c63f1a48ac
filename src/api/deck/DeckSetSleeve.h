#pragma once
// "deck/set_sleeve": the sleeve a deck shows. The deck row changes only through the diff, so an empty
// diff leaves it as it was although the call succeeded.

#include <cstdint>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckSetSleeve : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;
    int32_t sleeve_id = 0;  // a master sleeve id
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id),
                                     Field("sleeve_id", &RequestData::sleeve_id));
    }
  };
  using Result = ChangesOnlyResult<DeckSetSleeve>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/set_sleeve"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckSetSleeve_ResponseDataFormatter = MessagePack::RecordFormatter<DeckSetSleeve::ResponseData>;
using DeckSetSleeve_ResultFormatter = MessagePack::RecordFormatter<DeckSetSleeve::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckSetSleeve;
}
