#pragma once
// The JSON-RPC record base: the reply envelopes, the player-data diff, and the SUCCESS entry that
// applies the diff after the caller's own action.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerDataSet.h"
#include "data/player/ProgressRecords.h"
#include "net/Parameter.h"

namespace Vantor::ConnectionDatas {

class RPCParameter : public Parameter {
 public:
  // The JSON-RPC reply envelope.
  class ResponseData : public ReplyMembers<ResponseData, Parameter::ResponseData> {
   public:
    std::optional<std::string> jsonrpc;
    std::optional<std::string> id;
    std::optional<std::string> error;
    std::optional<std::string> app_error;

    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ResponseData>(Field("jsonrpc", &ResponseData::jsonrpc), Field("id", &ResponseData::id),
                                      Field("error", &ResponseData::error),
                                      Field("app_error", &ResponseData::app_error));
    }
  };

  // The player-data diff of a reply; any member may be null.
  class ModifiablePlayerResult : public ReplyMembers<ModifiablePlayerResult, ReplyRecord> {
   public:
    std::shared_ptr<PlayerData::PlayerDataSet> updated;
    std::shared_ptr<PlayerData::PlayerDataSet> deleted;
    std::optional<std::vector<std::shared_ptr<PlayerData::UpdatedMission>>> updated_missions;

    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ModifiablePlayerResult>(Field("updated", &ModifiablePlayerResult::updated),
                                                Field("deleted", &ModifiablePlayerResult::deleted),
                                                Field("updated_missions", &ModifiablePlayerResult::updated_missions));
    }
  };

  // The envelope of a reply that carries a diff; T derives from ModifiablePlayerResult.
  template <class T>
  class ModifiablePlayerResponseData : public ReplyMembers<ModifiablePlayerResponseData<T>, ResponseData> {
   public:
    std::shared_ptr<T> result;

    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ModifiablePlayerResponseData>(Field("result", &ModifiablePlayerResponseData::result),
                                                      ResponseData::Fields());
    }
  };

  // Binds SUCCESS to this record's PlayerDataModifiedHandler.
  RPCParameter();
  // A copy or a moved record keeps its binding to itself, not to the record it came from.
  RPCParameter(const RPCParameter& other);
  RPCParameter(RPCParameter&& other) noexcept;
  RPCParameter& operator=(const RPCParameter& other);
  RPCParameter& operator=(RPCParameter&& other) noexcept;

  WWWKit::WWWClient::HttpMethod HttpMethod() const override { return WWWKit::WWWClient::HttpMethod::POST; }
  std::string Uri() const override = 0;
  std::string Jsonrpc() const override { return "2.0"; }
  std::string Id() const override { return "1"; }
  std::string Method() const override { return ""; }
  bool BatchType() const override { return false; }
  virtual bool IsPlayerDataModifie() const { return false; }
  // The decoded reply body, normally reply.GetData<X::ResponseData>().
  virtual ReplyObject GetData(WWWKit::HKWWW& reply) const = 0;

  // Hides Parameter::SetCallbackResult: held as an RPCParameter, a SUCCESS action on a record whose
  // reply changes player data runs first and the diff is applied after it.
  void SetCallbackResult(ResponseStatus status, Callback callback);
  // Appends the handler to the SUCCESS entry, a second time when it is already there.
  void PlayerDataModified();
  void PlayerDataModifiedHandler(WWWKit::HKWWW& reply, ResponseStatus status) const;

 private:
  // The SUCCESS binding; a named type, so that a copied record can find and rebind it.
  struct Binding {
    const RPCParameter* self;
    void operator()(WWWKit::HKWWW& reply, ResponseStatus status) const {
      self->PlayerDataModifiedHandler(reply, status);
    }
  };
  void Rebind(const RPCParameter* from);
};

// The reply of a call whose "result" is one record: "result" first, then the envelope's four.
template <class R>
class RPCResultResponse : public ReplyMembers<RPCResultResponse<R>, RPCParameter::ResponseData> {
 public:
  std::shared_ptr<R> result;

  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<RPCResultResponse>(Field("result", &RPCResultResponse::result),
                                         RPCParameter::ResponseData::Fields());
  }
};

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::RPCParameter;
}
