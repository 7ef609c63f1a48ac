/*
 * Drives the authentication client and its request queue against a local API peer, checking
 * tokens, saved accounts and login states. The fixture's constructor points process-wide settings
 * (host URL, auth channel, user reset handler, saved account data) at the peer and at its own
 * fields, and its destructor undoes them, so one test's account does not leak into the next. A
 * test first sets up the peer's accounts and faults, then starts a call or a login, then waits
 * with RunReal until a condition holds. Results are read after that wait, because the work goes on
 * while the host runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ApiPeer.h"
#include "core/korvet/CoroutineObject.h"
#include "data/player/PlayerPrefsController.h"
#include "net/AuthClient.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/HttpManager.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "platform/testing/Host.h"
#include "support/RealTime.h"

namespace Vantor {
namespace {

using ConnectionDatas::ConnectionBase;
using ConnectionDatas::ReplyObject;
using eng::testing::Host;
using WWWKit::AuthClient;
using WWWKit::HKWWW;
using Priority = WWWKit::HttpClientQueue::QueuePriority;
using Status = WWWKit::IAuthClient::AuthStatus;
using S = ResponseStatus;

// The smallest authenticated call: its reply data is left empty because the tests look only at the
// status it ends with.
class PingRecord : public ConnectionBase {
 public:
  std::string Method() const override { return "player/ping"; }
  ReplyObject GetData(HKWWW&) const override { return ReplyObject(); }
};

// The authentication client against the local API peer over real HTTP.
class AuthPeerTest : public ::testing::Test {
 protected:
  AuthPeerTest() {
    // The peer is started before its base URL is read and before any client is built.
    peer.Start();
    HttpManager::SetHostUrl(peer.BaseUrl());
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    CoroutineObject::Create();
    // The lambdas read the fields at each call rather than copying them now, so a test can switch
    // the SDK login on after construction.
    AuthClient::SetChannel(AuthClient::Channel{[this] { return sdkInited; }, [this] { return sdkHeaders; },
                                               [](bool) {}});
    AuthClient::SetUserResetHandler([this] { ++userResets; });
    // Saved data goes before the client is built, so an account left on the machine cannot stand
    // in for the one a test expects.
    PlayerPrefsController::DeleteAuthData();
    PlayerPrefsController::DeleteAuthVersion();
    client = std::make_shared<HttpClient>(AuthClient::Factory());
    client->SetAuthVersion("1");
  }
  ~AuthPeerTest() override {
    // The channel and the reset handler capture this fixture, so both are dropped here, while its
    // fields still exist.
    AuthClient::SetChannel(std::nullopt);
    AuthClient::SetUserResetHandler(nullptr);
    HttpManager::SetHostUrl(std::nullopt);
    PlayerPrefsController::DeleteAuthData();
    PlayerPrefsController::DeleteAuthVersion();
    peer.Stop();
  }

  // Looks the client up each time because tests replace it; a reference kept across a replacement
  // would dangle. The cast throws if the factory made another type.
  AuthClient& auth() { return dynamic_cast<AuthClient&>(client->authClient()); }

  bool RunReal(const std::function<bool()>& done, double limitSeconds = 10) {
    return testkit::RunReal(host, done, limitSeconds);
  }
  // An empty queue is not enough: a login still in SimpleLogin counts as busy. A test that is
  // meant to end in that state must wait on something else.
  bool Idle() {
    return RunReal([&] { return client->queue().IsNone() && auth().authStatus() != Status::SimpleLogin; });
  }

  // Sends one API call; the status it ended with.
  std::shared_ptr<std::optional<S>> Ping() {
    // Shared with the callbacks, so it outlives this function. It stays empty until one of the
    // four statuses below arrives; any other outcome leaves it empty and the caller's wait fails.
    auto status = std::make_shared<std::optional<S>>();
    auto record = std::make_shared<PingRecord>();
    for (S entry : {S::SUCCESS, S::SUCCESS_UNHANDLE, S::ERROR_UNHANDLE, S::ERROR_AUTH})
      record->Parameter::SetCallbackResult(entry, [status](HKWWW&, S s) { *status = s; });
    CoroutineObject::Instance()->StartCoroutine(client->WWW(record, Priority::Normal));
    return status;
  }

  // Keeps the order of the peer's log, so index 0 is the earliest logged request on that path.
  std::vector<api_peer::LoggedRequest> At(const std::string& path) {
    std::vector<api_peer::LoggedRequest> out;
    for (const auto& r : peer.Requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  api_peer::ApiPeer peer;
  Host host;
  std::shared_ptr<HttpClient> client;
  bool sdkInited = false;
  std::optional<WWWKit::IAuthClient::Headers> sdkHeaders;
  int userResets = 0;
};

TEST_F(AuthPeerTest, AnUnauthorisedCallLogsInAgainAndTheReSendCarriesTheNewToken) {
  peer.AddAccount("uuid-1", "pw-1");
  client->SetAuthData(AuthData("uuid-1", "pw-1"));
  api_peer::Injection unauthorised;
  unauthorised.httpCode = 401;
  peer.InjectNext(1, unauthorised);
  auto status = Ping();
  ASSERT_TRUE(RunReal([&] { return status->has_value() && client->queue().IsNone(); }));
  EXPECT_EQ(**status, S::SUCCESS);
  const auto logins = At("/login");
  const auto calls = At("/rpc");
  // Expected course: a login yields tok-1, the call carrying it gets 401, a second login yields
  // tok-2, and the same call goes out again with it. That makes two entries on each path, and the
  // size checks also guard the indexing below.
  ASSERT_EQ(logins.size(), 2u);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].headers.at("x-token"), "tok-1");
  EXPECT_EQ(calls[1].headers.at("x-token"), "tok-2");
  EXPECT_EQ(calls[1].headers.at("x-uuid"), "uuid-1");
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(), std::optional<AuthData>(AuthData("uuid-1", "pw-1")));
}

TEST_F(AuthPeerTest, LoginFaultsEndInTheLoginErrorAndStoreNoAccount) {
  peer.AddAccount("uuid-1", "pw-1");
  struct Case {
    const char* name;
    api_peer::Injection injection;
    // The status the API call ends with, which can differ from the outcome of the login before it.
    S call;
  };
  api_peer::Injection err;
  err.err = "E-LOCKED";
  api_peer::Injection noToken;
  noToken.withoutToken = true;
  api_peer::Injection server;
  server.httpCode = 500;
  // A reply with an error beside its token fails the login, yet the token it stored carries the call.
  const std::vector<Case> cases = {
      {"X-ERR", err, S::SUCCESS}, {"no token", noToken, S::ERROR_AUTH}, {"server error", server, S::ERROR_AUTH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peer.InjectFor("login", c.injection);
    // A new client per case, so no token or error state carries over from the case before.
    client = std::make_shared<HttpClient>(AuthClient::Factory());
    client->SetAuthData(AuthData("uuid-1", "pw-1"));
    auto status = Ping();
    ASSERT_TRUE(RunReal([&] { return status->has_value(); }));
    EXPECT_EQ(**status, c.call);
    EXPECT_EQ(auth().authStatus(), Status::SimpleLoginError);
    // Holds for the X-ERR case too: its call succeeds, but the account is not saved after a failed
    // login.
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
    // Leaves the next case, and the wrong password login after the loop, with no earlier fault
    // pending.
    peer.ClearInjections();
  }
  // A wrong password is refused by the server and its text handed out.
  client = std::make_shared<HttpClient>(AuthClient::Factory());
  client->SetAuthData(AuthData("uuid-1", "nope"));
  client->Login(std::nullopt, std::nullopt);
  ASSERT_TRUE(Idle());
  std::optional<std::string> text;
  EXPECT_TRUE(auth().HasConnectionError(text));
  EXPECT_EQ(text, std::optional<std::string>("unknown account"));
}

TEST_F(AuthPeerTest, SignUpThenLoginAndRegistrationThenLogin) {
  peer.SetAuthVersion("7");
  // No account is set or saved at this point, so this login has to create one. The peer's version
  // 7 differs from the client's 1, which shows that the saved version came from the server.
  auth().PortwellLogin(nullptr);
  ASSERT_TRUE(RunReal([&] { return auth().authStatus() == Status::Initialized; }));
  ASSERT_TRUE(auth().authData().has_value());
  EXPECT_TRUE(peer.HasAccount(*auth().authData()->uuid));
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(), auth().authData());
  EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "7");
  EXPECT_EQ(auth().token(), std::optional<std::string>(peer.LastToken()));

  client = std::make_shared<HttpClient>(AuthClient::Factory());
  client->Register(WWWKit::RegisterData("aoi", "secret-1", "山田 葵", "110"));
  ASSERT_TRUE(RunReal([&] { return client->RegisterSuccess(); }));
  EXPECT_TRUE(peer.HasAccount("aoi"));
  // Registering alone must not save the new account; the one from the sign-up above may still be
  // there, so the check is for inequality, not absence.
  EXPECT_NE(PlayerPrefsController::LoadAuthData(), std::optional<AuthData>(AuthData("aoi", "secret-1")));
  // The registered account logs in; then it is stored.
  client->ReLogin(nullptr);
  ASSERT_TRUE(RunReal([&] { return client->CanAuthConnection(); }));
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(), std::optional<AuthData>(AuthData("aoi", "secret-1")));
}

TEST_F(AuthPeerTest, AnSdkLoginTakesTheAccountTheServerNames) {
  sdkInited = true;
  sdkHeaders = WWWKit::IAuthClient::Headers{{"X-SDK-UID", "ch-9"}, {"X-SDK-TOKEN", "sdk-tok"}};
  client->Login(std::nullopt, std::nullopt);
  ASSERT_TRUE(RunReal([&] { return client->CanAuthConnection(); }));
  // The uuid comes from the server's reply: channel uid ch-9 becomes sdk-ch-9. It is saved with
  // the fixed SDK password, not with the channel's token.
  EXPECT_EQ(auth().authData()->uuid, std::optional<std::string>("sdk-ch-9"));
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(),
            std::optional<AuthData>(AuthData("sdk-ch-9", WWWKit::AuthSettings::SdkAccountPassword())));
}

// Before the channel's own login its headers carry an empty uid and token (the title's support menu looks the
// player up then): each such device gets an account of its own, never one shared with other devices.
TEST_F(AuthPeerTest, AChannelLoginWithoutTokenGetsADeviceAccountOfItsOwn) {
  sdkInited = true;
  sdkHeaders = WWWKit::IAuthClient::Headers{{"X-SDK-UID", ""}, {"X-SDK-TYPE", "bridge"}, {"X-SDK-TOKEN", ""}};
  std::vector<std::string> uuids;
  for (int device = 0; device < 2; ++device) {
    // Clearing the saved account and building a new client imitates a second device, while the
    // peer keeps the accounts it already made.
    PlayerPrefsController::DeleteAuthData();
    client = std::make_shared<HttpClient>(AuthClient::Factory());
    client->Login(std::nullopt, std::nullopt);
    ASSERT_TRUE(RunReal([&] { return client->CanAuthConnection(); })) << "device " << device;
    ASSERT_TRUE(auth().authData() && auth().authData()->uuid);
    uuids.push_back(*auth().authData()->uuid);
    EXPECT_TRUE(peer.HasAccount(uuids.back()));
  }
  EXPECT_NE(uuids[0], uuids[1]);
}

TEST_F(AuthPeerTest, AnUpgradeDemandOnLoginResetsTheUser) {
  peer.AddAccount("uuid-1", "pw-1");
  api_peer::Injection upgrade;
  upgrade.httpCode = 426;
  peer.InjectFor("login", upgrade);
  client->SetAuthData(AuthData("uuid-1", "pw-1"));
  client->Login(std::nullopt, std::nullopt);
  // Waits on the reset count because the status stays at SimpleLogin, where Idle() would never
  // hold. Unlike the 500 case, this login does not end in SimpleLoginError.
  ASSERT_TRUE(RunReal([&] { return userResets == 1 && client->queue().IsNone(); }));
  EXPECT_EQ(auth().authStatus(), Status::SimpleLogin);
}

}  // namespace
}  // namespace Vantor
