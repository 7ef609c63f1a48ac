#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/LocalBase.h"
#include "api/PlayerGetByTargetUid.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "net/HKWWW.h"
#include "net/HarwickIdLoginResponse.h"
#include "net/HttpDefine.h"
#include "net/HttpManager.h"
#include "net/msgpack/Writer.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "platform/rx/MainThreadRunner.h"
#include "platform/testing/LogCapture.h"
#include "support/ScriptedAuthClient.h"

namespace Vantor {
namespace {

using ConnectionDatas::PlayerGetByTargetUid;
using ConnectionDatas::TakeOverProfileConnectionBase;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using Testing::ScriptedAuthClient;
using Type = WWWKit::HttpDefine::TakeOverConnectionType;
using S = ResponseStatus;
using Auth = WWWKit::IAuthClient::AuthStatus;

using net_test::kBase;
constexpr const char* kHarwick = "http://127.0.0.1:8090/";
constexpr const char* kHarwickLogin = "http://127.0.0.1:8090/login";

std::vector<std::string> HeaderNames(const FakeRequest& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers.items()) names.push_back(name);
  return names;
}

std::string Header(const FakeRequest& request, const std::string& name) {
  const std::string* value = request.headers.Find(name);
  return value ? *value : "<none>";
}

std::string FormField(const FakeRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.FormFields())
    if (key == name) return value;
  return "<none>";
}

// The headers every profile request carries before its account and credential headers.
const std::vector<std::string> kCommon = {"CONTENT_TYPE",    "X-OS-TYPE",  "X-DATA-VERSION", "X-APP-VERSION",
                                          "X-ASSET-VERSION", "X-LANGUAGE", "ACCEPT",         "X-AUTH-VERSION"};

std::vector<std::string> With(std::vector<std::string> names, const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// A VM with its core and the facade over a scripted login; the game server answers every call with
// `status`, the developer-ID service's login with `tokenReply`.
class TakeOverProfileTest : public ::testing::Test {
 protected:
  TakeOverProfileTest() {
    HttpManager::SetHostUrl(std::string(kBase));
    WWWKit::HttpDefine::AuthUrl::SetHarwickIdBaseUrl(std::string(kHarwick));
    HttpManager::SetAuthClientFactory(ScriptedAuthClient::Factory(auth));
    host.web().Route("*", kHarwickLogin, [this](const FakeRequest&) { return tokenReply; });
    host.web().Route("*", std::string(kBase) + "*", [this](const FakeRequest&) {
      FakeReply reply = profileReply;
      reply.headers.Add("X-APP-STATUS", std::to_string(static_cast<int>(status)));
      return reply;
    });
    PlayerDataManager::Create();
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    core = std::make_unique<Core>(*vm);
    vm->SetVm(vm);
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = "tok-1";
    auth->status = Auth::Initialized;
  }
  ~TakeOverProfileTest() override {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    core.reset();
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
    WWWKit::HttpDefine::AuthUrl::SetHarwickIdBaseUrl(std::nullopt);
  }

  // Registers what the account screens register and records which ran with which status.
  void Watch(Parameter& record) {
    for (S s : {S::SUCCESS, S::ERROR_TIMEOUT, S::ERROR_UNHANDLE})
      record.SetCallbackResult(s, [this, s](WWWKit::HKWWW&, S status) { calls.push_back({s, status}); });
  }

  const std::vector<FakeRequest>& sent() { return host.web().requests(); }

  eng::testing::Host host;
  std::shared_ptr<ScriptedAuthClient::Shared> auth = std::make_shared<ScriptedAuthClient::Shared>();
  S status = S::SUCCESS;
  FakeReply profileReply = FakeReply::Text(200, "");
  FakeReply tokenReply = FakeReply::Text(200, R"({"token":"hw-token-9"})");
  VM* vm = nullptr;
  std::unique_ptr<Core> core;
  NodeRef<HttpManager> http;
  // (entry that ran, status it was given)
  std::vector<std::pair<S, S>> calls;
};

// ---- the record

TEST(TakeOverProfileRecord, UriFollowsTheCredentialKind) {
  HttpManager::SetHostUrl(std::string(kBase));
  const struct {
    int type;
    const char* uri;
  } cases[] = {
      {0, "http://127.0.0.1:8080/profile/id_token"},     {1, "http://127.0.0.1:8080/profile/id_token"},
      {2, "http://127.0.0.1:8080/profile/take_over_id"}, {3, "http://127.0.0.1:8080/profile/harwick_id"},
      {7, "http://127.0.0.1:8080/rpc"},                  {-1, "http://127.0.0.1:8080/rpc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    PlayerGetByTargetUid record(static_cast<Type>(c.type), "id", "pw");
    EXPECT_EQ(record.Uri(), c.uri);
    EXPECT_EQ(record.Method(), "player/get_by_target_uid");
    EXPECT_TRUE(record.GetCallback().empty());
    EXPECT_TRUE(record.EncryptFlg);
  }
  HttpManager::SetHostUrl(std::nullopt);
}

TEST(TakeOverProfileRecord, TokenConstructorKeepsTheTokenByKindAndRefusesTheRest) {
  PlayerGetByTargetUid twitter(Type::TWITTER, "t-1");
  EXPECT_EQ(twitter.IdToken, "t-1");
  EXPECT_FALSE(twitter.NeedHarwickIdTokenConnection());
  PlayerGetByTargetUid line(Type::LINE, "l-1");
  EXPECT_EQ(line.IdToken, "l-1");
  PlayerGetByTargetUid harwick(Type::HARWICK_ID, "h-1");
  EXPECT_EQ(harwick.HarwickIdToken, "h-1");
  EXPECT_TRUE(harwick.IdToken.empty());
  EXPECT_FALSE(harwick.NeedHarwickIdTokenConnection());

  const struct {
    int type;
    const char* message;
  } refused[] = {{2, "ConnectionType:TAKE_OVER_ID は使えません"}, {7, "ConnectionType:7 は使えません"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.type);
    try {
      PlayerGetByTargetUid record(static_cast<Type>(c.type), "x");
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }

  PlayerGetByTargetUid byPassword(Type::HARWICK_ID, "a@b.c", "pw");
  EXPECT_TRUE(byPassword.NeedHarwickIdTokenConnection());
  byPassword.SetHarwickIdToken("tok");
  EXPECT_FALSE(byPassword.NeedHarwickIdTokenConnection());
}

TEST(TakeOverProfileRecord, ReplyEnvelopeReadsByKeyAndSkipsUnknownKeys) {
  MessagePack::Writer w;
  w.WriteMapHeader(6);
  w.WriteString("surplus");
  w.WriteInt32(5);
  w.WriteString("app_error");
  w.WriteString("ae");
  w.WriteString("result");
  w.WriteMapHeader(1);
  w.WriteString("player_info");
  w.WriteNil();
  w.WriteString("jsonrpc");
  w.WriteString("2.0");
  w.WriteString("id");
  w.WriteString("1");
  w.WriteString("error");
  w.WriteNil();
  const std::vector<uint8_t> bytes = w.Take();
  MessagePack::Reader reader(bytes);
  const MessagePack::RecordFormatter<TakeOverProfileConnectionBase::ResponseData> formatter;
  const auto reply = formatter.Deserialize(reader);
  EXPECT_EQ(reply.jsonrpc, "2.0");
  EXPECT_EQ(reply.id, "1");
  EXPECT_EQ(reply.error, std::nullopt);
  EXPECT_EQ(reply.app_error, "ae");
  EXPECT_EQ(reader.Remaining(), 0u);

  // The base envelope writes its four keys in order, nil for none.
  TakeOverProfileConnectionBase::ResponseData envelope;
  envelope.jsonrpc = "2.0";
  MessagePack::Writer out;
  MessagePack::RecordFormatter<TakeOverProfileConnectionBase::ResponseData>().Serialize(out, envelope);
  MessagePack::Writer expected;
  expected.WriteMapHeader(4);
  expected.WriteString("jsonrpc");
  expected.WriteString("2.0");
  for (const char* key : {"id", "error", "app_error"}) {
    expected.WriteString(key);
    expected.WriteNil();
  }
  EXPECT_EQ(out.Take(), expected.Take());
}

TEST(TakeOverProfileRecord, DeveloperIdLoginReplyIsReadOnlyFromAJsonObject) {
  const struct {
    const char* text;
    std::optional<std::string> token;
    bool read;
  } cases[] = {
      {R"({"token":"t","error":"","panic":"p"})", "t", true},
      {R"({"error":"bad"})", std::nullopt, true},
      {R"({"token":5})", std::nullopt, true},
      {"<html>busy</html>", std::nullopt, false},
      {R"(["token"])", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto reply = HarwickIdLoginResponse::FromJson(c.text);
    ASSERT_EQ(reply.has_value(), c.read);
    if (reply) {
      EXPECT_EQ(reply->token, c.token);
    }
  }
}

// ---- the road through the facade

TEST_F(TakeOverProfileTest, EachCredentialKindSendsItsHeadersToItsUrl) {
  const struct {
    const char* name;
    std::function<std::shared_ptr<PlayerGetByTargetUid>()> make;
    std::vector<std::string> urls;
    std::vector<std::string> credentials;  // after the account headers
    std::vector<std::pair<std::string, std::string>> values;
  } cases[] = {
      {"developer id by e-mail and password",
       [] { return std::make_shared<PlayerGetByTargetUid>(Type::HARWICK_ID, "a@b.c", "secret-pw"); },
       {kHarwickLogin, "http://127.0.0.1:8080/profile/harwick_id"},
       {"X-HARWICK-ID-TOKEN"},
       {{"X-HARWICK-ID-TOKEN", "hw-token-9"}}},
      {"developer id by token",
       [] { return std::make_shared<PlayerGetByTargetUid>(Type::HARWICK_ID, "hw-given"); },
       {"http://127.0.0.1:8080/profile/harwick_id"},
       {"X-HARWICK-ID-TOKEN"},
       {{"X-HARWICK-ID-TOKEN", "hw-given"}}},
      {"take-over id",
       [] { return std::make_shared<PlayerGetByTargetUid>(Type::TAKE_OVER_ID, "1234567890", "abc123"); },
       {"http://127.0.0.1:8080/profile/take_over_id"},
       {"X-TAKEOVER-ID", "X-TAKEOVER-PASSWORD"},
       {{"X-TAKEOVER-ID", "1234567890"}, {"X-TAKEOVER-PASSWORD", "abc123"}}},
      {"line token",
       [] { return std::make_shared<PlayerGetByTargetUid>(Type::LINE, "line-tok"); },
       {"http://127.0.0.1:8080/profile/id_token"},
       {"X-ID-TOKEN"},
       {{"X-ID-TOKEN", "line-tok"}}},
      {"unknown kind",
       [] { return std::make_shared<PlayerGetByTargetUid>(static_cast<Type>(7), "id", "pw"); },
       {"http://127.0.0.1:8080/rpc"},
       {},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRequests();
    calls.clear();
    auto record = c.make();
    Watch(*record);
    http->AuthWWW(record);
    host.Frames(20);

    ASSERT_EQ(sent().size(), c.urls.size());
    for (size_t i = 0; i < c.urls.size(); ++i) EXPECT_EQ(sent()[i].url, c.urls[i]);
    const FakeRequest& profile = sent().back();
    EXPECT_EQ(profile.method, "POST");
    // The web layer's own form header comes last.
    EXPECT_EQ(HeaderNames(profile),
              With(With(With(kCommon, {"X-UUID", "X-PASSWORD", "X-TOKEN"}), c.credentials), {"Content-Type"}));
    EXPECT_EQ(Header(profile, "X-TOKEN"), "tok-1");
    EXPECT_EQ(Header(profile, "X-PASSWORD"), "pw-1");
    for (const auto& [name, value] : c.values) EXPECT_EQ(Header(profile, name), value);
    EXPECT_EQ(FormField(profile, "jsonrpc"), "2.0");
    EXPECT_EQ(FormField(profile, "id"), "1");
    EXPECT_EQ(FormField(profile, "method"), "player/get_by_target_uid");
    EXPECT_EQ(FormField(profile, "params"), "{}");
    EXPECT_EQ(profile.timeoutSeconds, 20);
    EXPECT_EQ(calls, (std::vector<std::pair<S, S>>{{S::SUCCESS, S::SUCCESS}}));
  }
}

TEST_F(TakeOverProfileTest, DeveloperIdLoginPayloadKeepsItsStructure) {
  const std::string email = "q\"uo\\te@b.c\",\"password\":\"x";
  const std::string password = "p\"w\\\n\u00e9";
  auto record = std::make_shared<PlayerGetByTargetUid>(Type::HARWICK_ID, email, password);
  eng::testing::LogCapture logs;
  http->AuthWWW(record);
  host.Frames(20);
  ASSERT_GE(sent().size(), 1u);
  EXPECT_EQ(sent()[0].method, "POST");
  const auto fields = sent()[0].FormFields();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].first, "payload");
  const auto payload = nlohmann::ordered_json::parse(fields[0].second);
  ASSERT_EQ(payload.size(), 2u);
  EXPECT_EQ(payload.begin().key(), "email");
  EXPECT_EQ(payload["email"], email);
  EXPECT_EQ(payload["password"], password);
  // Neither the credentials nor the token reach a log line.
  for (const auto& line : logs.lines()) {
    EXPECT_EQ(line.message.find("uo\\te"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("p\"w"), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find("hw-token-9"), std::string::npos) << line.message;
  }
}

TEST_F(TakeOverProfileTest, AFailedTokenLoginCallsOnlyTheUnhandledEntry) {
  const struct {
    const char* name;
    FakeReply reply;
    S reported;
  } cases[] = {
      {"connection error", FakeReply::Error(), S::ERROR_UNHANDLE},
      {"server error", FakeReply::Text(500, R"({"token":"from-an-error-page"})"), S::ERROR_UNHANDLE},
      {"time-out", FakeReply::TimedOut(), S::ERROR_TIMEOUT},
      {"not json", FakeReply::Text(200, "<html>maintenance</html>"), S::ERROR_UNHANDLE},
      {"no token", FakeReply::Text(200, R"({"error":"wrong password"})"), S::ERROR_UNHANDLE},
      {"empty token", FakeReply::Text(200, R"({"token":""})"), S::ERROR_UNHANDLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRequests();
    calls.clear();
    tokenReply = c.reply;
    auto record = std::make_shared<PlayerGetByTargetUid>(Type::HARWICK_ID, "a@b.c", "secret-pw");
    Watch(*record);
    http->AuthWWW(record);
    host.RunUntil([this] { return !calls.empty(); }, 30 * 60);
    host.Frames(10);
    EXPECT_EQ(calls, (std::vector<std::pair<S, S>>{{S::ERROR_UNHANDLE, c.reported}}));
    ASSERT_EQ(sent().size(), 1u);  // no profile request
    EXPECT_EQ(sent()[0].url, kHarwickLogin);
    EXPECT_TRUE(record->NeedHarwickIdTokenConnection());
  }
}

TEST_F(TakeOverProfileTest, AnAuthenticationFailureStartsNoReLogin) {
  profileReply = FakeReply::Text(401, "");
  auto record = std::make_shared<PlayerGetByTargetUid>(Type::TAKE_OVER_ID, "1234567890", "abc123");
  Watch(*record);
  http->AuthWWW(record);
  host.Frames(30);
  EXPECT_EQ(sent().size(), 1u);
  EXPECT_EQ(auth->refreshes, 0);
  EXPECT_EQ(auth->logins, 0);
  EXPECT_EQ(calls, (std::vector<std::pair<S, S>>{{S::ERROR_UNHANDLE, S::ERROR_UNHANDLE}}));
}

TEST_F(TakeOverProfileTest, ALoginErrorEndsInTheAuthEntryWithoutARequest) {
  const struct {
    const char* name;
    bool authEntry;
    S ran;
  } cases[] = {{"auth entry", true, S::ERROR_AUTH}, {"unhandled entry", false, S::ERROR_UNHANDLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRequests();
    calls.clear();
    auth->token.reset();
    auth->status = Auth::NotInitialized;
    auto record = std::make_shared<PlayerGetByTargetUid>(Type::LINE, "line-tok");
    Watch(*record);
    if (c.authEntry)
      record->SetCallbackResult(S::ERROR_AUTH, [this](WWWKit::HKWWW&, S s) { calls.push_back({S::ERROR_AUTH, s}); });
    http->AuthWWW(record);
    host.Frames(3);
    EXPECT_TRUE(calls.empty());  // still waiting for the login
    EXPECT_GE(auth->logins, 1);
    auth->Fail("refused");
    host.Frames(5);
    EXPECT_EQ(calls, (std::vector<std::pair<S, S>>{{c.ran, S::ERROR_AUTH}}));
    EXPECT_TRUE(sent().empty());
  }
}

TEST_F(TakeOverProfileTest, ACredentialWithALineBreakIsNotSentNorLogged) {
  eng::testing::LogCapture logs;
  auto record = std::make_shared<PlayerGetByTargetUid>(Type::TAKE_OVER_ID, "1234567890", "abc\r\nX-EVIL: 1");
  Watch(*record);
  http->AuthWWW(record);
  host.Frames(10);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(calls, (std::vector<std::pair<S, S>>{{S::ERROR_UNHANDLE, S::ERROR_UNHANDLE}}));
  for (const auto& line : logs.lines()) EXPECT_EQ(line.message.find("X-EVIL"), std::string::npos) << line.message;
}

TEST_F(TakeOverProfileTest, ARecordStillWithoutItsTokenIsDroppedByTheEngine) {
  auto record = std::make_shared<PlayerGetByTargetUid>(Type::HARWICK_ID, "a@b.c", "pw");
  Watch(*record);
  eng::testing::LogCapture logs;
  (void)rx::MainThreadRunner::Instance().Start(http->HttpClientScript()->AuthWWW(record));
  host.Frames(5);
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(logs.Contains("[AuthWWW]", eng::LogType::Error));
}

}  // namespace
}  // namespace Vantor
