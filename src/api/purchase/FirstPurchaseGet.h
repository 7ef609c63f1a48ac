#pragma once
// "player/first_purchase": the first-purchase bonuses and whether each was received. The record carries
// its empty params from the start. A plain result.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class FirstPurchaseGet : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<FirstPurchaseGet>;

  struct FirstPurchaseData {
    int32_t id = 0;  // the master first-purchase bonus
    bool received = false;
    int32_t num = 0;              // carried, not read
    int64_t created_at_unix = 0;  // carried, not read; 64-bit, so it outlives 2038
    static constexpr auto Fields() {
      using namespace MessagePack;
      using R = FirstPurchaseData;
      return FieldTable<R>(Field("id", &R::id), Field("received", &R::received), Field("num", &R::num),
                           Field("created_at_unix", &R::created_at_unix));
    }
  };

  struct Result {
    std::optional<std::vector<std::shared_ptr<FirstPurchaseData>>> first_purchase;  // null: no bonuses
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("first_purchase", &Result::first_purchase));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  FirstPurchaseGet() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "player/first_purchase"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using FirstPurchaseGet_ResponseDataFormatter = MessagePack::RecordFormatter<FirstPurchaseGet::ResponseData>;
using FirstPurchaseGet_ResultFormatter = MessagePack::RecordFormatter<FirstPurchaseGet::Result>;
using FirstPurchaseGet_FirstPurchaseDataFormatter = MessagePack::RecordFormatter<FirstPurchaseGet::FirstPurchaseData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::FirstPurchaseGet;
}
