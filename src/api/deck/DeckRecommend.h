#pragma once
// "deck/recommend": the server completes a deck from the cards already in it. The answer is a plain
// result: it changes no player data, whatever it carries.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// Cards as two parallel arrays and the three factions, as asked and as answered.
struct DeckRecommendFields {
  std::optional<std::vector<int32_t>> card_ids;
  std::optional<std::vector<int32_t>> nums;
  int32_t org1 = 0;
  int32_t org2 = 0;
  int32_t org3 = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = DeckRecommendFields;
    return FieldTable<R>(Field("card_ids", &R::card_ids), Field("nums", &R::nums), Field("org1", &R::org1),
                         Field("org2", &R::org2), Field("org3", &R::org3));
  }
};

class DeckRecommend : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData>, DeckRecommendFields {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(DeckRecommendFields::Fields()); }
  };

  // The completed deck. Null arrays or arrays of unequal length are left for the sender to refuse.
  struct Result : DeckRecommendFields {
    static constexpr auto Fields() { return MessagePack::FieldTable<Result>(DeckRecommendFields::Fields()); }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/recommend"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckRecommend_ResponseDataFormatter = MessagePack::RecordFormatter<DeckRecommend::ResponseData>;
using DeckRecommend_ResultFormatter = MessagePack::RecordFormatter<DeckRecommend::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckRecommend;
}
