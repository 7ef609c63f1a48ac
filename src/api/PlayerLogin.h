#pragma once
// "player/login": logs the player in on the game server. The result carries the server constants, the
// battle left unfinished (if any) and the player's data as a diff.

#include <memory>
#include <string>

#include "api/ReversionParameter.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"
#include "net/ServerConstDefine.h"

namespace Vantor::ConnectionDatas {

class PlayerLogin : public ConnectionBase {
 public:
  // Filled by the title flow; a login sent without it sends "{}".
  struct RequestData : RequestRecord<RequestData> {
    bool genuine = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("genuine", &RequestData::genuine));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    std::shared_ptr<ServerConstDefine> server_const;
    std::shared_ptr<ReversionParameter> reversion;  // null: no battle to return to
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("server_const", &Result::server_const), Field("reversion", &Result::reversion),
                                ModifiablePlayerResult::Fields());
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, ModifiablePlayerResponseData<Result>> {
   public:
    static constexpr auto Fields() {
      return MessagePack::FieldTable<ResponseData>(ModifiablePlayerResponseData<Result>::Fields());
    }
  };

  // Reads the reply on SUCCESS, so that the chained player-data update works on the kept object.
  PlayerLogin();

  std::string Method() const override { return "player/login"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerLogin_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerLogin::ResponseData>;
using PlayerLogin_ResultFormatter = MessagePack::RecordFormatter<PlayerLogin::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerLogin;
}
