/*
 * Describes a call without params whose reply holds one number. It only reads, so it leaves
 * IsPlayerDataModifie alone and uses the plain RPCResultResponse envelope.
 */
#pragma once
// "release/get_last": the time of the last release. No flow of the client sends it or reads the time.

#include <cstdint>
#include <memory>
#include <string>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ReleaseGetLast : public ConnectionBase {
 public:
  // An empty record rather than none, so that the call still has a params type with a field table
  // of zero rows.
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  struct Result {
    // Starts at 0, so a Result that nothing has filled cannot be told from one holding a real 0.
    int32_t last_released_at = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("last_released_at", &Result::last_released_at));
    }
  };

  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "release/get_last"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ReleaseGetLast_ResponseDataFormatter = MessagePack::RecordFormatter<ReleaseGetLast::ResponseData>;
using ReleaseGetLast_ResultFormatter = MessagePack::RecordFormatter<ReleaseGetLast::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ReleaseGetLast;
}
