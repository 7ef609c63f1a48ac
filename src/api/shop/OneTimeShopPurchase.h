#pragma once
// "one_time_shop/purchase": buys one payment option of a one-time offer. The goods, the items spent and the
// offer's new state come back in the diff.

#include <cstdint>
#include <memory>
#include <string>

#include "api/shop/OutOfTermResult.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class OneTimeShopPurchase : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t m_one_time_shop_id = 0;
    int32_t m_one_time_consumption_id = 0;  // the payment option chosen, not the id of the item paid with
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("m_one_time_shop_id", &RequestData::m_one_time_shop_id),
                                     Field("m_one_time_consumption_id", &RequestData::m_one_time_consumption_id));
    }
  };
  using Result = OutOfTermResult<OneTimeShopPurchase>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  OneTimeShopPurchase() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "one_time_shop/purchase"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using OneTimeShopPurchase_ResponseDataFormatter = MessagePack::RecordFormatter<OneTimeShopPurchase::ResponseData>;
using OneTimeShopPurchase_ResultFormatter = MessagePack::RecordFormatter<OneTimeShopPurchase::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::OneTimeShopPurchase;
}
