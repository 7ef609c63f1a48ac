#pragma once
// The base of the profile lookups sent to the authentication server before a take-over or an account
// switch: the URL follows the credential kind, the credential travels in request headers, and the reply
// changes no player data.

#include <optional>
#include <string>

#include "net/HKWWW.h"
#include "net/HttpDefine.h"
#include "net/Parameter.h"

namespace Vantor::ConnectionDatas {

class TakeOverProfileConnectionBase : public Parameter {
 public:
  using TakeOverConnectionType = WWWKit::HttpDefine::TakeOverConnectionType;

  // The reply envelope; a concrete reply declares its "result" in front of these.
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

  // Any type is taken.
  TakeOverProfileConnectionBase(TakeOverConnectionType type, std::string emailOrId, std::string password);
  // TWITTER and LINE keep the token as IdToken, HARWICK_ID as HarwickIdToken; any other type raises
  // std::invalid_argument "ConnectionType:{0} は使えません".
  TakeOverProfileConnectionBase(TakeOverConnectionType type, std::string token);

  WWWKit::WWWClient::HttpMethod HttpMethod() const override { return WWWKit::WWWClient::HttpMethod::POST; }
  // By the credential kind; any other value: the API base URL + "rpc".
  std::string Uri() const override;
  std::string Jsonrpc() const override { return "2.0"; }
  std::string Id() const override { return "1"; }
  std::string Method() const override { return ""; }
  bool BatchType() const override { return false; }

  // The concrete record decodes the reply as its own reply record.
  virtual ReplyObject GetData(WWWKit::HKWWW& reply) const = 0;

  void SetHarwickIdToken(std::string token) { HarwickIdToken = std::move(token); }
  // A developer-ID record that has no token yet.
  bool NeedHarwickIdTokenConnection() const;

  TakeOverConnectionType ConnectionType = TakeOverConnectionType::TWITTER;
  std::string EmailOrId;
  std::string Password;
  std::string IdToken;
  std::string HarwickIdToken;
};

}  // namespace Vantor::ConnectionDatas
