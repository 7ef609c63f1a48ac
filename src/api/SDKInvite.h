/*
 * Describes a call that sends a uid and gets a link back. The class lives in the global namespace
 * and is then brought into both client namespaces by using declarations, so all three spellings
 * name one type.
 */
#pragma once
// "sdk/invite": the share link of the player's profile. Changes no player data.

#include <optional>
#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

// Outside the client's namespaces, as the server's record table names it.
class SDKInvite : public Vantor::ConnectionDatas::ConnectionBase {
 public:
  // Names from the client's namespaces need full qualification in this class, because deriving
  // from ConnectionBase does not bring its namespace into scope.
  struct RequestData : Vantor::ConnectionDatas::RequestRecord<RequestData> {
    std::string uid;
    RequestData() = default;
    explicit RequestData(std::string uid) : uid(std::move(uid)) {}
    static constexpr auto Fields() {
      return Vantor::MessagePack::FieldTable<RequestData>(Vantor::MessagePack::Field("uid", &RequestData::uid));
    }
  };
  struct Result {
    // May be missing even when there is a result, so test it before use.
    std::optional<std::string> url;
    static constexpr auto Fields() {
      return Vantor::MessagePack::FieldTable<Result>(Vantor::MessagePack::Field("url", &Result::url));
    }
  };
  using ResponseData = Vantor::ConnectionDatas::RPCResultResponse<Result>;

  std::string Method() const override { return "sdk/invite"; }
  Vantor::ConnectionDatas::ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    // Decodes the body as this call's envelope, then wraps it in the common ReplyObject type.
    return Vantor::ConnectionDatas::ReplyObject::From(reply.GetData<ResponseData>());
  }
};

namespace Vantor::ConnectionDatas {
using ::SDKInvite;
using SDKInvite_ResponseDataFormatter = MessagePack::RecordFormatter<SDKInvite::ResponseData>;
using SDKInvite_ResultFormatter = MessagePack::RecordFormatter<SDKInvite::Result>;
}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ::SDKInvite;
}
