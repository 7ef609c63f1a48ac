/*
 * Fetches the gift history with the same empty request and _items result shapes as the gift box
 * list, changing only the method name sent.
 */
#pragma once
// "gift/history": the gifts received or expired before.

#include <memory>
#include <string>

#include "api/GiftListGet.h"

namespace Vantor::ConnectionDatas {

// Passing this class as Owner gives the history its own request and result types, so its
// formatters and registry rows stay separate from those of GiftListGet.
class GiftHistoryGet : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<GiftHistoryGet>;
  using Result = GiftItemsResult<GiftHistoryGet>;
  using ResponseData = RPCResultResponse<Result>;

  GiftHistoryGet() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "gift/history"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GiftHistoryGet_ResponseDataFormatter = MessagePack::RecordFormatter<GiftHistoryGet::ResponseData>;
using GiftHistoryGet_ResultFormatter = MessagePack::RecordFormatter<GiftHistoryGet::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GiftHistoryGet;
}
