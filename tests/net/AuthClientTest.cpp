/*
 * Drives AuthClient through simple login, SDK login, sign-up, registration and account changes
 * against a fake web transport, and checks the resulting status, token, headers and stored
 * account. A test routes canned replies, starts an operation and calls Settle, which runs frames
 * until the queue and the transport are empty. The SDK channel, the reset handler, the host URL
 * and the saved account are shared by the whole process, so the fixture sets or clears them on
 * both sides of a test. The tests at the end need no server and cover text encoding, RegisterData
 * and the URLs.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/LocalBase.h"
#include "core/korvet/CoroutineObject.h"
#include "data/player/PlayerPrefsController.h"
#include "net/AuthClient.h"
#include "net/HttpClient.h"
#include "net/HttpClientQueue.h"
#include "net/HttpManager.h"
#include "net/WWWClient.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "support/FullDisk.h"

namespace Vantor {
namespace {

using eng::testing::Host;
using plat::web::FakeReply;
using plat::web::FakeRequest;
using WWWKit::AuthClient;
using WWWKit::HttpClientQueue;
using Status = WWWKit::IAuthClient::AuthStatus;

using net_test::kBase;
// No separator is added in these three, so they match the client's URLs only if kBase brings its
// own trailing slash.
const std::string kLogin = std::string(kBase) + "login";
const std::string kSignUp = std::string(kBase) + "signup";
const std::string kRegister = std::string(kBase) + "reg_user";
// Stored as the password of an account that came from an SDK login, where the reply names an
// account id but gives no password.
constexpr const char* kPlaceholder = "portwell-sdk-account";

plat::web::Headers With(std::initializer_list<plat::web::Headers::Pair> items) { return plat::web::Headers(items); }

class AuthClientTest : public ::testing::Test {
 protected:
  // The members, auth among them, are built before this body runs, so the client exists before the
  // URL and the channel are set and has to look them up when it needs them. The lambdas read the
  // fixture's members at the time of the call, which lets a test flip sdkInited or fill sdkHeaders
  // later on.
  AuthClientTest() {
    HttpManager::SetHostUrl(std::string(kBase));
    CoroutineObject::Create();
    AuthClient::SetChannel(AuthClient::Channel{
        [this] { return sdkInited; }, [this] { return sdkHeaders; },
        [this](bool success) { sdkReports.push_back(success); }});
    AuthClient::SetUserResetHandler([this] { ++userResets; });
    PlayerPrefsController::DeleteAuthData();
    PlayerPrefsController::DeleteAuthVersion();
  }
  // The channel and the reset handler hold a pointer to this fixture in static state. They are
  // removed here, as a later call would otherwise reach a destroyed object.
  ~AuthClientTest() override {
    AuthClient::SetChannel(std::nullopt);
    AuthClient::SetUserResetHandler(nullptr);
    HttpManager::SetHostUrl(std::nullopt);
    PlayerPrefsController::DeleteAuthData();
    PlayerPrefsController::DeleteAuthVersion();
  }

  // The "X-" headers of a request in order (the web layer may add its own).
  static std::vector<std::string> Names(const FakeRequest& r) {
    std::vector<std::string> names;
    // rfind with position 0 can match only at the very start, so this is a prefix test. The order
    // of the items is kept, which the header order test depends on.
    for (const auto& [name, value] : r.headers.items())
      if (name.rfind("X-", 0) == 0) names.push_back(name);
    return names;
  }
  static std::string Header(const FakeRequest& r, const std::string& name) {
    const std::string* value = r.headers.Find(name);
    // The marker keeps a header that was not sent apart from one sent with an empty value.
    return value ? *value : "<none>";
  }
  // Returns copies, so the result stays valid after ClearRequests.
  std::vector<FakeRequest> To(const std::string& url) {
    std::vector<FakeRequest> out;
    for (const auto& r : host.web().requests())
      if (r.url == url) out.push_back(r);
    return out;
  }
  // Returns quietly when the frames run out, so the expectations after it must catch an operation
  // that has not ended. A reply that is slower than the default 30 frames needs a larger count.
  void Settle(int frames = 30) {
    host.RunUntil([this] { return queue.IsNone() && host.web().pending() == 0; }, frames);
  }
  // Takes the text out of the client: a second call gives nullopt. The returned flag is ignored
  // here, so a test that cares about it calls HasConnectionError directly.
  std::optional<std::string> TakeError() {
    std::optional<std::string> message;
    auth->HasConnectionError(message);
    return message;
  }

  Host host;
  // The client puts its requests in this queue and Settle watches the same one. It is declared
  // before auth so that it is built first and destroyed last.
  HttpClientQueue queue;
  // The second argument is the auth version, which goes out as X-AUTH-VERSION until a sign-up
  // reply or SetAuthVersion replaces it.
  std::unique_ptr<AuthClient> auth = std::make_unique<AuthClient>(queue, "3");
  bool sdkInited = false;
  std::optional<WWWKit::IAuthClient::Headers> sdkHeaders;
  std::vector<bool> sdkReports;
  int userResets = 0;
};

// ---- the simple login and its error text

TEST_F(AuthClientTest, DoLoginWithoutAnAccountFailsAtOnceAndSendsNothing) {
  auth->DoLogin(nullptr);
  EXPECT_EQ(auth->authStatus(), Status::SimpleLoginError);
  EXPECT_TRUE(queue.IsNone());
  // Starts with a value to show that the call clears its argument when there is an error but no
  // text for it.
  std::optional<std::string> message = "untouched";
  EXPECT_TRUE(auth->HasConnectionError(message));
  EXPECT_EQ(message, std::nullopt);
  host.Frames(3);
  EXPECT_TRUE(host.web().requests().empty());
}

TEST_F(AuthClientTest, AFailedLoginHandsItsTextOutOnce) {
  struct Case {
    const char* name;
    FakeReply reply;
    std::optional<std::string> text;
  };
  // An X-ERR header fails the login even beside a valid token and supplies the text. A missing or
  // empty token fails it without text, and for a server failure the body becomes the text.
  const std::vector<Case> cases = {
      {"X-ERR beside a token", FakeReply::Text(200, "", With({{"X-TOKEN", "t"}, {"X-ERR", "E42"}})), "E42"},
      {"no token", FakeReply::Text(200, ""), std::nullopt},
      {"empty token", FakeReply::Text(200, "", With({{"X-TOKEN", ""}})), std::nullopt},
      {"server failure body", FakeReply::Text(500, "bad password"), "bad password"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRoutes();
    host.web().Route("POST", kLogin, c.reply);
    // A new client per case, because the status and the unread error text belong to the client.
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    auth->Login(std::nullopt, std::nullopt);
    Settle();
    EXPECT_EQ(auth->authStatus(), Status::SimpleLoginError);
    std::optional<std::string> first, second;
    EXPECT_TRUE(auth->HasConnectionError(first));
    // The error itself remains, so the answer is true again; only the text is gone after the first
    // call.
    EXPECT_TRUE(auth->HasConnectionError(second));
    EXPECT_EQ(first, c.text);
    EXPECT_EQ(second, std::nullopt);
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
  }
}

TEST_F(AuthClientTest, ATimedOutLoginFailsWithoutText) {
  host.web().Route("POST", kLogin, FakeReply::TimedOut());
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->Login(std::nullopt, std::nullopt);
  // 60 * 30 is 1800 frames, thirty seconds at sixty frames a second. That outlasts the 20-second
  // timeout the requests carry, which the default of Settle would not.
  host.RunUntil([this] { return auth->authStatus() != Status::SimpleLogin; }, 60 * 30);
  EXPECT_EQ(auth->authStatus(), Status::SimpleLoginError);
  EXPECT_EQ(TakeError(), std::nullopt);
  EXPECT_TRUE(queue.IsNone());
}

TEST_F(AuthClientTest, ALoginThatReachesNoServerSaysSoAndNotACode) {
  for (const char* error : {"Cannot connect to destination host", "Cannot resolve destination host"}) {
    SCOPED_TRACE(error);
    host.web().ClearRoutes();
    host.web().Route("POST", kLogin, FakeReply::Error(error));
    // Made anew in each pass, so the lines of the first error cannot satisfy or spoil the checks
    // of the second.
    eng::testing::LogCapture log;
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    auth->Login(std::nullopt, std::nullopt);
    Settle();
    EXPECT_EQ(auth->authStatus(), Status::SimpleLoginError);
    EXPECT_TRUE(log.Contains(std::string("login failed: the server could not be reached (") + error + ")",
                             eng::LogType::Error));
    // Without a connection there is no HTTP status, and a code of 0 would tell the reader nothing.
    EXPECT_FALSE(log.Contains("login failed: 0"));
  }
}

TEST_F(AuthClientTest, TwoLoginsInOneFrameSendOneRequestAndACleanReplyStoresTheAccount) {
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "tok-9"}})));
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->Login(std::nullopt, std::nullopt);
  // The first call has already put the client in its login state, so this one must be dropped and
  // not queue a second request.
  auth->Login(std::nullopt, std::nullopt);
  Settle();
  EXPECT_EQ(To(kLogin).size(), 1u);
  EXPECT_EQ(auth->authStatus(), Status::Initialized);
  EXPECT_EQ(auth->token(), std::optional<std::string>("tok-9"));
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(), std::optional<AuthData>(AuthData("uuid-1", "pw-1")));
  // Logged in: nothing more goes out.
  auth->Login(std::nullopt, std::nullopt);
  Settle();
  EXPECT_EQ(To(kLogin).size(), 1u);
}

TEST_F(AuthClientTest, LoginArgumentsMakeTheAccountOnlyWhenNoneIsHeld) {
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "t"}})));
  auth->Login(std::string("acc"), std::string("pw"));
  Settle();
  ASSERT_EQ(To(kLogin).size(), 1u);
  EXPECT_EQ(Header(To(kLogin)[0], "X-UUID"), "acc");
  EXPECT_EQ(Header(To(kLogin)[0], "X-PASSWORD"), "pw");

  // Without an account and without arguments: an error at once, no request with empty ids.
  auto other = std::make_unique<AuthClient>(queue, "3");
  other->Login(std::nullopt, std::nullopt);
  EXPECT_EQ(other->authStatus(), Status::SimpleLoginError);
  Settle();
  EXPECT_EQ(To(kLogin).size(), 1u);
}

// ---- the SDK login and the reply's account rules

TEST_F(AuthClientTest, AReplyWithTokenAndErrorFailsTheSimpleLoginButNotTheSdkLogin) {
  struct Case {
    bool sdk;
    Status status;
    std::vector<bool> reports;
  };
  // Both passes get the same reply. The simple login treats X-ERR as a failure; the SDK login goes
  // by the token and reports its success to the channel, which the simple login does not use.
  for (const Case& c : {Case{false, Status::SimpleLoginError, {}}, Case{true, Status::Initialized, {true}}}) {
    SCOPED_TRACE(c.sdk ? "sdk" : "simple");
    host.web().ClearRoutes();
    host.web().Route("POST", kLogin,
                     FakeReply::Text(200, "", With({{"X-TOKEN", "tok"}, {"X-ERR", "E1"}, {"X-UUID", "srv-1"}})));
    // The client learns through the channel whether the SDK is ready and picks its login path by
    // it, so this has to be set before Login.
    sdkInited = c.sdk;
    sdkReports.clear();
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    auth->Login(std::nullopt, std::nullopt);
    Settle();
    EXPECT_EQ(auth->authStatus(), c.status);
    // The token is kept even when the simple login fails, so holding a token does not mean being
    // logged in; the status has to be asked.
    EXPECT_EQ(auth->token(), std::optional<std::string>("tok"));
    EXPECT_EQ(sdkReports, c.reports);
  }
}

TEST_F(AuthClientTest, WithTheSdkTheReplyNamesTheAccountAndThePlaceholderIsStored) {
  sdkInited = true;
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "tok"}, {"X-UUID", "srv-7"}})));
  // No account and no arguments are given. Without the SDK that would be an immediate error, but
  // here the reply's X-UUID provides the account.
  auth->Login(std::nullopt, std::nullopt);
  Settle();
  EXPECT_EQ(auth->authStatus(), Status::Initialized);
  EXPECT_EQ(auth->authData(), std::optional<AuthData>(AuthData("srv-7", kPlaceholder)));
  EXPECT_EQ(PlayerPrefsController::LoadAuthData(), std::optional<AuthData>(AuthData("srv-7", kPlaceholder)));
  EXPECT_EQ(auth->token(), std::optional<std::string>("tok"));
  EXPECT_EQ(sdkReports, std::vector<bool>{true});
}

TEST_F(AuthClientTest, AnSdkReplyWithoutAnAccountIdStoresNothing) {
  sdkInited = true;
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "tok"}})));
  auth->Login(std::nullopt, std::nullopt);
  Settle();
  // The reply has a token but no account id. The missing header is logged by name and no account
  // is saved, since there would be no id to save it under.
  EXPECT_TRUE(host.log().Contains("X-UUID", eng::LogType::Error));
  EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());

  // A failed SDK login is reported to the channel.
  host.web().ClearRoutes();
  host.web().Route("POST", kLogin, FakeReply::Text(403, "no"));
  sdkReports.clear();
  // Refreshing logs in again, and with the SDK ready it takes the SDK path, so the refusal ends in
  // SDKLoginError and not in SimpleLoginError.
  auth->RefreshToken(nullptr);
  Settle();
  EXPECT_EQ(auth->authStatus(), Status::SDKLoginError);
  EXPECT_EQ(sdkReports, std::vector<bool>{false});
}

TEST_F(AuthClientTest, RefreshTokenHandsTheNewTokenToItsCallback) {
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "tok-2"}})));
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->SetToken(std::string("tok-1"));
  std::vector<std::optional<std::string>> got;
  auth->RefreshToken([&](const std::optional<std::string>& token) { got.push_back(token); });
  // The old token is dropped as soon as the refresh starts, before any reply, so it cannot be read
  // while the new one is on its way.
  EXPECT_EQ(auth->token(), std::nullopt);
  Settle();
  // Comparing the whole vector also shows that the callback ran exactly once.
  EXPECT_EQ(got, (std::vector<std::optional<std::string>>{std::string("tok-2")}));
}

// ---- sign-up

TEST_F(AuthClientTest, ASignUpIsStoredOnlyAfterACleanLogin) {
  struct Case {
    const char* name;
    plat::web::Headers login;
    bool stored;
  };
  const std::vector<Case> cases = {
      {"clean", With({{"X-TOKEN", "tok"}}), true},
      {"with X-ERR", With({{"X-TOKEN", "tok"}, {"X-ERR", "E"}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The saved account and the recorded requests would carry over from the first case and spoil
    // the counts and the stored check of the second.
    PlayerPrefsController::DeleteAuthData();
    host.web().ClearRoutes();
    host.web().ClearRequests();
    host.web().Route("POST", kSignUp, FakeReply::Text(200, "", With({{"X-AUTH-VERSION", "5"}})));
    host.web().Route("POST", kLogin, FakeReply::Text(200, "", c.login));
    auth = std::make_unique<AuthClient>(queue, "3");
    // With no account held, this signs up first and then logs in by itself with what it has just
    // generated.
    auth->PortwellLogin(nullptr);
    // Checked before a frame has run: the state changes inside the call, not when the request goes
    // out.
    EXPECT_EQ(auth->authStatus(), Status::PortwellSignup);
    Settle();
    // The login after sign-up looks only at the token.
    EXPECT_EQ(auth->authStatus(), Status::Initialized);
    ASSERT_EQ(To(kSignUp).size(), 1u);
    ASSERT_EQ(To(kLogin).size(), 1u);
    const std::string id = Header(To(kSignUp)[0], "X-UUID");
    const std::string pw = Header(To(kSignUp)[0], "X-PASSWORD");
    // 36 characters is the usual text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(pw.size(), 64u);
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char ch : pw) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << ch;
    EXPECT_EQ(Header(To(kLogin)[0], "X-UUID"), id);
    EXPECT_EQ(Header(To(kLogin)[0], "X-PASSWORD"), pw);
    // The version the sign-up returned goes with the login.
    EXPECT_EQ(Header(To(kLogin)[0], "X-AUTH-VERSION"), "5");
    EXPECT_EQ(PlayerPrefsController::LoadAuthVersion(), "5");
    // Both cases end as Initialized, yet the one with X-ERR is not saved. The status alone
    // therefore does not tell whether the account will be there on the next start.
    EXPECT_EQ(PlayerPrefsController::LoadAuthData().has_value(), c.stored);
  }
}

// A new account on a full disk: the login works for the run, and the failed save is an error, not a warning.
TEST_F(AuthClientTest, ASignUpWhoseAccountCannotBeStoredSaysSo) {
  host.web().Route("POST", kSignUp, FakeReply::Text(200, ""));
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "tok"}})));
  {
    // The disk counts as full while this object lives. Settle has to run inside the block, because
    // the save happens when the login reply is handled.
    Vantor::Tests::FullDisk full;
    auth->PortwellLogin(nullptr);
    Settle();
  }
  EXPECT_EQ(auth->authStatus(), Status::Initialized);
  EXPECT_TRUE(auth->LoginNotStored());
  EXPECT_TRUE(host.log().Contains("the account could not be stored", eng::LogType::Error));
  // The generated password is read from the request that was sent, to make sure the error about
  // the failed save does not print it. at() throws if no sign-up went out.
  const std::string pw = Header(To(kSignUp).at(0), "X-PASSWORD");
  EXPECT_FALSE(host.log().Contains(pw));

  // With room again the next login keeps it, and the mark goes.
  auth->Setup(auth->authData());
  auth->PortwellLogin(nullptr);
  Settle();
  EXPECT_FALSE(auth->LoginNotStored());

  // A stored account loses nothing when a later save fails (a read-only or full folder): no error then.
  host.log().Clear();
  auth->Setup(auth->authData());
  {
    Vantor::Tests::FullDisk full;
    auth->PortwellLogin(nullptr);
    Settle();
  }
  EXPECT_EQ(auth->authStatus(), Status::Initialized);
  EXPECT_FALSE(auth->LoginNotStored());
  EXPECT_FALSE(host.log().Contains("the account could not be stored"));
}

TEST_F(AuthClientTest, AFailedSignUpRecordsNoText) {
  host.web().Route("POST", kSignUp, FakeReply::Text(500, "boom"));
  auth->PortwellSignup();
  Settle();
  EXPECT_EQ(auth->authStatus(), Status::PortwellSignupError);
  // Unlike a failed login, whose body becomes the error text, a failed sign-up does not hand out
  // the body it got.
  EXPECT_EQ(TakeError(), std::nullopt);
  // The id and password made for the sign-up must not remain as the account when the server
  // refused them.
  EXPECT_FALSE(auth->authData().has_value());
}

// ---- registration

TEST_F(AuthClientTest, ARegistrationKeepsTheAccountInMemoryUntilALogin) {
  struct Case {
    const char* name;
    FakeReply reply;
    Status status;
  };
  const std::vector<Case> cases = {
      {"success", FakeReply::Text(200, ""), Status::SimpleRegisterSuccess},
      {"X-ERR", FakeReply::Text(200, "", With({{"X-ERR", "taken"}})), Status::SimpleRegisterError},
      {"failure", FakeReply::Text(400, "taken"), Status::SimpleRegisterError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRoutes();
    host.web().Route("POST", kRegister, c.reply);
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->DoRegister(WWWKit::RegisterData("aoi", "secret", "山田", "110"));
    Settle();
    EXPECT_EQ(auth->authStatus(), c.status);
    const bool ok = c.status == Status::SimpleRegisterSuccess;
    // The account is taken over only after a successful registration; for the other two cases the
    // client must hold none.
    EXPECT_EQ(auth->authData(), ok ? std::optional<AuthData>(AuthData("aoi", "secret")) : std::nullopt);
    EXPECT_EQ(auth->RegisterSuccess(), ok);
    // Even a successful registration saves nothing, since only a login shows that the account
    // works.
    EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
  }
}

TEST_F(AuthClientTest, ALeftOverLoginErrorDoesNotFailARegistration) {
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-ERR", "old"}})));
  host.web().Route("POST", kRegister, FakeReply::Text(200, ""));
  auth->Setup(AuthData("uuid-1", "pw-1"));
  // Ends with an X-ERR text that nobody fetches, so it is still held when the registration starts.
  // The registration has to be judged by its own reply.
  auth->DoLogin(nullptr);
  Settle();
  ASSERT_EQ(auth->authStatus(), Status::SimpleLoginError);
  auth->DoRegister(WWWKit::RegisterData("aoi", "secret", "A", "1"));
  Settle();
  EXPECT_EQ(auth->authStatus(), Status::SimpleRegisterSuccess);
}

// ---- the header tables

TEST_F(AuthClientTest, EachRequestSendsItsHeadersInOrder) {
  // The wildcard answers any POST, so the login that follows the sign-up gets a reply too and the
  // queue can empty.
  host.web().Route("POST", "*", FakeReply::Text(200, "", With({{"X-TOKEN", "t"}})));
  struct Case {
    const char* name;
    std::function<void(AuthClient&)> start;
    bool sdk;
    std::string url;
    std::vector<std::string> names;
  };
  const std::vector<std::string> tail = {"X-REQUEST-ID", "X-OS-TYPE", "X-APP-VERSION", "X-AUTH-VERSION"};
  // Builds an expected list as head, common tail, then the trailing names. The simple login has
  // three names before the four common ones, seven in all; the SDK login has an empty head and two
  // names after, six in all.
  auto join = [&](std::vector<std::string> head, std::vector<std::string> after = {}) {
    head.insert(head.end(), tail.begin(), tail.end());
    head.insert(head.end(), after.begin(), after.end());
    return head;
  };
  const std::vector<Case> cases = {
      {"login", [](AuthClient& a) { a.DoLogin(nullptr); }, false, kLogin,
       join({"X-UUID", "X-PASSWORD", "X-SDK-UID"})},
      {"sdk login", [](AuthClient& a) { a.SDKLogin(nullptr); }, true, kLogin,
       join({}, {"X-SDK-CHANNEL-CODE", "X-SDK-TOKEN"})},
      {"sign-up", [](AuthClient& a) { a.PortwellSignup(); }, false, kSignUp, join({"X-UUID", "X-PASSWORD"})},
      {"registration", [](AuthClient& a) { a.DoRegister(WWWKit::RegisterData("aoi", "p(w)", "A", "1")); }, false,
       kRegister, join({"X-REG-INFO"})},
  };
  // Set for all the cases, though only the SDK login may send them. The exact name lists of the
  // others would not match if these headers leaked in.
  sdkHeaders = WWWKit::IAuthClient::Headers{{"X-SDK-CHANNEL-CODE", "DOR"}, {"X-SDK-TOKEN", "sdk-tok"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.web().ClearRequests();
    sdkInited = c.sdk;
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    c.start(*auth);
    Settle();
    ASSERT_FALSE(host.web().requests().empty());
    // A sign-up is followed by a login, so the first request is the one that the case started. The
    // reference stays good because no frame runs for the rest of the pass.
    const FakeRequest& r = host.web().requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, c.url);
    EXPECT_EQ(Names(r), c.names);
    EXPECT_TRUE(r.FormFields().empty());
    EXPECT_EQ(r.timeoutSeconds, 20);
    EXPECT_EQ(Header(r, "X-OS-TYPE"), "2");
    EXPECT_EQ(Header(r, "X-AUTH-VERSION"), "3");
    EXPECT_EQ(Header(r, "X-REQUEST-ID").size(), 36u);
    // Both logins use the same URL. The first header tells them apart: X-UUID for the simple
    // login, X-REQUEST-ID for the SDK login.
    if (c.names.front() == "X-UUID" && c.url == kLogin) {
      EXPECT_EQ(Header(r, "X-UUID"), "uuid-1");
      EXPECT_EQ(Header(r, "X-SDK-UID"), "uuid-1");
      EXPECT_EQ(Header(r, "X-PASSWORD"), "pw-1");
    }
    // The name is sent as base64, so A arrives as QQ==, while the password p(w) becomes p w with a
    // space at its end.
    if (c.url == kRegister) {
      // The header filter turns parentheses into spaces.
      EXPECT_EQ(Header(r, "X-REG-INFO"), R"({"LoginName":"aoi","Pwd":"p w ","RealName":"QQ==","IDNum":"1"})");
    }
  }
}

TEST_F(AuthClientTest, AuthenticatedCallsGetTheAccountHeadersAndNoDuplicates) {
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->SetToken(std::string("tok-1"));
  WWWKit::WWWClient client(nullptr, kBase, WWWKit::WWWClient::HttpMethod::POST);
  // The extra headers include a name that the client sets itself. The client's own token must win,
  // and X-EXTRA must still get through.
  auth->SetAuthHeaders(client, WWWKit::IAuthClient::Headers{{"X-TOKEN", "other"}, {"X-EXTRA", "1"}});
  const WWWKit::WWWClient::HeaderTable expected = {
      {"X-UUID", "uuid-1"}, {"X-PASSWORD", "pw-1"}, {"X-TOKEN", "tok-1"}, {"X-EXTRA", "1"}};
  EXPECT_EQ(client.Headers(), expected);
  EXPECT_TRUE(host.log().Contains("header already set: X-TOKEN", eng::LogType::Error));
  // The log names the refused header but must not show its value, which could be a token.
  EXPECT_FALSE(host.log().Contains("other"));

  EXPECT_EQ(AuthClient::HarwickIdAssociationHeader("h-1"),
            (WWWKit::IAuthClient::Headers{{"X-HARWICK-ID-TOKEN", "h-1"}}));
}

// ---- cancels, upgrades and account changes

TEST_F(AuthClientTest, ACancelledLoginEndsInItsErrorStateAndTheNextLoginSendsAgain) {
  struct Case {
    const char* name;
    bool inFlight;  // else still waiting behind another request
  };
  for (const Case& c : {Case{"waiting", false}, Case{"in flight", true}}) {
    SCOPED_TRACE(c.name);
    host.web().ClearRoutes();
    host.web().ClearRequests();
    // The delay keeps the reply pending for some frames, so that the cancel hits a request that
    // has been sent but not answered.
    host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "t"}})).After(5));
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    auto blocker = std::make_shared<WWWKit::WWWClient>(nullptr, kBase, WWWKit::WWWClient::HttpMethod::POST);
    // The blocker is only queued and does not reach the transport. Its higher priority puts it
    // ahead of the login, which therefore waits with no request recorded.
    if (!c.inFlight) queue.Add(blocker, HttpClientQueue::QueuePriority::High);
    auth->Login(std::nullopt, std::nullopt);
    host.Frame();
    EXPECT_EQ(host.web().requests().size(), c.inFlight ? 1u : 0u);
    queue.AllCancel();
    // The waiting task learns of it at its next resume.
    host.Frame();
    Settle();
    EXPECT_EQ(auth->authStatus(), Status::SimpleLoginError);
    EXPECT_EQ(auth->token(), std::nullopt);
    auth->Login(std::nullopt, std::nullopt);
    Settle();
    EXPECT_EQ(auth->authStatus(), Status::Initialized);
    // Counts both logins of the pass: the cancelled one was sent only in the in-flight case,
    // giving 2; the waiting one never left the queue, giving 1.
    EXPECT_EQ(host.web().requests().size(), c.inFlight ? 2u : 1u);
  }
}

TEST_F(AuthClientTest, AnUpgradeDemandResetsTheUserAndCompletesNothing) {
  struct Case {
    const char* name;
    std::string url;
    std::function<void(AuthClient&)> start;
    Status running;
  };
  const std::vector<Case> cases = {
      {"login", kLogin, [](AuthClient& a) { a.DoLogin(nullptr); }, Status::SimpleLogin},
      {"sign-up", kSignUp, [](AuthClient& a) { a.PortwellSignup(); }, Status::PortwellSignup},
      {"registration", kRegister, [](AuthClient& a) { a.DoRegister(WWWKit::RegisterData("a", "p", "n", "1")); },
       Status::SimpleRegister},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    userResets = 0;
    host.web().ClearRoutes();
    // Status 426 is Upgrade Required. The reply also carries a token, which must not turn the
    // operation into a success.
    host.web().Route("POST", c.url, FakeReply::Text(426, "", With({{"X-TOKEN", "t"}})));
    auth = std::make_unique<AuthClient>(queue, "3");
    auth->Setup(AuthData("uuid-1", "pw-1"));
    c.start(*auth);
    Settle();
    EXPECT_EQ(userResets, 1);
    // The state stays at the running operation, neither success nor error. Leaving it is up to the
    // user reset, which has been called once.
    EXPECT_EQ(auth->authStatus(), c.running);
    EXPECT_TRUE(queue.IsNone());
  }
}

TEST_F(AuthClientTest, ChangingTheAccountDropsTheTokenAndIgnoresTheOldReply) {
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->SetToken(std::string("tok-1"));
  // Setting the same account again is not a change and keeps the token. A different account, or
  // none, drops it, as the next steps show.
  auth->Setup(AuthData("uuid-1", "pw-1"));
  EXPECT_EQ(auth->token(), std::optional<std::string>("tok-1"));
  auth->Setup(AuthData("uuid-2", "pw-2"));
  EXPECT_EQ(auth->token(), std::nullopt);
  auth->SetToken(std::string("tok-2"));
  auth->Setup(std::nullopt);
  EXPECT_EQ(auth->token(), std::nullopt);

  // A login of the first account answered after the switch leaves the new account alone.
  host.web().Route("POST", kLogin, FakeReply::Text(200, "", With({{"X-TOKEN", "old"}})).After(3));
  auth->Setup(AuthData("uuid-1", "pw-1"));
  auth->DoLogin(nullptr);
  host.Frame();
  auth->Setup(AuthData("uuid-3", "pw-3"));
  Settle();
  // Accepting the late reply would give the new account a token that belongs to the old one.
  EXPECT_EQ(auth->token(), std::nullopt);
  EXPECT_EQ(auth->authStatus(), Status::NotInitialized);
  EXPECT_FALSE(PlayerPrefsController::LoadAuthData().has_value());
}

TEST_F(AuthClientTest, TheEngineHandsTheAccountToTheAuthClientAndDropsTheTokenOnAChange) {
  auto http = std::make_shared<HttpClient>(AuthClient::Factory());
  http->SetAuthData(AuthData("uuid-1", "pw-1"));
  // A borrowed pointer, valid as long as http lives. The pointer form of dynamic_cast gives null
  // for another type, which the assertion then catches.
  auto* client = dynamic_cast<AuthClient*>(&http->authClient());
  ASSERT_NE(client, nullptr);
  client->SetToken(std::string("tok-1"));
  http->SetAuthData(AuthData("uuid-2", "pw-2"));
  EXPECT_EQ(client->token(), std::nullopt);
  EXPECT_EQ(client->authStatus(), Status::NotInitialized);
  http->SetAuthVersion("9");
  EXPECT_EQ(client->authVersion(), "9");

  // The account switches reach the auth client; the Twitter ones do nothing.
  int calls = 0;
  auto count = [&](WWWKit::HttpDefine::AccountAuthorizationConnectionResult) { ++calls; };
  EXPECT_THROW(http->HarwickIdAccountSwitch("h", count), WWWKit::NotImplementedError);
  // The state is entered before the exception is thrown and remains afterwards.
  EXPECT_EQ(client->authStatus(), Status::CustomTokenLogin);
  // Brings the client out of CustomTokenLogin. In that state the next account switch would return
  // without doing anything, and the expected exception would not come.
  http->SetAuthData(AuthData("uuid-2", "pw-2"));
  EXPECT_THROW(http->TakeOverIDPWAccountSwitch("id", "pw", count), WWWKit::NotImplementedError);
  EXPECT_NO_THROW(http->CustomTokenAccountSwitch("t", count));
  EXPECT_THROW(http->FetchOpenIdAssociation(nullptr), WWWKit::NotImplementedError);
  http->TwitterAccountSwitch("t", "s", [&] { ++calls; });
  http->AssociateWithTwitter("t", "s", [&] { ++calls; });
  host.Frames(2);
  EXPECT_EQ(calls, 0);
}

// ---- external accounts

TEST_F(AuthClientTest, TheExternalIdentityOperationsAreUnavailable) {
  EXPECT_THROW(auth->FetchOpenIdAssociation(nullptr), WWWKit::NotImplementedError);
  EXPECT_THROW(auth->RefreshFirebaseUser(nullptr), WWWKit::NotImplementedError);
  EXPECT_THROW(auth->FirebaseLoginWithCustomToken("t", nullptr), WWWKit::NotImplementedError);
  EXPECT_THROW(WWWKit::OpenIdAssociation(0), WWWKit::NotImplementedError);

  int calls = 0;
  auto count = [&](WWWKit::HttpDefine::AccountAuthorizationConnectionResult) { ++calls; };
  // Nothing is thrown to the caller here; the failure shows up in the log as an exception, and the
  // callback is not called.
  EXPECT_NO_THROW(auth->LoginWithCustomToken("t", count));
  EXPECT_NO_THROW(auth->ModifyAssociation("t", count));
  host.Frames(2);
  EXPECT_TRUE(host.log().Contains("Can not use Firebase", eng::LogType::Exception));
  EXPECT_EQ(calls, 0);

  // With an account the token logins fail and stay in their state; a later login does nothing.
  auth->Setup(AuthData("uuid-1", "pw-1"));
  EXPECT_THROW(auth->LoginWithHarwickIdCustomToken("h", count), WWWKit::NotImplementedError);
  EXPECT_EQ(auth->authStatus(), Status::CustomTokenLogin);
  EXPECT_NO_THROW(auth->LoginWithTakeOverIDPW("id", "pw", count));  // already in the state
  // An ordinary login does not start while the client is in CustomTokenLogin, so the request list
  // below stays empty.
  auth->Login(std::nullopt, std::nullopt);
  host.Frames(2);
  EXPECT_TRUE(host.web().requests().empty());
  auth->Setup(AuthData("uuid-1", "pw-1"));
  EXPECT_THROW(auth->LoginWithTakeOverIDPW("id", "pw", count), WWWKit::NotImplementedError);
  EXPECT_EQ(calls, 0);

  // Without an account they sign up.
  host.web().Route("POST", kSignUp, FakeReply::Stall());
  auth = std::make_unique<AuthClient>(queue, "3");
  EXPECT_NO_THROW(auth->LoginWithHarwickIdCustomToken("h", count));
  EXPECT_EQ(auth->authStatus(), Status::PortwellSignup);
  host.Frame();
  EXPECT_EQ(To(kSignUp).size(), 1u);
  // The stalled request would otherwise still be in the queue when the fixture is torn down.
  queue.AllCancel();
}

// ---- text helpers and the registration record

TEST(AuthClientText, UnicodeAndBase64Forms) {
  struct Case {
    std::string text, unicode, base64;
  };
  // The first form writes u and four hex digits per UTF-16 unit, without a backslash. U+1F600 lies
  // above U+FFFF and is split: 0x1F600 - 0x10000 = 0xF600, giving d83d and de00. The lone byte
  // 0xFF is not valid UTF-8 and becomes fffd, while base64 works on the raw bytes and keeps it as
  // /w==.
  const std::vector<Case> cases = {
      {"AB", "u0041u0042", "QUI="},
      {"", "", ""},
      {"山", "u5c71", "5bGx"},
      {"\xF0\x9F\x98\x80", "ud83dude00", "8J+YgA=="},  // one character, two code units
      {"\xFF", "ufffd", "/w=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unicode);
    EXPECT_EQ(AuthClient::StringToUnicode(c.text), c.unicode);
    EXPECT_EQ(AuthClient::StringToBase64(c.text), c.base64);
  }
}

TEST(AuthClientText, RegisterDataEncodesTheNameAndItsArrayEncodesItAgain) {
  const WWWKit::RegisterData data("aoi", "pw", "A\"B", "110");
  // The constructor encodes the name at once: the bytes 41 22 42 become QSJC. The field therefore
  // holds base64 and not the name as given.
  EXPECT_EQ(data.realName, "QSJC");
  EXPECT_EQ(nlohmann::json::parse(data.ToJson())["RealName"], "QSJC");
  EXPECT_EQ(data.ToJson(), R"({"LoginName":"aoi","Pwd":"pw","RealName":"QSJC","IDNum":"110"})");

  // ToArray hands out the already encoded name and this constructor encodes what it gets, so a
  // trip through the array changes realName. The other three values come back unchanged.
  const WWWKit::RegisterData again(data.ToArray());
  EXPECT_EQ(again.account, "aoi");
  EXPECT_EQ(again.password, "pw");
  EXPECT_EQ(again.IDNumber, "110");
  EXPECT_EQ(again.realName, AuthClient::StringToBase64("QSJC"));

  // Missing entries become empty strings, but the array must have its four places: one with three
  // is rejected with invalid_argument.
  const WWWKit::RegisterData holes(std::vector<std::optional<std::string>>{std::nullopt, "p", std::nullopt, "9"});
  EXPECT_EQ(holes.account, "");
  EXPECT_EQ(holes.realName, "");
  EXPECT_THROW(WWWKit::RegisterData(std::vector<std::optional<std::string>>{"a", "b", "c"}), std::invalid_argument);
}

TEST(AuthClientText, AuthUrlsFollowTheApiBase) {
  HttpManager::SetHostUrl(std::string("https://api.example.test/"));
  EXPECT_EQ(WWWKit::HttpDefine::AuthUrl::SignUp(), "https://api.example.test/signup");
  EXPECT_EQ(WWWKit::HttpDefine::AuthUrl::NewLogin(), "https://api.example.test/login");
  EXPECT_EQ(WWWKit::HttpDefine::AuthUrl::Register(), "https://api.example.test/reg_user");
  EXPECT_EQ(WWWKit::HttpDefine::AuthUrl::TakeOverIdProfile(), "https://api.example.test/profile/take_over_id");
  // There is no fixture here to restore the global host URL, so the test does it itself.
  HttpManager::SetHostUrl(std::nullopt);
}

}  // namespace
}  // namespace Vantor
