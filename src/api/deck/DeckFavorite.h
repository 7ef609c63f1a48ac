#pragma once
// "deck/favorite": marks a shared deck as a favourite. The server spells the count "Favorites" here
// and "favorites" in the withdrawal; each record reads only its own spelling. A plain result.

#include <cstdint>
#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckFavorite : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckFavorite>;
  struct Result {
    int32_t Favorites = 0;  // no sender reads it
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("Favorites", &Result::Favorites));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/favorite"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckFavorite_ResponseDataFormatter = MessagePack::RecordFormatter<DeckFavorite::ResponseData>;
using DeckFavorite_ResultFormatter = MessagePack::RecordFormatter<DeckFavorite::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckFavorite;
}
