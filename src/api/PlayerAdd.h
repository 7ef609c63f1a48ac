/*
 * Builds the account-creation request from credentials and decodes its reply. SetAuthData has to
 * run before the record is sent, because nothing else here fills Request. GetData then reads the
 * HTTP reply as ResponseData, whose result brings the server constants together with the
 * player-data changes.
 */
#pragma once
// "player/add": creates the player of the stored device account. No flow of the client sends it.

#include <memory>
#include <string>

#include "api/SensitiveRequestRecord.h"
#include "net/AuthData.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"
#include "net/ServerConstDefine.h"

namespace Vantor::ConnectionDatas {

class PlayerAdd : public ConnectionBase {
 public:
  // The params are the account's credentials themselves: {"uuid", "pw"}.
  struct AuthDataRequest : SensitiveRequestRecord<AuthDataRequest>, AuthData {
    AuthDataRequest() = default;
    explicit AuthDataRequest(const AuthData& data) : AuthData(data) {}
    // Rebinds AuthData's own table to this type, so a key added to that table is sent from here as
    // well.
    static constexpr auto Fields() { return MessagePack::FieldTable<AuthDataRequest>(AuthData::Fields()); }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    std::shared_ptr<ServerConstDefine> server_const;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // The inherited fields have to be joined in by name: without the ModifiablePlayerResult
      // table, this one would describe server_const alone.
      return FieldTable<Result>(Field("server_const", &Result::server_const), ModifiablePlayerResult::Fields());
    }
  };

  class ResponseData : public ReplyMembers<ResponseData, ModifiablePlayerResponseData<Result>> {
   public:
    // Adds no key of its own; the base's table is only rebound, so that the formatter works on the
    // derived type.
    static constexpr auto Fields() {
      return MessagePack::FieldTable<ResponseData>(ModifiablePlayerResponseData<Result>::Fields());
    }
  };

  // Stores the account's credentials as Request.
  void SetAuthData(const AuthData& data) { Request = std::make_shared<AuthDataRequest>(data); }

  std::string Method() const override { return "player/add"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerAdd_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerAdd::ResponseData>;
using PlayerAdd_ResultFormatter = MessagePack::RecordFormatter<PlayerAdd::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerAdd;
}
