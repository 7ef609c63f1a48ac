#pragma once
// "purchase/check": whether an order is paid (1) or cancelled (3); any other status is still open, and so
// is a nil result. The order id is payment data: the params' dump masks it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PurchaseCheck : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::optional<std::string> transaction_id;  // the order id of "purchase/generate"
    RequestData() = default;
    explicit RequestData(std::optional<std::string> transactionId) : transaction_id(std::move(transactionId)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("transaction_id", &RequestData::transaction_id));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    static constexpr int32_t kPaid = 1;
    static constexpr int32_t kCanceled = 3;
    int32_t status = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("status", &Result::status), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "purchase/check"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PurchaseCheck_ResponseDataFormatter = MessagePack::RecordFormatter<PurchaseCheck::ResponseData>;
using PurchaseCheck_ResultFormatter = MessagePack::RecordFormatter<PurchaseCheck::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PurchaseCheck;
}
