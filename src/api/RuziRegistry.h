/*
 * Describes a call that sends one id and gets a yes or no back. The id is treated as personal
 * data: it goes out in the JSON params, while the MessagePack form of the request shows a mask in
 * its place.
 */
#pragma once
// "ruzi/registry": registers the player's id at the Ruzi service. No flow sends it.

#include <string>
#include <utility>

#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class RuziRegistry : public ConnectionBase {
 public:
  // Every field listed in Fields is masked by the base, so a field added there needs no masking
  // code. An id "abc" is dumped as "***".
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string ruzi_id;
    RequestData() = default;
    explicit RequestData(std::string ruzi_id) : ruzi_id(std::move(ruzi_id)) {}
    static constexpr auto Fields() {
      return MessagePack::FieldTable<RequestData>(MessagePack::Field("ruzi_id", &RequestData::ruzi_id));
    }
  };
  struct Result {
    // False until a reply sets it, so an unfilled Result reads as not registered.
    bool is_registry = false;
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("is_registry", &Result::is_registry));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "ruzi/registry"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using RuziRegistry_ResponseDataFormatter = MessagePack::RecordFormatter<RuziRegistry::ResponseData>;
using RuziRegistry_ResultFormatter = MessagePack::RecordFormatter<RuziRegistry::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RuziRegistry;
}
