#pragma once
// "deck_build/purchase": buys a pre-built deck with one of its price options. The deck reaches the client
// through the diff alone.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ShopDeckBuildPurchase : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t deck_build_id = 0;
    int32_t consumption_id = 0;  // the payment option chosen, not the id of the item paid with
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_build_id", &RequestData::deck_build_id),
                                     Field("consumption_id", &RequestData::consumption_id));
    }
  };
  using Result = ChangesOnlyResult<ShopDeckBuildPurchase>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  ShopDeckBuildPurchase() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "deck_build/purchase"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ShopDeckBuildPurchase_ResponseDataFormatter = MessagePack::RecordFormatter<ShopDeckBuildPurchase::ResponseData>;
using ShopDeckBuildPurchase_ResultFormatter = MessagePack::RecordFormatter<ShopDeckBuildPurchase::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopDeckBuildPurchase;
}
