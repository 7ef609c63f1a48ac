/*
 * Sends game-server records and plain URL requests as coroutines. A coroutine settles the login
 * its kind needs, checks the URL, waits for its turn in the shared priority queue, attaches
 * handlers, headers and form data, and starts the request. The handlers then report to the
 * record's callback table or to a URL callback, and stay silent once the generation they were
 * started with is outdated. A refused token leads from them to a token refresh and a new coroutine
 * for the same record, limited by RetryCount, which the requests of one client share. The auth
 * client is made on first use and works with the same queue.
 */
#include "net/HttpClient.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "core/app/ConstDefines.h"
#include "net/AuthClient.h"
#include "net/HKWWW.h"
#include "net/HttpDefine.h"
#include "net/HttpStatusCode.h"
#include "net/HttpUtility.h"
#include "net/NetHost.h"
#include "net/TakeOverProfileConnectionBase.h"
#include "net/WWWClientResponse.h"
#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"
#include "platform/services/device/Device.h"
#include "platform/services/web/WebEncoding.h"

namespace WWWKit {

using Vantor::ResponseStatus;
using H = HttpDefine::Header;

namespace {

// One whole MessagePack value and nothing after it (an empty body is left to the handlers, as before). A
// body that is another format (an HTML error page reads as a small integer and more) or one cut short fails.
bool ReadableReply(const std::vector<uint8_t>& body) {
  if (body.empty()) return true;
  try {
    Vantor::MessagePack::Reader reader(body);
    // Skip steps over one value of whatever type, and bytes left over then betray another format.
    // "<html>" begins with 0x3C, by itself a complete MessagePack integer 60, so it is AtEnd that
    // rejects such a page.
    reader.Skip();
    return reader.AtEnd();
  } catch (const Vantor::MessagePack::SerializationError&) {
    return false;
  }
}

// The line before a re-login: code 0 is no answer at all, said as such and not as a refused login.
void LogReLogin(int64_t code, const std::string& error, const std::string& url) {
  if (code == 0)
    Debug::LogError(" [HttpClient] the server could not be reached (" + error + "): " + url);
  else
    Debug::LogError(" [HttpClient] authentication error: " + url);
}

// Stands in until an auth client is wired: never logs in, so every waiting request ends in its
// login-error callback instead of waiting for ever.
class NoAuthClient final : public IAuthClient {
 public:
  const std::optional<Vantor::AuthData>& authData() const override { return data_; }
  void Setup(std::optional<Vantor::AuthData> data) override {
    // A token never travels with another account's id.
    if (!data || data != data_) token_.reset();
    // Stored last, because the comparison above needs the previous account.
    data_ = std::move(data);
  }
  const std::optional<std::string>& token() const override { return token_; }
  void SetAuthVersion(std::string) override {}
  AuthStatus authStatus() const override { return AuthStatus::SimpleLoginError; }
  bool HasConnectionError(std::string& errorMsg) override {
    errorMsg = "no authentication client";
    return true;
  }
  bool IsOldUser() const override { return false; }
  void Login(const std::optional<std::string>&, const std::optional<std::string>&) override {}
  void DoRegister(const RegisterData&) override {}
  void RefreshToken(TokenCallback) override { token_.reset(); }
  // There is no token to add here, so the authenticated form sets the extra headers and nothing
  // more.
  void SetAuthHeaders(WWWClient& client, const std::optional<Headers>& extra) override { SetHeaders(client, extra); }
  void SetHeaders(WWWClient& client, const std::optional<Headers>& extra) override {
    if (!extra) return;
    for (const auto& [name, value] : *extra) client.AddHeader(name, value);
  }
  // HttpClient::FirebaseReLogin does not catch this, so the exception reaches its caller and the
  // callback is not run.
  void RefreshFirebaseUser(std::function<void()>) override { throw std::logic_error("Can not use Firebase"); }
  void FetchOpenIdAssociation(std::function<void()>) override { throw std::logic_error("Can not use Firebase"); }

 private:
  std::optional<Vantor::AuthData> data_;
  std::optional<std::string> token_;
};

// One handler for the whole process, shared by every HttpClient. As a function-local static it is
// built at the first call, so it can be set from other static initialisers too.
// SetUserResetHandler writes through the returned reference.
std::function<void()>& UserResetHandler() {
  static std::function<void()> handler;
  return handler;
}

// An empty text counts as no token, so the wait loops go on until there is something to send.
bool NoToken(const std::optional<std::string>& text) { return !text || text->empty(); }

// Lower-case scheme and host, the default port dropped, "/" for an empty path.
std::string NormaliseUrl(const std::string& url) {
  const auto parts = plat::web::ParseUrl(url);
  if (!parts) return url;
  const int defaultPort = parts->scheme == "https" ? 443 : parts->scheme == "http" ? 80 : -1;
  // A host with a colon is an IPv6 address and needs its brackets back: without them ::1 with port
  // 8080 would become ::1:8080, where the port can't be told from the address.
  std::string host = parts->host.find(':') != std::string::npos ? "[" + parts->host + "]" : parts->host;
  std::string out = parts->scheme + "://" + host;
  if (parts->port != defaultPort) out += ":" + std::to_string(parts->port);
  return out + parts->target;
}

// A random GUID in its 36-character lower-case form.
std::string NewRequestId() {
  // The seed is hashed to turn its alphabet into hex digits. SHA-256 yields 64 of them, and the
  // first 32 make up the GUID.
  const std::string seed = HttpUtility::GetNumberAlphabet(32);
  const std::string hex =
      HttpUtility::CalcSHA256(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(seed.data()), seed.size()));
  std::string g = hex.substr(0, 32);
  // The digit at index 12 holds the GUID version, and 4 marks a random one.
  g[12] = '4';
  // The digit at index 16 carries the variant, which must be 8, 9, a or b. Two bits of the old
  // digit choose among them: 'e' is 14, 14 & 3 is 2, and the result is 'a'.
  g[16] = "89ab"[(g[16] >= 'a' ? g[16] - 'a' + 10 : g[16] - '0') & 3];
  return g.substr(0, 8) + "-" + g.substr(8, 4) + "-" + g.substr(12, 4) + "-" + g.substr(16, 4) + "-" + g.substr(20);
}

template <class Codes>
bool InCodes(const Codes& codes, int64_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string MethodName(const WWWClient& client) { return std::string(Korvet::EnumMemberName(client.mHttpMethod)); }

std::string BodySizeText(const WWWClientResponse& response) {
  return "(reply body of " + std::to_string(response.GetResponseData().size()) + " bytes)";
}

}  // namespace

std::string HttpClient::VersionNumber::ToString() const {
  std::string text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
  if (revision) text += "." + std::to_string(*revision);
  return text;
}

HttpClient::HttpClient(AuthClientFactory authFactory)
    : authFactory_(std::move(authFactory)), m_HostUrl(Vantor::ConstDefines::GameUrl()) {
  Init();
}

HttpClient::~HttpClient() = default;

void HttpClient::Init() {
  EncryptScript = std::make_unique<Encrypt>();
  DecryptScript = std::make_unique<Encrypt>();
  // Without the setting the objects keep keys of their own; nothing reads them.
  if (const std::string key = HttpDefine::Setting::AesKey(); !key.empty()) {
    // A key of the wrong length must not stop the construction: the exception ends here with a log
    // line, and Packer is still set up.
    try {
      EncryptScript->SetAesKey(key);
      DecryptScript->SetAesKey(key);
    } catch (const std::invalid_argument&) {
      // The key itself is never told.
      Debug::LogError(" [HttpClient] the cipher key setting is not 16, 24 or 32 bytes long");
    }
  }
  Packer = ObjectPacker();
}

void HttpClient::SetUserResetHandler(std::function<void()> handler) { UserResetHandler() = std::move(handler); }

// Any of the forwarding methods below may be the call that builds the auth client. The factory is
// handed the queue and the auth version known so far. Without a factory, or when it returns null,
// NoAuthClient takes its place, so the reference is valid in each case. Whichever object is made
// first is kept, and the factory is not asked again.
IAuthClient& HttpClient::authClient() {
  if (!m_TorvaneAuthClient) {
    if (authFactory_) m_TorvaneAuthClient = authFactory_(mHttpClientQueue, authVersion_);
    if (!m_TorvaneAuthClient) m_TorvaneAuthClient = std::make_unique<NoAuthClient>();
  }
  return *m_TorvaneAuthClient;
}

const std::optional<Vantor::AuthData>& HttpClient::authData() { return authClient().authData(); }
void HttpClient::SetAuthData(std::optional<Vantor::AuthData> data) { authClient().Setup(std::move(data)); }
bool HttpClient::HasAuthData() { return authClient().authData().has_value(); }
bool HttpClient::CanAuthConnection() { return authClient().AuthenticationInitialized(); }
bool HttpClient::RegisterSuccess() { return authClient().RegisterSuccess(); }
bool HttpClient::IsOldUser() { return authClient().IsOldUser(); }
bool HttpClient::LoginNotStored() { return authClient().LoginNotStored(); }
bool HttpClient::HasConnectionError(std::string& errorMsg) { return authClient().HasConnectionError(errorMsg); }

// The version is kept twice: authVersion_ fills the request headers and is passed to the factory,
// and the auth client is told directly. The copy has to be taken before the argument is moved on.
void HttpClient::SetAuthVersion(std::string version) {
  authVersion_ = version;
  authClient().SetAuthVersion(std::move(version));
}

// Keeps each type in the list at most once, so AddHeaderIgnoreList adds its header once. Enabling
// a type twice or disabling an absent one changes nothing.
void HttpClient::SetIgnore(IgnoreType type, bool enable) {
  const auto at = std::find(m_IgnoreDataVersionUp.begin(), m_IgnoreDataVersionUp.end(), type);
  if (enable && at == m_IgnoreDataVersionUp.end()) m_IgnoreDataVersionUp.push_back(type);
  if (!enable && at != m_IgnoreDataVersionUp.end()) m_IgnoreDataVersionUp.erase(at);
}

// Does nothing once the auth client reports itself initialised, so callers need not test that
// first.
void HttpClient::Login(const std::optional<std::string>& account, const std::optional<std::string>& password) {
  if (!CanAuthConnection()) authClient().Login(account, password);
}

void HttpClient::Register(const IAuthClient::RegisterData& data) {
  if (!CanAuthConnection()) authClient().DoRegister(data);
}

// Only passes the refresh on. Unlike ReLoginWWW it leaves RetryCount alone and sends no request
// again.
void HttpClient::ReLogin(IAuthClient::TokenCallback callback) { authClient().RefreshToken(std::move(callback)); }
void HttpClient::FirebaseReLogin(std::function<void()> callback) { authClient().RefreshFirebaseUser(std::move(callback)); }
void HttpClient::FetchOpenIdAssociation(std::function<void()> callback) {
  authClient().FetchOpenIdAssociation(std::move(callback));
}

void HttpClient::HarwickIdAccountSwitch(const std::string& token, IAuthClient::AccountCallback callback) {
  authClient().LoginWithHarwickIdCustomToken(token, std::move(callback));
}
void HttpClient::TakeOverIDPWAccountSwitch(const std::string& id, const std::string& pw,
                                           IAuthClient::AccountCallback callback) {
  authClient().LoginWithTakeOverIDPW(id, pw, std::move(callback));
}
void HttpClient::CustomTokenAccountSwitch(const std::string& token, IAuthClient::AccountCallback callback) {
  authClient().LoginWithCustomToken(token, std::move(callback));
}

void HttpClient::AllCancel() {
  // Raised before the queue is cancelled, so a handler that runs during the cancelling is already
  // measured against the new number. Coroutines asleep at this moment test theirs when they wake.
  ++generation_;
  mHttpClientQueue.AllCancel();
}

void HttpClient::Retire() {
  // Set before the cancelling, so code that runs because of it already finds the client retired.
  retired_ = true;
  AllCancel();
}

// ---- request kinds

eng::Task HttpClient::WWW(Record record, Priority priority) {
  // shared_from_this needs a client that is owned by a shared_ptr. The coroutine keeps that share
  // until it ends, so the client can't be destroyed while the coroutine is suspended. The last two
  // arguments mean polling once a frame and a first sending, not a repeat.
  return RecordTask(shared_from_this(), RecordKind::WWW, std::move(record), priority, std::nullopt, generation_, 0.0f,
                    false);
}

eng::Task HttpClient::InitializeWWW(Record record) {
  // With resend false RecordTask applies its strict test: the login data and the token must be
  // there already, or nothing is sent.
  return RecordTask(shared_from_this(), RecordKind::Initialize, std::move(record), Priority::High, std::nullopt,
                    generation_, 0.0f, false);
}

eng::Task HttpClient::AuthWWW(Record record, std::optional<Headers> headers) {
  return RecordTask(shared_from_this(), RecordKind::Auth, std::move(record), Priority::Normal, std::move(headers),
                    generation_, 0.0f, false);
}

eng::Task HttpClient::AuthWWW(std::shared_ptr<Vantor::ConnectionDatas::TakeOverProfileConnectionBase> record) {
  // The kind matters here: it makes RecordTask cast the record back to its take-over type and use
  // AddTakeOverHeaders instead of the usual header set.
  return RecordTask(shared_from_this(), RecordKind::TakeOver, std::move(record), Priority::Normal, std::nullopt,
                    generation_, 0.0f, false);
}

eng::Task HttpClient::NoAuthWWW(Record record, std::optional<Headers> headers, Priority priority) {
  return RecordTask(shared_from_this(), RecordKind::NoAuth, std::move(record), priority, std::move(headers),
                    generation_, 0.0f, false);
}

eng::Task HttpClient::AuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback) {
  // The URL forms carry no record, so there is no callback table and no repeat after a new login:
  // the one callback hears the outcome as it came.
  return UrlTask(shared_from_this(), UrlKind::Auth, std::move(url), std::move(headers), std::nullopt,
                 Priority::Normal, std::move(callback), generation_);
}

eng::Task HttpClient::NoAuthWWW(std::string url, std::optional<Headers> headers, Priority priority,
                                UrlCallback callback) {
  return UrlTask(shared_from_this(), UrlKind::NoAuth, std::move(url), std::move(headers), std::nullopt, priority,
                 std::move(callback), generation_);
}

eng::Task HttpClient::TextureWWW(std::string url, Priority priority, UrlCallback callback) {
  return UrlTask(shared_from_this(), UrlKind::Texture, std::move(url), std::nullopt, std::nullopt, priority,
                 std::move(callback), generation_);
}

eng::Task HttpClient::CrossOriginWWW(std::string url, std::optional<FormFields> fields, Priority priority,
                                     UrlCallback callback) {
  return UrlTask(shared_from_this(), UrlKind::CrossOrigin, std::move(url), std::nullopt, std::move(fields), priority,
                 std::move(callback), generation_);
}

// Takes one record through login, URL check, queue and sending. poll is the pause between login
// checks in seconds, 0 standing for one frame; resend marks a repeat after a new login. AllCancel
// or Retire may run during any co_await, so the generation is tested again after each wait before
// work goes on. Up to mHttpClientQueue.Add an exit has nothing to tidy up; later, a request that
// fails before it is sent must be removed from the queue, or it would keep its place there.
eng::Task HttpClient::RecordTask(std::shared_ptr<HttpClient> self, RecordKind kind, Record record, Priority priority,
                                 std::optional<Headers> headers, uint64_t generation, float poll, bool resend) {
  if (!record || !self->Current(generation)) co_return;
  const char* label = kind == RecordKind::Initialize                            ? "InitializeWWW"
                      : kind == RecordKind::Auth || kind == RecordKind::TakeOver ? "AuthWWW"
                      : kind == RecordKind::NoAuth                              ? "NoAuthWWW"
                                                                                : "WWW";
  std::shared_ptr<Vantor::ConnectionDatas::TakeOverProfileConnectionBase> takeOver;
  if (kind == RecordKind::TakeOver) {
    // The record travels as its general type. One of another class under this kind ends here
    // without a callback.
    takeOver = std::dynamic_pointer_cast<Vantor::ConnectionDatas::TakeOverProfileConnectionBase>(record);
    if (!takeOver) co_return;
    if (takeOver->NeedHarwickIdTokenConnection()) {
      Debug::LogError(" [AuthWWW] a developer-ID profile request without its token is not sent");
      co_return;
    }
  }
  const std::string url = record->Uri();
  // Take-over requests wait for a token as well, although AddCommonHeaders leaves the token header
  // out for them.
  const bool needsToken = kind != RecordKind::NoAuth;
  // The wait for login data; false once the auth client reports an error.
  bool loggedIn = true;

  // A first initialisation does not wait: a missing precondition is logged and the record's
  // callbacks are not run. A repeat skips this test and goes to the waiting branch, because the
  // re-login has just dropped the token.
  if (kind == RecordKind::Initialize && !resend) {
    if (!self->HasAuthData()) {
      // The message says that the game data initialisation was called before uuid and pw had been
      // issued; the one below says it came before the token was fetched.
      Debug::LogError(" [InitializeWWW] uuid, pw を発行する前にゲームデータ初期化用の通信が呼ばれました");
      co_return;
    }
    if (NoToken(self->authClient().token())) {
      Debug::LogError(" [InitializeWWW] トークンの取得処理の前にゲームデータ初期化用の通信が呼ばれました");
      co_return;
    }
  } else if (needsToken) {
    // Initialisation gets here only as a repeat, and ReLoginWWW has then called Login already.
    if (kind != RecordKind::Initialize && !self->CanAuthConnection()) self->Login(std::nullopt, std::nullopt);
    std::string error;
    // Only this kind waits for the login data as well as the token. An error in this loop clears
    // loggedIn, which also skips the token loop below.
    if (kind == RecordKind::WWW) {
      while (!self->HasAuthData()) {
        // Asked only while the data is missing: data that has arrived wins over an error reported
        // at the same time.
        if (self->HasConnectionError(error)) {
          loggedIn = false;
          break;
        }
        // A first sending looks again each frame, a repeat with poll 0.2 about five times a
        // second.
        if (poll > 0) co_await eng::RealSeconds{poll};
        else co_await eng::NextFrame{};
        if (!self->Current(generation)) co_return;
      }
    }
    while (loggedIn && NoToken(self->authClient().token())) {
      if (self->HasConnectionError(error)) {
        loggedIn = false;
        break;
      }
      if (poll > 0) co_await eng::RealSeconds{poll};
      else co_await eng::NextFrame{};
      if (!self->Current(generation)) co_return;
    }
  }

  if (!loggedIn) {
    Debug::LogError(std::string(" [") + (kind == RecordKind::WWW ? "WWW" : label) + "] no login");
    // The reply is built without a response, so a handler of ERROR_AUTH must not count on one. A
    // record with no entry for that status gets its ERROR_UNHANDLE entry run instead.
    HKWWW reply(nullptr, self, record);
    Call(record, reply, ResponseStatus::ERROR_AUTH, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }

  // CheckUrl answers with the reason for a refusal, and an empty text means the URL is accepted.
  // Testing before the client exists keeps a refused URL out of the queue.
  if (std::string refusal = plat::web::CheckUrl(url, "https", "http"); !refusal.empty()) {
    Debug::LogErrorFormat(" [{0}] {1}: {2}", label, url, refusal);
    HKWWW reply(nullptr, self, record);
    Call(record, reply, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }

  // GET is only the starting value: the record's own method is set once the turn has come.
  auto client = std::make_shared<WWWClient>(nullptr, NormaliseUrl(url), WWWClient::HttpMethod::GET);
  self->mHttpClientQueue.Add(client, priority);

  for (;;) {
    if (!self->Current(generation) || client->IsCancel()) co_return;
    // This client was added above, so an empty queue means it has been taken out in the meantime.
    if (self->mHttpClientQueue.IsNone()) co_return;
    if (self->mHttpClientQueue.IsWait(client)) {
      co_await eng::NextFrame{};
      continue;
    }
    // At the head without a token (a re-login has just dropped it): stay queued so that the login, queued
    // higher, goes first; a failed login ends the request.
    if (needsToken && NoToken(self->authClient().token())) {
      std::string error;
      if (self->HasConnectionError(error)) {
        // Removed by hand: the dispose handler that would do it is attached further down, so the
        // entry would otherwise stay at the head.
        self->mHttpClientQueue.Remove(client);
        Debug::LogErrorFormat(" [{0}] no login", label);
        HKWWW reply(nullptr, self, record);
        Call(record, reply, ResponseStatus::ERROR_AUTH, ResponseStatus::ERROR_UNHANDLE);
        co_return;
      }
      if (poll > 0) co_await eng::RealSeconds{poll};
      else co_await eng::NextFrame{};
      continue;
    }
    break;
  }

  // Stays empty for the Auth, NoAuth and TakeOver kinds. The handlers take an empty factory as the
  // sign not to log in again, and a refused token then goes to the record's callbacks.
  ResendFactory resendTask;
  if (kind == RecordKind::WWW) {
    // The factory ends up inside the handlers of a queued client, so a strong pointer could keep
    // HttpClient alive through its own queue. The first generation is passed on, which makes a
    // repeat started after AllCancel end at once. If the owner is gone the task is empty, and
    // ReLoginWWW tests for that.
    resendTask = [weak = std::weak_ptr<HttpClient>(self), record, generation]() -> eng::Task {
      auto owner = weak.lock();
      if (!owner) return eng::Task();
      return RecordTask(owner, RecordKind::WWW, record, Priority::Medium, std::nullopt, generation, 0.2f, true);
    };
  } else if (kind == RecordKind::Initialize) {
    resendTask = [weak = std::weak_ptr<HttpClient>(self), record, generation]() -> eng::Task {
      auto owner = weak.lock();
      if (!owner) return eng::Task();
      return RecordTask(owner, RecordKind::Initialize, record, Priority::High, std::nullopt, generation, 0.2f, true);
    };
  }
  // Attached before Request, so no outcome can arrive without a handler.
  self->SetDefaultWWWCallbacks(label, client, record, std::move(resendTask), generation);

  try {
    if (takeOver) self->AddTakeOverHeaders(*client, *takeOver);
    else self->AddRecordHeaders(kind, *client, headers);
  } catch (const std::invalid_argument& error) {
    // The text names the header, never its value.
    Debug::LogErrorFormat(" [{0}] {1}: {2}", label, url, error.what());
    // Request has not been called, so no handler will report this failure: the place in the queue
    // is given up and the record is told right here.
    self->mHttpClientQueue.Remove(client);
    HKWWW reply(nullptr, self, record);
    Call(record, reply, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }
  client->SetHttpMethod(record->HttpMethod());
  SetRequestParameter(*client, *record);
  self->AddHeaderIgnoreList(*client);
  client->SetTimeout(HttpDefine::Setting::TimeoutSec);
  client->Request();
  // The coroutine ends a frame after the sending and does not wait for the answer. Its end is
  // therefore no sign that the request is complete; that comes through the handlers.
  co_await eng::NextFrame{};
}

// The counterpart of RecordTask for requests without a record. Only the Auth kind waits for a
// token, and it does so before queueing, without a second look at the head of the queue. Where no
// response exists the callback gets a null reply, so it must test the pointer before use. A
// cancelled or outdated request ends without calling it.
eng::Task HttpClient::UrlTask(std::shared_ptr<HttpClient> self, UrlKind kind, std::string url,
                              std::optional<Headers> headers, std::optional<FormFields> fields, Priority priority,
                              UrlCallback callback, uint64_t generation) {
  if (!self->Current(generation)) co_return;
  const char* label = kind == UrlKind::Auth       ? "AuthWWW"
                      : kind == UrlKind::NoAuth   ? "NoAuthWWW"
                      : kind == UrlKind::Texture  ? "TextureWWW"
                                                  : "CrossOriginWWW";
  if (kind == UrlKind::Auth) {
    if (!self->CanAuthConnection()) self->Login(std::nullopt, std::nullopt);
    std::string error;
    while (NoToken(self->authClient().token())) {
      if (self->HasConnectionError(error)) {
        Debug::LogError(" [AuthWWW] no login");
        if (callback) callback(nullptr, ResponseStatus::ERROR_AUTH);
        co_return;
      }
      co_await eng::NextFrame{};
      if (!self->Current(generation)) co_return;
    }
  }

  if (std::string refusal = plat::web::CheckUrl(url, "https", "http"); !refusal.empty()) {
    Debug::LogErrorFormat(" [{0}] {1}: {2}", label, url, refusal);
    if (callback) callback(nullptr, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }

  auto client = std::make_shared<WWWClient>(nullptr, NormaliseUrl(url), WWWClient::HttpMethod::GET);
  self->mHttpClientQueue.Add(client, priority);
  for (;;) {
    // Tested on each round, since the client may be cancelled or the queue emptied while this
    // coroutine sleeps.
    if (!self->Current(generation) || client->IsCancel() || self->mHttpClientQueue.IsNone()) co_return;
    if (!self->mHttpClientQueue.IsWait(client)) break;
    co_await eng::NextFrame{};
  }

  self->SetUrlCallbacks(kind, client, callback, generation);
  try {
    switch (kind) {
      case UrlKind::Auth:
        self->authClient().SetAuthHeaders(*client, headers);
        self->AddUrlHeaders(*client);
        self->AddHeaderIgnoreList(*client);
        client->SetHttpMethod(WWWClient::HttpMethod::POST);
        break;
      case UrlKind::NoAuth:
        self->authClient().SetHeaders(*client, headers);
        self->AddUrlHeaders(*client);
        self->AddHeaderIgnoreList(*client);
        client->SetHttpMethod(WWWClient::HttpMethod::POST);
        break;
      // This kind and CrossOrigin get no headers here, so neither the token nor the version data
      // goes out with them.
      case UrlKind::Texture:
        client->SetHttpMethod(WWWClient::HttpMethod::GET_Texture);
        break;
      case UrlKind::CrossOrigin:
        // The presence of the form decides the method, not its content: a form with no fields is
        // still posted, and no form at all makes a GET.
        if (fields) {
          for (const auto& [name, value] : *fields) client->AddData(name, value);
          client->SetHttpMethod(WWWClient::HttpMethod::POST);
        } else {
          client->SetHttpMethod(WWWClient::HttpMethod::GET);
        }
        break;
    }
  } catch (const std::invalid_argument& error) {
    Debug::LogErrorFormat(" [{0}] {1}: {2}", label, url, error.what());
    self->mHttpClientQueue.Remove(client);
    if (callback) callback(nullptr, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }
  client->SetTimeout(HttpDefine::Setting::TimeoutSec);
  client->Request();
  co_await eng::NextFrame{};
}

// ---- headers and form

void HttpClient::AddCommonHeaders(WWWClient& client, bool withTokenAndUuid) {
  IAuthClient& auth = authClient();
  // A missing token is sent as an empty value and not left out, and the uuid below is treated
  // alike.
  if (withTokenAndUuid) client.AddHeader(std::string(H::HTTP_HEADER_TOKEN), auth.token().value_or(""));
  client.AddHeader(std::string(H::HTTP_HEADER_CONTENT_TYPE), "application/json");
  if (withTokenAndUuid) {
    const auto& data = auth.authData();
    client.AddHeader(std::string(H::HTTP_HEADER_UUID), data && data->uuid ? *data->uuid : std::string());
  }
  client.AddHeader(std::string(H::HTTP_HEADER_OS_TYPE), HttpUtility::GetOsType());
  client.AddHeader(std::string(H::HTTP_HEADER_DATA_VERSION), Vantor::NetHost().MasterDataVersion());
  client.AddHeader(std::string(H::HTTP_HEADER_APP_VERSION), plat::device::DeviceInfo::applicationVersion());
  client.AddHeader(std::string(H::HTTP_HEADER_ASSET_VERSION), assetVersion_.ToString());
  client.AddHeader(std::string(H::HTTP_HEADER_LANGUAGE), Korvet::nsLanguageTypeExtension::GetLocalizeName(language_));
  // Asks for MessagePack, the format that ReadableReply later demands of a successful POST reply.
  client.AddHeader(std::string(H::HTTP_HEADER_ACCEPT), "application/x-msgpack");
  client.AddHeader(std::string(H::HTTP_HEADER_AUTH_VERSION), authVersion_);
}

// Extra headers go on after the common set, through the auth client. WWW and Initialize ignore
// them, and their tasks are started with none.
void HttpClient::AddRecordHeaders(RecordKind kind, WWWClient& client, const std::optional<Headers>& extra) {
  switch (kind) {
    case RecordKind::WWW:
    case RecordKind::Initialize:
      AddCommonHeaders(client, true);
      break;
    case RecordKind::Auth:
      AddCommonHeaders(client, true);
      authClient().SetHeaders(client, extra);
      break;
    case RecordKind::NoAuth:
    case RecordKind::TakeOver:
      AddCommonHeaders(client, false);
      authClient().SetHeaders(client, extra);
      break;
  }
}

// An AuthClient takes the record itself through its own overload. Any other implementation, such
// as NoAuthClient, first sets its general headers, and the record's credentials are then added by
// the static helper.
void HttpClient::AddTakeOverHeaders(WWWClient& client, const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record) {
  AddCommonHeaders(client, false);
  if (auto* auth = dynamic_cast<AuthClient*>(&authClient())) {
    auth->SetAuthHeaders(client, record);
    return;
  }
  authClient().SetAuthHeaders(client, std::nullopt);
  AuthClient::SetCredentialHeaders(client, record);
}

// Differs from AddCommonHeaders in giving each request a fresh id and in leaving out token, uuid,
// data version, content type and accept. UrlTask lets the auth client set its headers before this
// call.
void HttpClient::AddUrlHeaders(WWWClient& client) {
  client.AddHeader(std::string(H::HTTP_HEADER_REQUEST_ID), NewRequestId());
  client.AddHeader(std::string(H::HTTP_HEADER_OS_TYPE), HttpUtility::GetOsType());
  client.AddHeader(std::string(H::HTTP_HEADER_APP_VERSION), plat::device::DeviceInfo::applicationVersion());
  client.AddHeader(std::string(H::HTTP_HEADER_ASSET_VERSION), assetVersion_.ToString());
  client.AddHeader(std::string(H::HTTP_HEADER_LANGUAGE), Korvet::nsLanguageTypeExtension::GetLocalizeName(language_));
  client.AddHeader(std::string(H::HTTP_HEADER_AUTH_VERSION), authVersion_);
}

// The header's name alone carries the message, its value being empty. A type the switch does not
// know leaves the name empty and adds nothing.
void HttpClient::AddHeaderIgnoreList(WWWClient& client) const {
  for (IgnoreType type : m_IgnoreDataVersionUp) {
    std::string_view name;
    switch (type) {
      case IgnoreType::AppVersion: name = H::HTTP_HEADER_IGNORE_APP_VERSION; break;
      case IgnoreType::DataVersion: name = H::HTTP_HEADER_IGNORE_DATA_VERSION; break;
      case IgnoreType::AssetVersion: name = H::HTTP_HEADER_IGNORE_ASSET_VERSION; break;
      case IgnoreType::Maintenance: name = H::HTTP_HEADER_IGNORE_MAINTENANCE; break;
    }
    if (!name.empty()) client.AddHeader(std::string(name), "");
  }
}

std::string HttpClient::RequestJson(const Vantor::Parameter& record) {
  // A record without a request still yields an empty object, so the params field is present in
  // every single call.
  if (!record.Request) return "{}";
  return record.Request->ToJson().dump(4);
}

void HttpClient::SetRequestParameter(WWWClient& client, const Vantor::Parameter& record) {
  // A batch sends one _json[] field per entry in list order. An unset entry goes out as empty
  // text, which keeps the later ones in their positions, and a null list adds no field. The four
  // JSON-RPC fields below belong to single calls only.
  if (record.BatchType()) {
    if (record.RequestList)
      for (const auto& entry : *record.RequestList) client.AddData("_json[]", entry.value_or(""));
    return;
  }
  client.AddData("jsonrpc", record.Jsonrpc());
  client.AddData("id", record.Id());
  client.AddData("method", record.Method());
  client.AddData("params", RequestJson(record));
}

// ---- completion

bool HttpClient::Call(const Record& record, HKWWW& reply, ResponseStatus status, ResponseStatus fallback) {
  // The fallback changes which entry runs, not what it is told: a time-out without an entry of its
  // own runs the ERROR_UNHANDLE callbacks, and they still receive ERROR_TIMEOUT. The result is
  // false only if neither entry exists; a handler that throws still counts as called.
  const auto& table = record->GetCallback();
  auto it = table.find(status);
  if (it == table.end()) it = table.find(fallback);
  if (it == table.end()) return false;
  // A callback may change the table; run a copy of the entry.
  const Vantor::Parameter::CallbackList callbacks = it->second;
  // Remembers that the failure entry is the one running, so that an exception from it does not
  // start the same entry again.
  const bool failureEntry = it->first == ResponseStatus::ERROR_UNHANDLE;
  // The first callback that throws ends the list: if the second of three does, the third is not
  // run with this status, and the failure entry follows.
  try {
    for (const auto& callback : callbacks)
      if (callback) callback(reply, status);
  } catch (const std::exception& error) {
    // A reply that does not decode (or a handler that fails on it) is the request's failure, once: the
    // sender hears of it instead of waiting for ever. The body is never logged; a codec error's text
    // names no content.
    const bool codec = dynamic_cast<const Vantor::MessagePack::SerializationError*>(&error) != nullptr;
    Debug::LogErrorFormat(" [HttpClient] {0}: the reply of status {1} could not be handled: {2}", record->Method(),
                          static_cast<int32_t>(status), codec ? error.what() : "the handler raised an error");
    if (failureEntry) return true;
    // Looked up afresh, because a callback may have changed the table since the first search.
    const auto failure = record->GetCallback().find(ResponseStatus::ERROR_UNHANDLE);
    if (failure == record->GetCallback().end()) return true;
    const Vantor::Parameter::CallbackList failed = failure->second;
    try {
      for (const auto& callback : failed)
        if (callback) callback(reply, ResponseStatus::ERROR_UNHANDLE);
    } catch (const std::exception&) {
      Debug::LogErrorFormat(" [HttpClient] {0}: the failure handler raised an error", record->Method());
    }
  }
  return true;
}

// The done and fail handlers return right after this call, so a demand for an upgrade does not
// reach the record's callbacks.
void HttpClient::UserReset() {
  if (auto& handler = UserResetHandler()) {
    handler();
    return;
  }
  Debug::LogError(" [HttpClient] the server demands an upgrade, and no user reset is set up");
}

void HttpClient::SetDefaultWWWCallbacks(std::string label, const std::shared_ptr<WWWClient>& client, Record record,
                                        ResendFactory resend, uint64_t generation) {
  // The handlers are stored in the client, so a strong pointer to it would keep it alive through
  // itself. The record is captured by value and lives as long as they do.
  std::weak_ptr<HttpClient> weak = weak_from_this();
  std::weak_ptr<WWWClient> weakClient = client;

  // The order decides which finding wins. The status header is read first, a wrong hash replaces
  // it, and an HTTP code for a refused login or an upgrade then comes before both, ending the
  // handler without a callback. The readability of the body is tested last and only for a status
  // of SUCCESS.
  client->OnDone([weak, weakClient, label, record, resend, generation](std::shared_ptr<WWWClientResponse> response) {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (!self || !www || !self->Current(generation)) return;

    // A reply without the status header counts as a success; one whose header can't be parsed
    // counts as a failure.
    ResponseStatus status = ResponseStatus::SUCCESS;
    if (response->IsResponseHeader(H::HTTP_HEADER_STATUS)) {
      const std::string text = response->GetResponseHeader(H::HTTP_HEADER_STATUS);
      if (auto parsed = Vantor::ResponseStatusExtension::Parse(text)) {
        status = *parsed;
      } else {
        status = ResponseStatus::ERROR_UNHANDLE;
        Debug::LogErrorFormat(" [{0}] unreadable {1}: {2}", label, H::HTTP_HEADER_STATUS, response->GetUrl());
      }
    }
    www->SetHeaderResponseStatus(status);
    if (response->IsResponseHeader(H::HTTP_HEADER_ERR))
      Debug::LogError(" [HttpClient] Error: " + response->GetResponseHeader(H::HTTP_HEADER_ERR));
    if (response->IsResponseHeader(H::HTTP_HEADER_TIMESTANP)) {
      const std::string text = response->GetResponseHeader(H::HTTP_HEADER_TIMESTANP);
      int64_t seconds = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
      // from_chars stops at the first character that is no digit, so "1700abc" would pass as 1700.
      // Comparing the end pointer demands that the whole text is the number.
      if (error != std::errc() || end != text.data() + text.size()) {
        Debug::LogWarningFormat(" [{0}] {1} is no decimal time, ignored: {2}", label, H::HTTP_HEADER_TIMESTANP,
                                response->GetUrl());
      } else {
        // A time that SetTimestamp refuses costs only a warning; the reply itself is still
        // handled.
        try {
          Vantor::TimeData::SetTimestamp(seconds);
        } catch (const std::exception& e) {
          Debug::LogWarningFormat(" [{0}] {1} ignored: {2}", label, H::HTTP_HEADER_TIMESTANP, e.what());
        }
      }
    }
    if (response->IsResponseHeader(H::HTTP_HEADER_HASH)) {
      if (HttpUtility::CalcSHA256(response->GetResponseData()) != response->GetResponseHeader(H::HTTP_HEADER_HASH)) {
        status = ResponseStatus::ERROR_HASH;
        www->SetHeaderResponseStatus(status);
      }
    }
    const int64_t code = response->GetResponseCode();
    // Once the limit is reached, the refused answer goes on to the record's callbacks like any
    // other. The count is shared, so another request's ordinary answer sets it back to 0 for this
    // one too.
    if (resend && InCodes(HttpStatusCode::ErrorStatusCodeAuth, code) && self->RetryCount < MaxRetryCount) {
      LogReLogin(code, response->GetError(), record->Uri());
      self->ReLoginWWW(record, record->Uri(), resend);
      return;
    }
    self->RetryCount = 0;
    if (InCodes(HttpStatusCode::ErrorStatusCodeServerUpgrade, code)) {
      self->UserReset();
      return;
    }
    HKWWW reply(response, self, record);
    // An answer to a call that cannot be read is no answer: the request takes its failure road, as for a
    // dropped connection, before any handler could take it for an empty reply. A GET record fetches a file of
    // its own format (the master data's gzip document), which its record checks itself.
    if (status == ResponseStatus::SUCCESS && www->mHttpMethod == WWWClient::HttpMethod::POST &&
        !ReadableReply(response->GetResponseData())) {
      Debug::LogErrorFormat(" [{0}] {1}: the reply is not readable MessagePack {2}", label, record->Method(),
                            BodySizeText(*response));
      www->SetHeaderResponseStatus(ResponseStatus::ERROR_UNHANDLE);
      Call(record, reply, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_UNHANDLE);
      return;
    }
    // An answered request falls back to SUCCESS_UNHANDLE, unlike the failure paths, which fall
    // back to ERROR_UNHANDLE.
    Call(record, reply, status, ResponseStatus::SUCCESS_UNHANDLE);
  });

  // The response headers are not consulted here: the status is ERROR_UNHANDLE in each case. The
  // HTTP code still chooses between a new login, the user reset and the record's callbacks, as in
  // the done handler.
  client->OnFail([weak, weakClient, label, record, resend, generation](std::shared_ptr<WWWClientResponse> response) {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (!self || !www || !self->Current(generation)) return;
    www->SetHeaderResponseStatus(ResponseStatus::ERROR_UNHANDLE);
    // The body may carry the player's data: the log names its size only.
    Debug::LogErrorFormat(" [{0}] {1} {2}\n{3}\n{4}", label, response->GetUrl(), MethodName(*www),
                          BodySizeText(*response), response->GetError());
    const int64_t code = response->GetResponseCode();
    if (resend && InCodes(HttpStatusCode::ErrorStatusCodeAuth, code) && self->RetryCount < MaxRetryCount) {
      LogReLogin(code, response->GetError(), record->Uri());
      self->ReLoginWWW(record, record->Uri(), resend);
      return;
    }
    self->RetryCount = 0;
    if (InCodes(HttpStatusCode::ErrorStatusCodeServerUpgrade, code)) {
      self->UserReset();
      return;
    }
    HKWWW reply(response, self, record);
    Call(record, reply, ResponseStatus::ERROR_UNHANDLE, ResponseStatus::ERROR_UNHANDLE);
  });

  // A time-out brings no response and so no code to judge by. It does not lead to a new login,
  // even for kinds that can be repeated, and the record's handlers get a reply without a response.
  client->OnTimeout([weak, weakClient, label, record, generation] {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (!self || !www || !self->Current(generation)) return;
    self->RetryCount = 0;
    Debug::LogErrorFormat(" [{0}] time-out: {1}", label, www->Url());
    www->SetHeaderResponseStatus(ResponseStatus::ERROR_TIMEOUT);
    HKWWW reply(nullptr, self, record);
    Call(record, reply, ResponseStatus::ERROR_TIMEOUT, ResponseStatus::ERROR_UNHANDLE);
  });

  // Has no generation test, unlike the other handlers: the place in the queue must be given up
  // even when the request is outdated.
  client->OnDispose([weak, weakClient] {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (self && www) self->mHttpClientQueue.Remove(www.get());
  });
}

// A plainer set than the one for records: it reads no status, time or hash header, starts no new
// login and does not look at the HTTP code. Whatever arrives as done is reported as SUCCESS.
void HttpClient::SetUrlCallbacks(UrlKind kind, const std::shared_ptr<WWWClient>& client, UrlCallback callback,
                                 uint64_t generation) {
  std::weak_ptr<HttpClient> weak = weak_from_this();
  std::weak_ptr<WWWClient> weakClient = client;
  const bool crossOrigin = kind == UrlKind::CrossOrigin;

  client->OnDone([weak, callback, crossOrigin, generation](std::shared_ptr<WWWClientResponse> response) {
    auto self = weak.lock();
    if (!self || !self->Current(generation)) return;
    Debug::Log("[HttpClient] done: " + response->GetUrl());
    // Of the URL kinds only cross-origin requests reset the shared count, on an answer or a
    // time-out but not on a failure.
    if (crossOrigin) self->RetryCount = 0;
    // The reply lives on this stack frame, so the pointer given to the callback is valid only
    // during the call.
    HKWWW reply(response, self, nullptr);
    if (callback) callback(&reply, ResponseStatus::SUCCESS);
  });
  client->OnFail([weak, callback, crossOrigin, generation](std::shared_ptr<WWWClientResponse> response) {
    auto self = weak.lock();
    if (!self || !self->Current(generation)) return;
    if (crossOrigin) {
      Debug::LogErrorFormat("[HttpClient] {0}\n{1}\n{2}", response->GetUrl(), response->GetError(),
                            BodySizeText(*response));
    } else {
      Debug::LogErrorFormat("[HttpClient] {0}\n{1}", response->GetUrl(), response->GetError());
    }
    HKWWW reply(response, self, nullptr);
    if (callback) callback(&reply, ResponseStatus::ERROR_UNHANDLE);
  });
  client->OnTimeout([weak, weakClient, callback, crossOrigin, generation] {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (!self || !self->Current(generation)) return;
    // The client may be gone by now. The log line then lacks the URL, but the callback is still
    // run, whereas the record version would return.
    Debug::LogError("[HttpClient] time-out: " + (www ? www->Url() : std::string()));
    if (crossOrigin) self->RetryCount = 0;
    if (callback) callback(nullptr, ResponseStatus::ERROR_TIMEOUT);
  });
  client->OnDispose([weak, weakClient] {
    auto self = weak.lock();
    auto www = weakClient.lock();
    if (self && www) self->mHttpClientQueue.Remove(www.get());
  });
}

void HttpClient::ReLoginWWW(const Record& record, const std::string& url, const ResendFactory& resend) {
  // Counted before anything is started, so the handlers of the repeated request already see the
  // higher number when they test the limit.
  ++RetryCount;
  (void)url;  // named by the caller's line
  // No callback is needed, because the repeated coroutine polls for the new token itself. The
  // refresh has to come before the repeat starts: with the old token still in place it would not
  // wait and would send that one again.
  authClient().RefreshToken(nullptr);
  Login(std::nullopt, std::nullopt);
  if (!resend) return;
  eng::Task task = resend();
  // The factory returns an empty task when its HttpClient no longer exists, and there is nothing
  // to start then.
  if (!task.valid()) return;
  // Create comes first so that Instance has an object to return. The repeat runs on that object,
  // independent of whoever started the first request.
  CoroutineObject::Create();
  CoroutineObject::Instance()->StartCoroutine(std::move(task));
  (void)record;
}

}  // namespace WWWKit
