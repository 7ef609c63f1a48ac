#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"
#include "net/HKWWW.h"
#include "net/NoAuthConnectionBase.h"

namespace Vantor {

enum class PlayerActionType : int32_t { StartLoad = 0, LoadFinished = 1 };
KORVET_ENUM_NAMES(PlayerActionType, {PlayerActionType::StartLoad, "StartLoad"},
                  {PlayerActionType::LoadFinished, "LoadFinished"})

// "player/notify_action_no_auth": tells the server how far the client has come; sent without
// authentication.
class PlayerNotifyActionNoAuth : public ConnectionDatas::NoAuthConnectionBase {
 public:
  struct RequestData : ConnectionDatas::RequestRecord<RequestData> {
    int32_t action_type = 0;
    std::string extra;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("action_type", &RequestData::action_type),
                                     Field("extra", &RequestData::extra));
    }
  };

  PlayerNotifyActionNoAuth(PlayerActionType actionType, std::string extra);

  std::string Method() const override { return "player/notify_action_no_auth"; }
  std::string method() const override { return Method(); }
  ConnectionDatas::ReplyObject GetData(WWWKit::HKWWW& reply) const override {
    return ConnectionDatas::ReplyObject::From(reply.GetData<ResponseData>());
  }

  // As built; the params sent are the Request made from them.
  int32_t action_type = 0;
  std::string extra;
};

}  // namespace Vantor
