#pragma once
// "player/takeover": moves the device to the account of a take-over id and password. The reply's diff is
// read but never merged: the sender drops the player data after a switch.

#include <string>
#include <utility>

#include "api/ReplyShapes.h"
#include "api/SensitiveRequestRecord.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class SwitchAccount : public ConnectionBase {
 public:
  struct RequestData : SensitiveRequestRecord<RequestData> {
    std::string id;
    std::string password;
    RequestData() = default;
    RequestData(std::string id, std::string password) : id(std::move(id)), password(std::move(password)) {}
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("id", &RequestData::id), Field("password", &RequestData::password));
    }
  };
  using Result = ChangesOnlyResult<SwitchAccount>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/takeover"; }
  bool IsPlayerDataModifie() const override { return false; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using SwitchAccount_ResponseDataFormatter = MessagePack::RecordFormatter<SwitchAccount::ResponseData>;
using SwitchAccount_ResultFormatter = MessagePack::RecordFormatter<SwitchAccount::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::SwitchAccount;
}
