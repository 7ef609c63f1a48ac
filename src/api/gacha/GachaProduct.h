/*
 * Asks for one gacha by id and reads back a list of card ids. GetData() decodes the reply as an
 * RPCResultResponse around Result and returns it as a ReplyObject. IsPlayerDataModifie() is left
 * to the base here, in keeping with a response type that holds no diff.
 */
#pragma once
// "gacha/product": the cards a gacha's packs can give. A plain result: no player data changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class GachaProduct : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t gacha_id = 0;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("gacha_id", &RequestData::gacha_id));
    }
  };
  struct Result {
    // Unset and empty are different states, so test for a value before reading the list.
    std::optional<std::vector<int32_t>> card_ids;  // master card ids
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("card_ids", &Result::card_ids));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "gacha/product"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GachaProduct_ResponseDataFormatter = MessagePack::RecordFormatter<GachaProduct::ResponseData>;
using GachaProduct_ResultFormatter = MessagePack::RecordFormatter<GachaProduct::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GachaProduct;
}
