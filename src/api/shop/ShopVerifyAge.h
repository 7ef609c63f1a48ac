#pragma once
// "shop/verify_age": the age the player declared and whether purchases are to be limited. The year and
// month of birth are personal data: the params' dump masks them. No flow opens the screen that sends it.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ShopVerifyAge : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    bool purchase_limit = false;
    int32_t birth_year = 0;
    int32_t birth_month = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("purchase_limit", &RequestData::purchase_limit),
                                     Field("birth_year", &RequestData::birth_year),
                                     Field("birth_month", &RequestData::birth_month));
    }
  };
  using Result = ChangesOnlyResult<ShopVerifyAge>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  ShopVerifyAge() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "shop/verify_age"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ShopVerifyAge_ResponseDataFormatter = MessagePack::RecordFormatter<ShopVerifyAge::ResponseData>;
using ShopVerifyAge_ResultFormatter = MessagePack::RecordFormatter<ShopVerifyAge::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopVerifyAge;
}
