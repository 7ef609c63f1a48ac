#pragma once
// "gift/code": redeems a gift code typed by the player. The code is a credential of sorts: a dump of the
// params shows its key only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "net/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The answers of "error_code".
enum class GiftCodeResult : int32_t { Redeemed = 1000, Invalid = 1001, AlreadyUsed = 1002 };

class GiftCode : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string code;
    RequestData() = default;
    explicit RequestData(std::string code) : code(std::move(code)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("code", &RequestData::code));
    }
  };

  struct Result {
    int32_t error_code = 0;  // a GiftCodeResult; 0 when absent
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("error_code", &Result::error_code));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "gift/code"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using GiftCode_ResponseDataFormatter = MessagePack::RecordFormatter<GiftCode::ResponseData>;
using GiftCode_ResultFormatter = MessagePack::RecordFormatter<GiftCode::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::GiftCode;
}
