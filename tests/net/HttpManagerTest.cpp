#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/LocalBase.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/HttpManager.h"
#include "data/connection/NoAuthConnectionBase.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "support/ScriptedAuthClient.h"

namespace {

using Vantor::AuthData;
using Vantor::HttpManager;
using Vantor::MakeNode;
using Vantor::NodeRef;
using Vantor::Parameter;
using Vantor::PlayerPrefsController;
using Vantor::ResponseStatus;
using Vantor::ConnectionDatas::ReplyObject;
using Vantor::Testing::ScriptedAuthClient;
using WWWKit::HKWWW;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using Auth = WWWKit::IAuthClient::AuthStatus;

using net_test::kBase;
constexpr const char* kRpc = "http://127.0.0.1:8080/rpc";
constexpr const char* kNoAuthRpc = "http://127.0.0.1:8080/no_auth_rpc";

class AuthRecord : public Vantor::ConnectionDatas::ConnectionBase {
 public:
  explicit AuthRecord(std::string method = "test/auth") : method_(std::move(method)) {}
  std::string Method() const override { return method_; }
  ReplyObject GetData(HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

 private:
  std::string method_;
};

class OpenRecord : public Vantor::ConnectionDatas::NoAuthConnectionBase {
 public:
  explicit OpenRecord(std::string method = "test/open") : method_(std::move(method)) {}
  std::string Method() const override { return method_; }
  ReplyObject GetData(HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }

 private:
  std::string method_;
};

// A sequence whose data-version-up default is seen by the test instead of starting a download.
class CountingSequence : public Vantor::SequenceBase {
 public:
  using SequenceBase::SequenceBase;
  void DataVersionUp(HKWWW&, ResponseStatus) override { ++dataVersionUps; }
  int dataVersionUps = 0;
};

// Counts its calls and fills nothing.
class CountingHandler : public Vantor::IHttpConnectionErrorHandler {
 public:
  void SetUndefinedCallback(Parameter&) override { ++calls; }
  int calls = 0;
};

std::string FormField(const FakeRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.FormFields())
    if (key == name) return value;
  return "";
}

// A VM with its core and the facade, an engine that logs in through a script, and a game server that
// answers every call with the status `status`.
class HttpManagerTest : public ::testing::Test {
 protected:
  HttpManagerTest() {
    HttpManager::SetHostUrl(std::string(kBase));
    HttpManager::SetAuthClientFactory(ScriptedAuthClient::Factory(auth));
    host.web().Route("*", std::string(kBase) + "*", [this](const FakeRequest&) {
      return FakeReply::Text(200, "", {{"X-APP-STATUS", std::to_string(static_cast<int>(status))}});
    });
    Vantor::PlayerDataManager::Create();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
    vm->SetVm(vm);
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
    LoggedIn("tok-1");
  }
  ~HttpManagerTest() override {
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    core.reset();
    HttpManager::SetAuthClientFactory({});
    HttpManager::SetHostUrl(std::nullopt);
  }

  void LoggedIn(std::string token) {
    auth->authData = AuthData("uuid-1", "pw-1");
    auth->token = std::move(token);
    auth->status = Auth::Initialized;
  }

  const std::vector<FakeRequest>& sent() { return host.web().requests(); }
  bool Idle() { return http->HttpClientScript()->queue().IsNone() && host.web().pending() == 0; }
  // Frames until the requests so far have been answered (a task queues its request a frame after the call).
  void Settle() {
    host.Frames(2);
    host.RunUntil([this] { return Idle(); }, 30);
  }

  eng::testing::Host host;
  std::shared_ptr<ScriptedAuthClient::Shared> auth = std::make_shared<ScriptedAuthClient::Shared>();
  ResponseStatus status = ResponseStatus::SUCCESS;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  NodeRef<HttpManager> http;
};

// ---- routing

TEST_F(HttpManagerTest, EachOperationTakesItsRoadWithItsHeaders) {
  const HttpManager::Headers extra{{"X-EXTRA", "e-1"}};
  const struct {
    const char* name;
    std::function<void(HttpManager&)> send;
    const char* road;  // the operation the log line names
    const char* url;
    bool token;  // X-TOKEN and X-UUID
    bool extra;
  } rows[] = {
      {"WWW, auth record", [](HttpManager& h) { h.WWW(std::make_shared<AuthRecord>()); }, "WWW", kRpc, true, false},
      {"WWW, no-auth record", [](HttpManager& h) { h.WWW(std::make_shared<OpenRecord>()); }, "NoAuthWWW", kNoAuthRpc,
       false, false},
      {"NoAuthWWW, auth record: through WWW, headers dropped",
       [&](HttpManager& h) { h.NoAuthWWW(std::make_shared<AuthRecord>(), extra); }, "WWW", kRpc, true, false},
      {"NoAuthWWW, no-auth record", [&](HttpManager& h) { h.NoAuthWWW(std::make_shared<OpenRecord>(), extra); },
       "NoAuthWWW", kNoAuthRpc, false, true},
      {"AuthWWW, record", [&](HttpManager& h) { h.AuthWWW(std::make_shared<AuthRecord>(), extra); }, "AuthWWW", kRpc,
       true, true},
      {"InitializeWWW", [](HttpManager& h) { h.InitializeWWW(std::make_shared<AuthRecord>()); }, "InitializeWWW",
       kRpc, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.web().ClearRequests();
    const std::string line = std::string("[HttpManager] ") + row.road + ": " + row.url;
    const size_t lines = host.log().Count(line);
    row.send(*http);
    EXPECT_EQ(host.log().Count(line), lines + 1);
    Settle();
    ASSERT_EQ(sent().size(), 1u);
    const FakeRequest& request = sent()[0];
    EXPECT_EQ(request.url, row.url);
    EXPECT_EQ(request.headers.Has("X-TOKEN"), row.token);
    EXPECT_EQ(request.headers.Has("X-UUID"), row.token);
    EXPECT_EQ(request.headers.Has("X-EXTRA"), row.extra);
  }
}

TEST_F(HttpManagerTest, UrlKindsGetNoSequenceDefaultsAndCrossOriginIgnoresItsHeaders) {
  CountingHandler handler;
  http->SetErrorHandler(&handler);
  auto calls = std::make_shared<std::vector<ResponseStatus>>();
  auto callback = [calls](HKWWW*, ResponseStatus s) { calls->push_back(s); };
  const std::string url = std::string(kBase) + "page";
  const struct {
    const char* name;
    std::function<void()> send;
    const char* method;
    bool extra;
  } rows[] = {
      {"NoAuthWWW", [&] { http->NoAuthWWW(url, HttpManager::Headers{{"X-EXTRA", "1"}}, callback); }, "POST", true},
      {"AuthWWW", [&] { http->AuthWWW(url, HttpManager::Headers{{"X-EXTRA", "1"}}, callback); }, "POST", true},
      {"TextureWWW", [&] { http->TextureWWW(url, callback); }, "GET", false},
      {"CrossOriginWWW",
       [&] { http->CrossOriginWWW(url, HttpManager::FormFields{{"a", "1"}}, callback, HttpManager::Headers{{"X-EXTRA", "1"}}); },
       "POST", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.web().ClearRequests();
    calls->clear();
    row.send();
    Settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].url, url);
    EXPECT_EQ(sent()[0].method, row.method);
    EXPECT_EQ(sent()[0].headers.Has("X-EXTRA"), row.extra);
    EXPECT_EQ(*calls, std::vector<ResponseStatus>{ResponseStatus::SUCCESS});
  }
  EXPECT_EQ(handler.calls, 0);
}

TEST_F(HttpManagerTest, TheUrlLogLineCarriesNoUserPartAndNoQuery) {
  const struct {
    const char* url;
    const char* logged;
  } rows[] = {
      {"http://127.0.0.1:8080/page?token=secret-1", "http://127.0.0.1:8080/page"},
      {"http://user:secret-2@127.0.0.1:8080/page#frag", "http://127.0.0.1:8080/page"},
      {"http://user:secret-3@127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://127.0.0.1:8080/a@b/c", "http://127.0.0.1:8080/a@b/c"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.url);
    http->NoAuthWWW(row.url, std::nullopt, nullptr);
    EXPECT_TRUE(host.log().Contains(std::string("[HttpManager] NoAuthWWW: ") + row.logged));
  }
  Settle();
  for (const auto& line : host.log().lines()) {
    if (line.message.find("[HttpManager]") == std::string::npos) continue;
    EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;
  }
}

// ---- open statuses

TEST_F(HttpManagerTest, TheSequenceFillsOnlyTheStatusesARecordLeftOpen) {
  auto sequence = MakeNode<CountingSequence>(*vm, &vm->transform());
  http->SetErrorHandler(sequence.get());
  status = ResponseStatus::DATA_VERSION_UP;

  // Without its own 90001 entry the sequence's default answers the reply.
  auto bare = std::make_shared<AuthRecord>();
  bare->Callbacks.erase(ResponseStatus::SUCCESS);
  http->WWW(bare);
  EXPECT_TRUE(bare->IsResponseStatus(ResponseStatus::DATA_VERSION_UP));
  EXPECT_TRUE(bare->IsResponseStatus(ResponseStatus::SUCCESS_UNHANDLE));
  EXPECT_FALSE(bare->IsResponseStatus(ResponseStatus::SUCCESS));
  Settle();
  EXPECT_EQ(sequence->dataVersionUps, 1);

  // Its own entry is kept, and the sequence's default does not run.
  auto own = std::make_shared<OpenRecord>();
  int ownCalls = 0;
  own->SetCallbackResult(ResponseStatus::DATA_VERSION_UP, [&](HKWWW&, ResponseStatus) { ++ownCalls; });
  http->NoAuthWWW(own);
  Settle();
  EXPECT_EQ(ownCalls, 1);
  EXPECT_EQ(sequence->dataVersionUps, 1);
}

TEST_F(HttpManagerTest, WithoutAHandlerNothingIsAddedAndADestroyedNodeHandlerIsAbsent) {
  auto first = std::make_shared<AuthRecord>();
  const auto before = first->callbacks().size();
  http->WWW(first);
  EXPECT_EQ(first->callbacks().size(), before);

  auto sequence = MakeNode<CountingSequence>(*vm, &vm->transform());
  http->SetErrorHandler(sequence.get());
  EXPECT_NE(http->errorHandler(), nullptr);
  sequence->Kill();
  host.Frame();
  ASSERT_FALSE(sequence);
  EXPECT_EQ(http->errorHandler(), nullptr);
  auto second = std::make_shared<AuthRecord>();
  http->WWW(second);
  EXPECT_EQ(second->callbacks().size(), before);
}

// ---- timing

TEST_F(HttpManagerTest, NothingIsSentInTheFrameOfTheCallTheTaskStartsInTheNextUpdate) {
  http->WWW(std::make_shared<AuthRecord>());
  http->NoAuthWWW(std::string(kBase) + "page", std::nullopt, nullptr);
  EXPECT_TRUE(http->HttpClientScript()->queue().IsNone());
  EXPECT_TRUE(sent().empty());
  host.Frame();
  // Both tasks ran their first step: queued, the head on the wire.
  EXPECT_FALSE(http->HttpClientScript()->queue().IsNone());
  EXPECT_EQ(sent().size(), 1u);
  Settle();
  EXPECT_EQ(sent().size(), 2u);
}

// ---- account

TEST_F(HttpManagerTest, LogOutAndUserDeletionClearTheAccountAndTheNextRequestWaitsForALogin) {
  const struct {
    const char* name;
    void (HttpManager::*clear)();
  } rows[] = {{"LogOutAuthData", &HttpManager::LogOutAuthData}, {"DeleteUserData", &HttpManager::DeleteUserData}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LoggedIn("tok-1");
    PlayerPrefsController::SaveAuthData(AuthData("uuid-1", "pw-1"));
    PlayerPrefsController::SaveAuthVersion("v2");
    PlayerPrefsController::SavePlayerDisplayId(4242);
    Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<::PlayerData::PlayerDataSet>());
    http->Init(Korvet::nsLanguageType::JAPANESE);
    ASSERT_TRUE(http->authData().has_value());

    ((*http).*row.clear)();
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
    EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "");
    EXPECT_EQ(PlayerPrefsController::GetPlayerDisplayId(), 0);
    EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet(), nullptr);
    EXPECT_FALSE(http->authData().has_value());
    EXPECT_FALSE(http->GetAuthUUID().has_value());
    EXPECT_FALSE(auth->token.has_value());

    host.web().ClearRequests();
    const int logins = auth->logins;
    http->WWW(std::make_shared<AuthRecord>());
    host.Frames(5);
    EXPECT_EQ(auth->logins, logins + 1);
    EXPECT_TRUE(sent().empty());
    LoggedIn("tok-2");
    Settle();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(*sent()[0].headers.Find("X-TOKEN"), "tok-2");
  }
}

TEST(HttpManagerStoreTest, ALogOutSurvivesTheNextStart) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "facade_logout_test";
  std::filesystem::remove_all(dir);
  eng::testing::HostOptions options;
  options.dataDir = dir;
  {
    eng::testing::Host host(options);
    PlayerPrefsController::SaveAuthData(AuthData("uuid-9", "pw-9"));  // flushed
    PlayerPrefsController::SaveAuthVersion("v9");
    PlayerPrefsController::Save();
    auto& root = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    auto http = MakeNode<HttpManager>(root, &root.transform(), Korvet::nsLanguageType::JAPANESE);
    ASSERT_EQ(http->GetAuthUUID(), "uuid-9");
    http->LogOutAuthData();
  }
  {
    eng::testing::Host host(options);
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
    EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "");
  }
  std::filesystem::remove_all(dir);
}

TEST_F(HttpManagerTest, InitWhileARequestWaitsForLoginRetiresItAndRereadsTheStore) {
  auth->token.reset();
  auth->status = Auth::NotInitialized;
  int calls = 0;
  auto record = std::make_shared<AuthRecord>();
  for (ResponseStatus s : {ResponseStatus::SUCCESS, ResponseStatus::SUCCESS_UNHANDLE, ResponseStatus::ERROR_UNHANDLE,
                           ResponseStatus::ERROR_AUTH})
    record->Parameter::SetCallbackResult(s, [&](HKWWW&, ResponseStatus) { ++calls; });
  http->WWW(record);
  host.Frames(3);
  ASSERT_TRUE(sent().empty());
  const auto old = http->HttpClientScript();

  PlayerPrefsController::SaveAuthData(AuthData("uuid-new", "pw-new"));
  PlayerPrefsController::SaveAuthVersion("v7");
  http->Init(Korvet::nsLanguageType::ENGLISH);
  EXPECT_NE(http->HttpClientScript(), old);
  EXPECT_EQ(http->GetAuthUUID(), "uuid-new");
  EXPECT_EQ(http->HttpClientScript()->authVersion(), "v7");
  EXPECT_EQ(auth->authVersion, "v7");
  EXPECT_EQ(http->HttpClientScript()->language(), Korvet::nsLanguageType::ENGLISH);
  EXPECT_EQ(http->language(), Korvet::nsLanguageType::ENGLISH);

  LoggedIn("tok-3");
  host.Frames(10);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpManagerTest, SetAuthVersionStoresItAndHandsItToTheEngine) {
  http->SetAuthVersion("v5");
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "v5");
  EXPECT_EQ(http->HttpClientScript()->authVersion(), "v5");
  http->Init(Korvet::nsLanguageType::JAPANESE);
  EXPECT_EQ(http->HttpClientScript()->authVersion(), "v5");
}

TEST_F(HttpManagerTest, ForwardsReachTheEngine) {
  http->SetLanguageType(Korvet::nsLanguageType::ENGLISH);
  http->SetAssetBundleVersion({4, 5, 6, std::nullopt});
  http->SetIgnoreDataVersionUp(true);
  http->WWW(std::make_shared<AuthRecord>());
  Settle();
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(*sent()[0].headers.Find("X-ASSET-VERSION"), "4.5.6");
  EXPECT_EQ(*sent()[0].headers.Find("X-LANGUAGE"),
            Korvet::nsLanguageTypeExtension::GetLocalizeName(Korvet::nsLanguageType::ENGLISH));
  EXPECT_TRUE(sent()[0].headers.Has("X-IGNORE-DATA-VERSION"));

  EXPECT_TRUE(http->CanAuthConnection());
  auth->status = Auth::SimpleLoginError;
  auth->error = "failed";
  std::string message;
  EXPECT_TRUE(http->HasConnectionError(message));
  EXPECT_EQ(message, "failed");
  EXPECT_THROW(http->FirebaseReLogin(nullptr), std::logic_error);

  HttpManager::SetHostUrl(std::nullopt);
  http->HttpClientScript()->SetHostUrl("http://127.0.0.1:9000/");
  EXPECT_EQ(HttpManager::HostUrl(), "http://127.0.0.1:9000/");
}

TEST_F(HttpManagerTest, AllCancelSilencesQueuedRequests) {
  int calls = 0;
  auto record = std::make_shared<AuthRecord>();
  record->Parameter::SetCallbackResult(ResponseStatus::SUCCESS, [&](HKWWW&, ResponseStatus) { ++calls; });
  http->WWW(record);
  http->AllCancel();
  host.Frames(5);
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(calls, 0);
}

// ---- re-send

TEST_F(HttpManagerTest, ResendTakesTheFirstRoadAgain) {
  const HttpManager::Headers order{{"X-ORDER", "o-1"}};
  const struct {
    const char* name;
    std::function<std::shared_ptr<Parameter>(HttpManager&)> first;
    const char* url;
    bool extra;
  } rows[] = {
      {"NoAuthWWW with headers",
       [&](HttpManager& h) {
         auto r = std::make_shared<OpenRecord>();
         h.NoAuthWWW(r, order);
         return r;
       },
       kNoAuthRpc, true},
      {"AuthWWW with headers",
       [&](HttpManager& h) {
         auto r = std::make_shared<AuthRecord>();
         h.AuthWWW(r, order);
         return r;
       },
       kRpc, true},
      {"NoAuthWWW of an auth record went through WWW",
       [&](HttpManager& h) {
         auto r = std::make_shared<AuthRecord>();
         h.NoAuthWWW(r, order);
         return r;
       },
       kRpc, false},
      {"never sent: WWW",
       [](HttpManager&) { return std::make_shared<OpenRecord>(); }, kNoAuthRpc, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    host.web().ClearRequests();
    auto record = row.first(*http);
    Settle();
    const size_t first = sent().size();
    http->Resend(record);
    Settle();
    ASSERT_EQ(sent().size(), first + 1);
    for (const FakeRequest& request : sent()) {
      EXPECT_EQ(request.url, row.url);
      EXPECT_EQ(request.headers.Has("X-ORDER"), row.extra);
      if (const std::string* value = request.headers.Find("X-ORDER")) {
        EXPECT_EQ(*value, "o-1");
      }
    }
  }
}

TEST_F(HttpManagerTest, ResendOfAnInitializeRecordQueuesAtHigh) {
  auto init = std::make_shared<AuthRecord>("test/initialize");
  http->InitializeWWW(init);
  Settle();
  ASSERT_EQ(sent().size(), 1u);
  host.web().ClearRequests();

  // A slow call holds the wire while a Normal request and the re-send queue up behind it.
  host.web().ClearRoutes();
  host.web().Route("*", std::string(kBase) + "*", [](const FakeRequest&) {
    return FakeReply::Text(200, "", {{"X-APP-STATUS", "10000"}}).After(5);
  });
  http->WWW(std::make_shared<AuthRecord>("test/slow"));
  host.Frame();
  ASSERT_EQ(sent().size(), 1u);
  http->WWW(std::make_shared<AuthRecord>("test/normal"));
  http->Resend(init);
  host.RunUntil([&] { return sent().size() == 3 && Idle(); }, 60);
  ASSERT_EQ(sent().size(), 3u);
  EXPECT_EQ(FormField(sent()[1], "method"), "test/initialize");
  EXPECT_EQ(FormField(sent()[2], "method"), "test/normal");
  EXPECT_EQ(init->sentAs().priority, WWWKit::HttpClientQueue::QueuePriority::High);
}

}  // namespace
