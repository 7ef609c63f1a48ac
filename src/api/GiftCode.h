#pragma once
// "gift/code": redeems a gift code typed by the player. The code is a credential of sorts: a dump of the
// params shows its key only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// The answers of "error_code".
enum class GiftCodeResult : int32_t { Redeemed = 1000, Invalid = 1001, AlreadyUsed = 1002 };

}  // namespace Vantor::ConnectionDatas

// Outside the client's namespaces, as the server's record table names it.
class GiftCode : public Vantor::ConnectionDatas::ConnectionBase {
 public:
  struct RequestData : Vantor::ConnectionDatas::SensitiveRequestRecord<RequestData> {
    std::string code;
    RequestData() = default;
    explicit RequestData(std::string code) : code(std::move(code)) {}
    static constexpr auto Fields() {
      return Vantor::MessagePack::FieldTable<RequestData>(Vantor::MessagePack::Field("code", &RequestData::code));
    }
  };

  struct Result {
    int32_t error_code = 0;  // a GiftCodeResult; 0 when absent
    static constexpr auto Fields() {
      return Vantor::MessagePack::FieldTable<Result>(Vantor::MessagePack::Field("error_code", &Result::error_code));
    }
  };
  using ResponseData = Vantor::ConnectionDatas::RPCResultResponse<Result>;

  std::string Method() const override { return "gift/code"; }
  Vantor::ConnectionDatas::ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    return Vantor::ConnectionDatas::ReplyObject::From(reply.GetData<ResponseData>());
  }
};

namespace Vantor::ConnectionDatas {
using ::GiftCode;
using GiftCode_ResponseDataFormatter = MessagePack::RecordFormatter<GiftCode::ResponseData>;
using GiftCode_ResultFormatter = MessagePack::RecordFormatter<GiftCode::Result>;
}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ::GiftCode;
}
