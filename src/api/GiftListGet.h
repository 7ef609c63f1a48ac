#pragma once
// "gift/index": the gifts in the gift box.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/player/ShopRecords.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The result of the gift box and its history: the listed gifts under "_items". Owner makes it each
// record's own type.
template <class Owner>
struct GiftItemsResult {
  std::optional<std::vector<std::shared_ptr<PlayerData::TGift>>> _items;
  static constexpr auto Fields() {
    return MessagePack::FieldTable<GiftItemsResult>(MessagePack::Field("_items", &GiftItemsResult::_items));
  }
};

class GiftListGet : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<GiftListGet>;
  using Result = GiftItemsResult<GiftListGet>;
  using ResponseData = RPCResultResponse<Result>;

  GiftListGet() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "gift/index"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GiftListGet_ResponseDataFormatter = MessagePack::RecordFormatter<GiftListGet::ResponseData>;
using GiftListGet_ResultFormatter = MessagePack::RecordFormatter<GiftListGet::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GiftListGet;
}
