#pragma once
// "purchase/generate": opens a server order for a crystal product before the channel SDK takes the
// payment. The params are payment data: their dump masks them. The price and crystal count are the
// client's view of the product; the server must take its own. A plain result.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PurchaseGenerateOrder : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    int32_t sdk_type = 0;                // the channel SDK's SDKType number
    bool is_order_local_notice = false;  // the client will hand the order over itself with "purchase/order"
    int32_t purchase_id = 0;             // the master purchase product
    std::optional<std::string> product_id;  // the store product id
    int32_t currency = 0;                   // crystals the product gives
    int32_t amount = 0;                     // the price in hundredths of the currency unit

    RequestData() = default;
    RequestData(int32_t sdkType, bool isOrderLocalNotice, int32_t purchaseId, std::optional<std::string> productId,
                int32_t currencyNum, int32_t price)
        : sdk_type(sdkType),
          is_order_local_notice(isOrderLocalNotice),
          purchase_id(purchaseId),
          product_id(std::move(productId)),
          currency(currencyNum),
          amount(price) {}

    static constexpr auto Fields() {
      using namespace MessagePack;
      using R = RequestData;
      return FieldTable<R>(Field("sdk_type", &R::sdk_type), Field("is_order_local_notice", &R::is_order_local_notice),
                           Field("purchase_id", &R::purchase_id), Field("product_id", &R::product_id),
                           Field("currency", &R::currency), Field("amount", &R::amount));
    }
  };

  struct Result {
    std::optional<std::string> order_id;  // sent back as the transaction id
    std::optional<std::string> sign;      // not read
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("order_id", &Result::order_id), Field("sign", &Result::sign));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "purchase/generate"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PurchaseGenerateOrder_ResponseDataFormatter = MessagePack::RecordFormatter<PurchaseGenerateOrder::ResponseData>;
using PurchaseGenerateOrder_ResultFormatter = MessagePack::RecordFormatter<PurchaseGenerateOrder::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PurchaseGenerateOrder;
}
