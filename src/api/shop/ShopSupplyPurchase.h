#pragma once
// "supply/purchase": buys a supply with one of its price options. The goods and the items spent come back
// in the diff.

#include <cstdint>
#include <memory>
#include <string>

#include "api/shop/OutOfTermResult.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ShopSupplyPurchase : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t supply_id = 0;
    int32_t consumption_id = 0;  // the payment option chosen, not the id of the item paid with
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("supply_id", &RequestData::supply_id),
                                     Field("consumption_id", &RequestData::consumption_id));
    }
  };
  using Result = OutOfTermResult<ShopSupplyPurchase>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  ShopSupplyPurchase() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "supply/purchase"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ShopSupplyPurchase_ResponseDataFormatter = MessagePack::RecordFormatter<ShopSupplyPurchase::ResponseData>;
using ShopSupplyPurchase_ResultFormatter = MessagePack::RecordFormatter<ShopSupplyPurchase::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopSupplyPurchase;
}
