#include "net/AuthClient.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include <openssl/rand.h>
#include <unistd.h>

#include "core/app/ConstDefines.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "core/korvet/Debug.h"
#include "core/sequence/ISequenceManager.h"
#include "net/HttpManager.h"
#include "net/HttpStatusCode.h"
#include "net/HttpUtility.h"
#include "net/NetHost.h"
#include "net/TakeOverProfileConnectionBase.h"
#include "net/WWWClient.h"
#include "net/WWWClientResponse.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/core/Application.h"
#include "platform/services/device/Device.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/web/WebEncoding.h"

namespace WWWKit {

ENG_SETTINGS_READER(AuthSettings)

using Vantor::ResponseStatus;
using H = HttpDefine::Header;
using HeaderList = std::vector<std::pair<std::string, std::string>>;

namespace {

std::optional<AuthClient::Channel>& ChannelOverride() {
  static std::optional<AuthClient::Channel> channel;
  return channel;
}

std::function<void()>& UserResetOverride() {
  static std::function<void()> handler;
  return handler;
}

// A random GUID in its 36-character lower-case form.
std::string NewGuid() {
  unsigned char b[16];
  if (RAND_bytes(b, sizeof b) != 1) throw std::runtime_error("no random source for a GUID");
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += hex[b[i] >> 4];
    out += hex[b[i] & 15];
  }
  return out;
}

bool IsUpgrade(int64_t code) {
  const auto& codes = HttpStatusCode::ErrorStatusCodeServerUpgrade;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool Empty(const std::optional<std::string>& text) { return !text || text->empty(); }

AuthClient* Lock(const std::weak_ptr<AuthClient*>& life) {
  auto held = life.lock();
  return held ? *held : nullptr;
}

// The request headers every authentication request ends with.
void AddTrailingHeaders(HeaderList& list, const std::string& authVersion) {
  list.emplace_back(H::HTTP_HEADER_REQUEST_ID, NewGuid());
  list.emplace_back(H::HTTP_HEADER_OS_TYPE, HttpUtility::GetOsType());
  list.emplace_back(H::HTTP_HEADER_APP_VERSION, plat::device::DeviceInfo::applicationVersion());
  list.emplace_back(H::HTTP_HEADER_AUTH_VERSION, authVersion);
}

const char* NameOf(int kind) {
  switch (kind) {
    case 0: return "login";
    case 1: return "signup";
    default: return "reg_user";
  }
}

eng::Task FailNotImplemented() {
  throw NotImplementedError("Can not use Firebase");
  co_return;
}

// A UTF-8 text as UTF-16 code units; a byte that starts no valid sequence stands for U+FFFD.
std::vector<uint16_t> Utf16Units(const std::string& text) {
  std::vector<uint16_t> units;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    const unsigned char c = s[i];
    auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0 && cont(1)) {
      cp = (c & 0x1Fu) << 6 | (s[i + 1] & 0x3Fu);
      len = cp >= 0x80 ? 2 : 1;
      if (len == 1) cp = 0xFFFD;
    } else if ((c & 0xF0) == 0xE0 && cont(1) && cont(2)) {
      cp = (c & 0x0Fu) << 12 | (s[i + 1] & 0x3Fu) << 6 | (s[i + 2] & 0x3Fu);
      len = 3;
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD, len = 1;
    } else if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
      cp = (c & 0x07u) << 18 | (s[i + 1] & 0x3Fu) << 12 | (s[i + 2] & 0x3Fu) << 6 | (s[i + 3] & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD, len = 1;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      units.push_back(static_cast<uint16_t>(cp));
    }
    i += len;
  }
  return units;
}

}  // namespace

// ---- endpoints and settings

std::string HttpDefine::AuthUrl::Game(std::string_view path) { return Vantor::HttpManager::HostUrl() + std::string(path); }
std::string HttpDefine::AuthUrl::HarwickId(std::string_view path) {
  return harwickIdBaseUrl_.value_or(Vantor::ConstDefines::HarwickIdUrl()) + std::string(path);
}

std::shared_ptr<eng::Settings<AuthSettings>> AuthSettings::Load() {
  return eng::Resources::Load<eng::Settings<AuthSettings>>(resourcePath);
}

std::string AuthSettings::SdkAccountPassword() {
  auto settings = Load();
  return settings ? settings->value().sdkAccountPassword : AuthSettings{}.sdkAccountPassword;
}

bool OpenIdAssociation::twitterAssociated() const {
  return std::find(providerIds.begin(), providerIds.end(), HttpDefine::FirebaseProviderId::Twitter) !=
         providerIds.end();
}

// ---- construction and state

AuthClient::AuthClient(HttpClientQueue& requestQueue, std::string authVersion)
    : m_HttpClientQueue(requestQueue),
      authVersion_(std::move(authVersion)),
      errorStatuses_{AuthStatus::PortwellSignupError, AuthStatus::FirebaseSignupError,
                     AuthStatus::FirebaseLoginError,  AuthStatus::GetIDTokenError,
                     AuthStatus::AssociateError,      AuthStatus::SimpleLoginError,
                     AuthStatus::SimpleRegisterError, AuthStatus::PortwellLoginError,
                     AuthStatus::CustomTokenLoginError, AuthStatus::SDKLoginError},
      life_(std::make_shared<AuthClient*>(this)) {}

AuthClient::~AuthClient() = default;

AuthClientFactory AuthClient::Factory() {
  return [](HttpClientQueue& queue, const std::string& authVersion) -> std::unique_ptr<IAuthClient> {
    return std::make_unique<AuthClient>(queue, authVersion);
  };
}

void AuthClient::SetChannel(std::optional<Channel> channel) { ChannelOverride() = std::move(channel); }
void AuthClient::SetUserResetHandler(std::function<void()> handler) { UserResetOverride() = std::move(handler); }

AuthClient::Channel AuthClient::CurrentChannel() {
  if (ChannelOverride()) return *ChannelOverride();
  return Channel{[] { return Vantor::NetHost().PlatformSdkReady(); },
                 [] { return Vantor::NetHost().PlatformLoginHeaders(); },
                 [](bool success) { Vantor::NetHost().PlatformLoginDone(success); }};
}

void AuthClient::UserReset() {
  if (auto& handler = UserResetOverride()) {
    handler();
    return;
  }
  if (Vantor::Core::IsEnable() && Vantor::Core::vm()) {
    if (auto manager = Vantor::ISequenceManager::Of(Vantor::Core::vm())) {
      if (auto sequence = manager->Current()) {
        sequence->UserReset();
        return;
      }
    }
  }
  Debug::LogError(" [AuthClient] the server demands an upgrade, and there is no sequence to reset the user");
}

void AuthClient::ChangeAuthData(std::optional<Vantor::AuthData> data) {
  if (!data || data != m_AuthData) token_.reset();
  m_AuthData = std::move(data);
}

void AuthClient::Setup(std::optional<Vantor::AuthData> data) {
  ChangeAuthData(std::move(data));
  // A reply still on its way belongs to the account before.
  ++op_;
  authStatus_ = AuthStatus::NotInitialized;
}

bool AuthClient::IsErrorStatus() const {
  return std::find(errorStatuses_.begin(), errorStatuses_.end(), authStatus_) != errorStatuses_.end();
}

bool AuthClient::HasConnectionError(std::optional<std::string>& message) {
  message = std::exchange(error_, std::nullopt);
  return IsErrorStatus();
}

bool AuthClient::HasConnectionError(std::string& errorMsg) {
  std::optional<std::string> message;
  const bool failed = HasConnectionError(message);
  errorMsg = message.value_or("");
  return failed;
}

bool AuthClient::Enter(AuthStatus running) {
  if (authStatus_ == running) return false;
  authStatus_ = running;
  return true;
}

// ---- operations

void AuthClient::Login(const std::optional<std::string>& account, const std::optional<std::string>& password) {
  if (authStatus_ == AuthStatus::Initialized) return;
  if (authStatus_ != AuthStatus::NotInitialized) {
    std::optional<std::string> message;
    if (!HasConnectionError(message)) return;
  }
  // An account without an id is no account: the login then fails at once instead of sending empty ids.
  if (!m_AuthData && !Empty(account)) ChangeAuthData(Vantor::AuthData(account, password));
  if (CurrentChannel().IsInited()) {
    SDKLogin(nullptr);
  } else if (!token_) {
    DoLogin(nullptr);
  }
}

void AuthClient::SDKLogin(TokenCallback callback) {
  if (!Enter(AuthStatus::SDKLogin)) return;
  const auto extra = CurrentChannel().LoginRequestHeaders();
  Start(Request::Login, HttpDefine::AuthUrl::Login(), {}, extra,
        [callback](AuthClient& self, ResponseStatus status) {
          const Channel channel = CurrentChannel();
          if (status == ResponseStatus::SUCCESS && self.token_) {
            self.authStatus_ = AuthStatus::Initialized;
            if (callback) {
              callback(self.token_);
            } else if (channel.LoginRequestCallback) {
              channel.LoginRequestCallback(true);
            }
            return;
          }
          self.authStatus_ = AuthStatus::SDKLoginError;
          if (channel.LoginRequestCallback) channel.LoginRequestCallback(false);
        },
        AuthStatus::SDKLoginError);
}

void AuthClient::DoLogin(TokenCallback callback) {
  if (!Enter(AuthStatus::SimpleLogin)) return;
  error_.reset();
  if (!m_AuthData) {
    authStatus_ = AuthStatus::SimpleLoginError;
    return;
  }
  Start(Request::Login, HttpDefine::AuthUrl::NewLogin(), {}, std::nullopt,
        [callback](AuthClient& self, ResponseStatus status) {
          if (status == ResponseStatus::SUCCESS && self.token_ && !self.error_) {
            self.authStatus_ = AuthStatus::Initialized;
            if (callback) callback(self.token_);
            return;
          }
          self.authStatus_ = AuthStatus::SimpleLoginError;
        },
        AuthStatus::SimpleLoginError);
}

void AuthClient::RefreshToken(TokenCallback callback) {
  token_.reset();
  if (CurrentChannel().IsInited()) {
    SDKLogin(std::move(callback));
  } else {
    DoLogin(std::move(callback));
  }
}

void AuthClient::PortwellSignup() {
  if (!Enter(AuthStatus::PortwellSignup)) return;
  std::string id = NewGuid();
  std::string password = HttpUtility::GetNumberAlphabet(64);
  HeaderList headers{{std::string(H::HTTP_HEADER_UUID), id}, {std::string(H::HTTP_HEADER_PASSWORD), password}};
  Start(Request::SignUp, HttpDefine::AuthUrl::SignUp(), std::move(headers), std::nullopt,
        [id, password](AuthClient& self, ResponseStatus status) {
          if (status == ResponseStatus::SUCCESS) {
            self.ChangeAuthData(Vantor::AuthData(id, password));
            self.PortwellLogin(nullptr);
            return;
          }
          self.authStatus_ = AuthStatus::PortwellSignupError;
        },
        AuthStatus::PortwellSignupError);
}

void AuthClient::PortwellLogin(TokenCallback callback) {
  if (!Enter(AuthStatus::PortwellLogin)) return;
  if (!m_AuthData) {
    PortwellSignup();
    return;
  }
  Start(Request::Login, HttpDefine::AuthUrl::Login(), {}, std::nullopt,
        [callback](AuthClient& self, ResponseStatus status) {
          if (status == ResponseStatus::SUCCESS && self.token_) {
            self.authStatus_ = AuthStatus::Initialized;
            if (callback) callback(self.token_);
            return;
          }
          self.authStatus_ = AuthStatus::PortwellLoginError;
        },
        AuthStatus::PortwellLoginError);
}

void AuthClient::DoRegister(const RegisterData& data) {
  if (!Enter(AuthStatus::SimpleRegister)) return;
  // An error text left over from an earlier login must not fail this registration.
  error_.reset();
  HeaderList headers{{std::string(H::HTTP_HEADER_REGISTER_INFO), data.ToJson()}};
  Start(Request::Register, HttpDefine::AuthUrl::Register(), std::move(headers), std::nullopt,
        [account = data.account, password = data.password](AuthClient& self, ResponseStatus status) {
          if (status == ResponseStatus::SUCCESS && !self.error_) {
            // Kept in memory; the next clean login stores it.
            self.ChangeAuthData(Vantor::AuthData(account, password));
            self.authStatus_ = AuthStatus::SimpleRegisterSuccess;
            return;
          }
          self.authStatus_ = AuthStatus::SimpleRegisterError;
        },
        AuthStatus::SimpleRegisterError);
}

// ---- headers of authenticated calls

void AuthClient::AddExtraHeaders(WWWClient& client, const std::optional<Headers>& extra) {
  if (!extra) return;
  for (const auto& header : *extra) {
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    const std::string& name = header.first;
    const auto& set = client.Headers();
    if (std::any_of(set.begin(), set.end(), [&](const auto& h) { return h.first == name; })) {
      Debug::LogError(" [AuthClient] header already set: " + name);
      continue;
    }
    client.AddHeader(name, header.second);
  }
}

void AuthClient::SetAuthHeaders(WWWClient& client, const std::optional<Headers>& extra) {
  client.AddHeader(std::string(H::HTTP_HEADER_UUID), m_AuthData ? m_AuthData->uuid.value_or("") : "");
  client.AddHeader(std::string(H::HTTP_HEADER_PASSWORD), m_AuthData ? m_AuthData->pw.value_or("") : "");
  client.AddHeader(std::string(H::HTTP_HEADER_TOKEN), token_.value_or(""));
  AddExtraHeaders(client, extra);
}

void AuthClient::SetHeaders(WWWClient& client, const std::optional<Headers>& extra) { AddExtraHeaders(client, extra); }

void AuthClient::SetAuthHeaders(WWWClient& client, const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record) {
  SetAuthHeaders(client, std::nullopt);
  SetCredentialHeaders(client, record);
}

void AuthClient::SetCredentialHeaders(WWWClient& client,
                                      const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record) {
  using Type = HttpDefine::TakeOverConnectionType;
  switch (record.ConnectionType) {
    case Type::TWITTER:
    case Type::LINE:
      client.AddHeader(std::string(H::HTTP_HEADER_ID_TOKEN), record.IdToken);
      break;
    case Type::TAKE_OVER_ID:
      client.AddHeader(std::string(H::HTTP_HEADER_TAKE_OVER_ID), record.EmailOrId);
      client.AddHeader(std::string(H::HTTP_HEADER_TAKE_OVER_PW), record.Password);
      break;
    case Type::HARWICK_ID:
      client.AddHeader(std::string(H::HTTP_HEADER_HARWICK_ID_TOKEN), record.HarwickIdToken);
      break;
  }
}

IAuthClient::Headers AuthClient::HarwickIdAssociationHeader(const std::string& token) {
  return Headers{{std::string(H::HTTP_HEADER_HARWICK_ID_TOKEN), token}};
}

// ---- external accounts

void AuthClient::LoginWithHarwickIdCustomToken(const std::string& token, AccountCallback) {
  if (!Enter(AuthStatus::CustomTokenLogin)) return;
  if (!m_AuthData) {
    PortwellSignup();
    return;
  }
  const Headers headers = HarwickIdAssociationHeader(token);
  (void)headers;
  throw NotImplementedError("Can not use Firebase");
}

void AuthClient::LoginWithTakeOverIDPW(const std::string& id, const std::string& password, AccountCallback) {
  if (!Enter(AuthStatus::CustomTokenLogin)) return;
  if (!m_AuthData) {
    PortwellSignup();
    return;
  }
  const Headers headers{{std::string(H::HTTP_HEADER_TAKE_OVER_ID), id},
                        {std::string(H::HTTP_HEADER_TAKE_OVER_PW), password}};
  (void)headers;
  throw NotImplementedError("Can not use Firebase");
}

void AuthClient::FetchOpenIdAssociation(std::function<void()>) { throw NotImplementedError("Can not use Firebase"); }
void AuthClient::RefreshFirebaseUser(std::function<void()>) { throw NotImplementedError("Can not use Firebase"); }
void AuthClient::FirebaseLoginWithCustomToken(const std::string&, AccountCallback) {
  throw NotImplementedError("Can not use Firebase");
}

void AuthClient::LoginWithCustomToken(const std::string& token, AccountCallback) {
  m_CustomToken = token;
  CoroutineObject::Create();
  CoroutineObject::Instance()->StartCoroutine(FailNotImplemented());
}

void AuthClient::ModifyAssociation(const std::string&, AccountCallback) {
  CoroutineObject::Create();
  CoroutineObject::Instance()->StartCoroutine(FailNotImplemented());
}

// ---- text helpers

std::string AuthClient::StringToBase64(const std::string& text) {
  return plat::prefs::Base64Encode(std::vector<uint8_t>(text.begin(), text.end()));
}

std::string AuthClient::StringToUnicode(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (uint16_t unit : Utf16Units(text)) {
    out += 'u';
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
  }
  return out;
}

// ---- the three requests

void AuthClient::Start(Request kind, std::string url, HeaderList headers, std::optional<Headers> extra,
                       Completion completion, AuthStatus errorState) {
  const uint64_t op = ++op_;
  CoroutineObject::Create();
  CoroutineObject::Instance()->StartCoroutine(RequestTask(std::weak_ptr<AuthClient*>(life_), op, kind,
                                                          std::move(url), std::move(headers), std::move(extra),
                                                          std::move(completion), errorState));
}

void AuthClient::SetAuthVersionFromReply(const std::string& version) {
  if (Vantor::Core::IsEnable() && Vantor::Core::vm()) {
    if (auto manager = Vantor::Core::httpManager()) manager->SetAuthVersion(version);
  } else {
    Vantor::NetHost().SaveAuthVersion(version);
  }
  authVersion_ = version;
}

eng::Task AuthClient::RequestTask(std::weak_ptr<AuthClient*> life, uint64_t op, Request kind, std::string url,
                                  HeaderList headers, std::optional<Headers> extra, Completion completion,
                                  AuthStatus errorState) {
  AuthClient* self = Lock(life);
  if (!self) co_return;
  const char* name = NameOf(static_cast<int>(kind));

  // Ends the operation in its error state when the request stops short of a completion.
  auto abandon = [op, errorState, name](AuthClient& s) {
    if (s.op_ != op) return;
    Debug::LogWarningFormat(" [AuthClient] {0} was cancelled before it completed", name);
    s.authStatus_ = errorState;
  };

  if (kind == Request::Login && !CurrentChannel().IsInited() &&
      (!self->m_AuthData || Empty(self->m_AuthData->uuid))) {
    completion(*self, ResponseStatus::ERROR_LOGIN_FAILD);
    co_return;
  }
  if (std::string refusal = plat::web::CheckUrl(url, "https", "http"); !refusal.empty()) {
    Debug::LogErrorFormat(" [AuthClient] {0}: {1}", name, refusal);
    completion(*self, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }

  auto client = std::make_shared<WWWClient>(nullptr, url, WWWClient::HttpMethod::POST);
  self->m_HttpClientQueue.Add(client, HttpClientQueue::QueuePriority::High);
  for (;;) {
    self = Lock(life);
    if (!self) co_return;
    if (client->IsCancel() || self->m_HttpClientQueue.IsNone()) {
      abandon(*self);
      co_return;
    }
    if (!self->m_HttpClientQueue.IsWait(client)) break;
    co_await eng::NextFrame{};
  }

  // Set once a handler has taken the ending, so that the disposal after it changes nothing.
  auto ended = std::make_shared<bool>(false);
  std::weak_ptr<WWWClient> weakClient = client;
  client->OnDone([life, op, kind, completion, ended](std::shared_ptr<WWWClientResponse> response) {
    AuthClient* s = Lock(life);
    if (!s) return;
    *ended = true;
    const int64_t code = response->GetResponseCode();
    if (IsUpgrade(code)) {
      UserReset();  // may replace this client: nothing of it is touched afterwards
      return;
    }
    if (s->op_ != op) return;
    s->OnDone(kind, *response);
    completion(*s, ResponseStatus::SUCCESS);
  });
  client->OnFail([life, op, kind, completion, ended](std::shared_ptr<WWWClientResponse> response) {
    AuthClient* s = Lock(life);
    if (!s) return;
    *ended = true;
    if (kind != Request::SignUp && s->op_ == op) s->error_ = response->GetResponseText();
    if (IsUpgrade(response->GetResponseCode())) {
      UserReset();
      return;
    }
    if (s->op_ != op) return;
    if (response->GetResponseCode() == 0)
      Debug::LogErrorFormat(" [AuthClient] {0} failed: the server could not be reached ({1})",
                            NameOf(static_cast<int>(kind)), response->GetError());
    else
      Debug::LogErrorFormat(" [AuthClient] {0} failed: {1}", NameOf(static_cast<int>(kind)),
                            response->GetResponseCode());
    completion(*s, ResponseStatus::ERROR_UNHANDLE);
  });
  client->OnTimeout([life, op, kind, completion, ended] {
    AuthClient* s = Lock(life);
    if (!s) return;
    *ended = true;
    if (s->op_ != op) return;
    Debug::LogErrorFormat(" [AuthClient] {0} timed out", NameOf(static_cast<int>(kind)));
    completion(*s, ResponseStatus::ERROR_TIMEOUT);
  });
  client->OnDispose([life, weakClient, ended, abandon] {
    AuthClient* s = Lock(life);
    auto www = weakClient.lock();
    if (!s) return;
    if (www) s->m_HttpClientQueue.Remove(www.get());
    if (!*ended) {
      *ended = true;
      abandon(*s);
    }
  });

  HeaderList list = std::move(headers);
  if (kind == Request::Login) {
    HeaderList account;
    if (!CurrentChannel().IsInited()) {
      const std::string uuid = self->m_AuthData ? self->m_AuthData->uuid.value_or("") : "";
      account.emplace_back(H::HTTP_HEADER_UUID, uuid);
      account.emplace_back(H::HTTP_HEADER_PASSWORD, self->m_AuthData ? self->m_AuthData->pw.value_or("") : "");
      account.emplace_back(H::HTTP_HEADER_SDK_UID, uuid);
    }
    list.insert(list.begin(), account.begin(), account.end());
  }
  AddTrailingHeaders(list, self->authVersion_);
  try {
    for (auto& [header, value] : list) client->AddHeader(header, std::move(value));
    if (kind == Request::Login) self->AddExtraHeaders(*client, extra);
  } catch (const std::invalid_argument& error) {
    // The text names the header only; its value may be a secret.
    Debug::LogErrorFormat(" [AuthClient] {0} not sent: {1}", name, error.what());
    *ended = true;
    self->m_HttpClientQueue.Remove(client);
    completion(*self, ResponseStatus::ERROR_UNHANDLE);
    co_return;
  }
  client->SetHttpMethod(WWWClient::HttpMethod::POST);
  client->SetTimeout(HttpDefine::Setting::TimeoutSec);
  client->Request();
  co_await eng::NextFrame{};
}

void AuthClient::OnDone(Request kind, WWWClientResponse& response) {
  if (kind != Request::SignUp && response.IsResponseHeader(H::HTTP_HEADER_ERR))
    error_ = response.GetResponseHeader(H::HTTP_HEADER_ERR);
  if (kind == Request::Login && response.IsResponseHeader(H::HTTP_HEADER_TOKEN)) {
    // An empty token is none: requests would otherwise wait for ever behind a login that "succeeded".
    std::string value = response.GetResponseHeader(H::HTTP_HEADER_TOKEN);
    if (!value.empty()) token_ = std::move(value);
  }
  if (response.IsResponseHeader(H::HTTP_HEADER_AUTH_VERSION))
    SetAuthVersionFromReply(response.GetResponseHeader(H::HTTP_HEADER_AUTH_VERSION));
  if (kind != Request::Login) return;
  if (!CurrentChannel().IsInited()) {
    if (!error_ && token_ && m_AuthData) StoreLogin();
    return;
  }
  const std::string uuid =
      response.IsResponseHeader(H::HTTP_HEADER_UUID) ? response.GetResponseHeader(H::HTTP_HEADER_UUID) : "";
  if (uuid.empty()) {
    Debug::LogError(" [AuthClient] the SDK login reply names no account (X-UUID)");
    return;
  }
  // The server names the account; the token came with it, so it stays.
  m_AuthData = Vantor::AuthData(uuid, AuthSettings::SdkAccountPassword());
  StoreLogin();
}

void AuthClient::StoreLogin() {
  // An account the store already holds loses nothing when the save fails; a data folder that cannot be
  // written at all was reported at the start, login included.
  const bool held = !loginNotStored_ && Vantor::NetHost().LoadAuthData() == m_AuthData;
  const std::string data = eng::Application::persistentDataPath();
  const bool readOnly = !data.empty() && ::access(data.c_str(), W_OK) != 0;
  if (Vantor::NetHost().SaveAuthData(*m_AuthData)) {
    loginNotStored_ = false;
  } else if (!held && !readOnly) {
    loginNotStored_ = true;
    Debug::LogError(" [AuthClient] the account could not be stored: it lasts for this run only");
  }
}

}  // namespace WWWKit
