#pragma once
// "passport/purchase": buys one payment option of a pass. The pass and the items spent come back in the
// diff.

#include <cstdint>
#include <memory>
#include <string>

#include "api/shop/OutOfTermResult.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PassportPurchase : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t m_passport_shop_id = 0;
    int32_t m_passport_consumption_id = 0;  // the payment option chosen, not the id of the item paid with
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("m_passport_shop_id", &RequestData::m_passport_shop_id),
                                     Field("m_passport_consumption_id", &RequestData::m_passport_consumption_id));
    }
  };
  using Result = OutOfTermResult<PassportPurchase>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  PassportPurchase() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "passport/purchase"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PassportPurchase_ResponseDataFormatter = MessagePack::RecordFormatter<PassportPurchase::ResponseData>;
using PassportPurchase_ResultFormatter = MessagePack::RecordFormatter<PassportPurchase::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PassportPurchase;
}
