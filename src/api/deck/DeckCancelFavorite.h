#pragma once
// "deck/cancel_favorite": takes a shared deck off the favourites. The count is spelt "favorites" here and
// "Favorites" in "deck/favorite"; each record reads only its own. A plain result.

#include <cstdint>
#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckCancelFavorite : public ConnectionBase {
 public:
  using RequestData = SharedDeckIdRequest<DeckCancelFavorite>;
  struct Result {
    int32_t favorites = 0;  // no sender reads it
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("favorites", &Result::favorites));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/cancel_favorite"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckCancelFavorite_ResponseDataFormatter = MessagePack::RecordFormatter<DeckCancelFavorite::ResponseData>;
using DeckCancelFavorite_ResultFormatter = MessagePack::RecordFormatter<DeckCancelFavorite::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckCancelFavorite;
}
