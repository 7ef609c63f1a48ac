#include "net/HttpManager.h"

#include <stdexcept>
#include <utility>

#include "core/app/ConstDefines.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "net/HarwickIdLoginResponse.h"
#include "net/HttpDefine.h"
#include "net/NetHost.h"
#include "net/WWWClientResponse.h"

#include <nlohmann/json.hpp>
#include "platform/rx/MainThreadRunner.h"

namespace Vantor {

namespace {

using SendKind = Parameter::SendKind;

WWWKit::AuthClientFactory& Factory() {
  static WWWKit::AuthClientFactory factory;
  return factory;
}

// The record's URL for the log line; a record that cannot name one is not sent.
std::optional<std::string> UrlOf(const char* label, const Parameter& record) {
  try {
    return record.Uri();
  } catch (const std::logic_error& error) {
    Debug::LogErrorFormat("[HttpManager] {0}: the record is not sent: {1}", label, error.what());
    return std::nullopt;
  }
}

// The URL without a user part or a query, which may carry credentials.
std::string LoggedUrl(const std::string& url) {
  std::string out = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = out.find("://");
  const size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t pathStart = out.find('/', authority);
  const size_t at = out.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
  if (at != std::string::npos && at >= authority) out.erase(authority, at + 1 - authority);
  return out;
}

void LogUrl(const char* label, const std::string& url) {
  Debug::Log(Korvet::Format("[HttpManager] {0}: {1}", label, LoggedUrl(url)));
}

}  // namespace

HttpManager::HttpManager(IBehaviour* parent, eng::Transform* transform, Korvet::nsLanguageType language)
    : NUIBehaviour(parent, transform), language_(language) {
  Init(language);
}

HttpManager::~HttpManager() {
  if (HttpClientScript_) HttpClientScript_->Retire();
}

void HttpManager::SetAuthClientFactory(WWWKit::AuthClientFactory factory) { Factory() = std::move(factory); }

// ---- life and account

void HttpManager::Init(Korvet::nsLanguageType language) {
  if (HttpClientScript_) HttpClientScript_->Retire();
  auto client = std::make_shared<WWWKit::HttpClient>(Factory());
  if (hostUrl_) client->SetHostUrl(*hostUrl_);
  client->SetAuthVersion(NetHost().LoadAuthVersion());
  client->SetAuthData(NetHost().LoadAuthData());
  client->SetLanguage(language);
  language_ = language;
  HttpClientScript_ = std::move(client);
}

void HttpManager::SetAuthVersion(const std::string& version) {
  NetHost().SaveAuthVersion(version);
  HttpClientScript_->SetAuthVersion(version);
}

void HttpManager::ClearUserData() {
  NetHost().DeleteLogin();
  HttpClientScript_->SetAuthData(std::nullopt);
  // A log-out must survive the process being killed, or the next start logs the old account in again.
  NetHost().ForgetPlayer();
}

void HttpManager::LogOutAuthData() { ClearUserData(); }
void HttpManager::DeleteUserData() { ClearUserData(); }

void HttpManager::SetAssetBundleVersion(WWWKit::HttpClient::VersionNumber version) {
  HttpClientScript_->SetAssetVersion(std::move(version));
}

void HttpManager::SetLanguageType(Korvet::nsLanguageType language) {
  language_ = language;
  HttpClientScript_->SetLanguage(language);
}

std::string HttpManager::HostUrl() {
  if (hostUrl_) return *hostUrl_;
  if (Core::IsEnable() && Core::vm()) {
    NodeRef<HttpManager> manager = Core::httpManager();
    if (manager && manager->HttpClientScript_) return manager->HttpClientScript_->HostUrl();
  }
  return ConstDefines::GameUrl();
}

std::optional<std::string> HttpManager::GetAuthUUID() {
  if (!HttpClientScript_) return std::nullopt;
  const auto& data = HttpClientScript_->authData();
  if (!data) return std::nullopt;
  return data->uuid;
}

const std::optional<AuthData>& HttpManager::authData() { return HttpClientScript_->authData(); }
void HttpManager::SetAuthData(std::optional<AuthData> data) { HttpClientScript_->SetAuthData(std::move(data)); }

void HttpManager::Login(const std::optional<std::string>& account, const std::optional<std::string>& password) {
  HttpClientScript_->Login(account, password);
}
void HttpManager::Register(const WWWKit::IAuthClient::RegisterData& data) { HttpClientScript_->Register(data); }
void HttpManager::ReLogin(WWWKit::IAuthClient::TokenCallback callback) {
  HttpClientScript_->ReLogin(std::move(callback));
}
void HttpManager::FirebaseReLogin(std::function<void()>) { throw std::logic_error("Can not use Firebase"); }
void HttpManager::FirebaseLoginWithCustomToken(const std::string&, std::function<void()>) {
  throw std::logic_error("Can not use Firebase");
}
void HttpManager::FetchFirebaseIdToken(std::function<void(const std::string&)>) {
  throw std::logic_error("Can not use Firebase");
}
bool HttpManager::CanAuthConnection() { return HttpClientScript_->CanAuthConnection(); }
bool HttpManager::RegisterSuccess() { return HttpClientScript_->RegisterSuccess(); }
bool HttpManager::IsOldUser() { return HttpClientScript_->IsOldUser(); }
bool HttpManager::LoginNotStored() { return HttpClientScript_->LoginNotStored(); }
bool HttpManager::HasConnectionError(std::string& errorMsg) { return HttpClientScript_->HasConnectionError(errorMsg); }
void HttpManager::SetIgnoreDataVersionUp(bool value) {
  HttpClientScript_->SetIgnore(WWWKit::HttpClient::IgnoreType::DataVersion, value);
}
void HttpManager::AllCancel() { HttpClientScript_->AllCancel(); }

// ---- account links and switches

void HttpManager::FetchOpenIdAssociation(std::function<void()> callback) {
  HttpClientScript_->FetchOpenIdAssociation(std::move(callback));
}
void HttpManager::AssociateWithTwitter(const std::string& token, const std::string& secret,
                                       std::function<void()> callback) {
  HttpClientScript_->AssociateWithTwitter(token, secret, std::move(callback));
}
void HttpManager::RemoveTwitterAssociation(std::function<void()> callback) {
  HttpClientScript_->RemoveTwitterAssociation(std::move(callback));
}
void HttpManager::AccountSwichWithTwitter(const std::string& token, const std::string& secret,
                                          std::function<void()> callback) {
  HttpClientScript_->TwitterAccountSwitch(token, secret, std::move(callback));
}
void HttpManager::AccountSwichWithHarwickId(const std::string& token, WWWKit::IAuthClient::AccountCallback callback) {
  HttpClientScript_->HarwickIdAccountSwitch(token, std::move(callback));
}
void HttpManager::AccountSwichWithTakeOverId(const std::string& id, const std::string& pw,
                                             WWWKit::IAuthClient::AccountCallback callback) {
  HttpClientScript_->TakeOverIDPWAccountSwitch(id, pw, std::move(callback));
}
void HttpManager::AccountSwichWithCustomToken(const std::string& token, WWWKit::IAuthClient::AccountCallback callback) {
  HttpClientScript_->CustomTokenAccountSwitch(token, std::move(callback));
}

// ---- end of account links and switches

// ---- requests

void HttpManager::Run(eng::Task task) {
  // The runner keeps the task until it ends; the handle is not needed.
  (void)rx::MainThreadRunner::Instance().Start(std::move(task));
}

void HttpManager::Remember(Parameter& parameter, SendKind kind, std::optional<Headers> headers, Priority priority) {
  parameter.SetSentAs(Parameter::SentAs{kind, std::move(headers), priority});
}

void HttpManager::SetDefaultCallback(Parameter& parameter) {
  if (IHttpConnectionErrorHandler* handler = errorHandler()) handler->SetUndefinedCallback(parameter);
}

void HttpManager::WWW(Record parameter) {
  if (!parameter) return;
  if (!parameter->AuthenticationRequired()) {
    NoAuthWWW(std::move(parameter), std::nullopt);
    return;
  }
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("WWW", *parameter);
  if (!url) return;
  LogUrl("WWW", *url);
  Remember(*parameter, SendKind::WWW, std::nullopt, Priority::Normal);
  Run(HttpClientScript_->WWW(std::move(parameter), Priority::Normal));
}

void HttpManager::NoAuthWWW(Record parameter, std::optional<Headers> headers) {
  if (!parameter) return;
  if (parameter->AuthenticationRequired()) {
    WWW(std::move(parameter));
    return;
  }
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("NoAuthWWW", *parameter);
  if (!url) return;
  LogUrl("NoAuthWWW", *url);
  Remember(*parameter, SendKind::NoAuthWWW, headers, Priority::Normal);
  Run(HttpClientScript_->NoAuthWWW(std::move(parameter), std::move(headers), Priority::Normal));
}

void HttpManager::NoAuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback) {
  LogUrl("NoAuthWWW", url);
  Run(HttpClientScript_->NoAuthWWW(std::move(url), std::move(headers), Priority::Normal, std::move(callback)));
}

void HttpManager::InitializeWWW(Record parameter) {
  if (!parameter) return;
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("InitializeWWW", *parameter);
  if (!url) return;
  LogUrl("InitializeWWW", *url);
  Remember(*parameter, SendKind::InitializeWWW, std::nullopt, Priority::High);
  Run(HttpClientScript_->InitializeWWW(std::move(parameter)));
}

void HttpManager::AuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback) {
  LogUrl("AuthWWW", url);
  Run(HttpClientScript_->AuthWWW(std::move(url), std::move(headers), std::move(callback)));
}

void HttpManager::AuthWWW(Record parameter, std::optional<Headers> headers) {
  if (!parameter) return;
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("AuthWWW", *parameter);
  if (!url) return;
  LogUrl("AuthWWW", *url);
  Remember(*parameter, SendKind::AuthWWW, headers, Priority::Normal);
  Run(HttpClientScript_->AuthWWW(std::move(parameter), std::move(headers)));
}

std::string HttpManager::HarwickIdLoginPayload(const std::string& email, const std::string& password) {
  nlohmann::ordered_json payload;
  payload["email"] = email;
  payload["password"] = password;
  // Invalid UTF-8 is replaced rather than thrown at the caller.
  return payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void HttpManager::AuthWWW(std::shared_ptr<ConnectionDatas::TakeOverProfileConnectionBase> parameter) {
  if (!parameter) return;
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("AuthWWW", *parameter);
  if (!url) return;
  LogUrl("AuthWWW", *url);
  if (!parameter->NeedHarwickIdTokenConnection()) {
    Run(HttpClientScript_->AuthWWW(std::move(parameter)));
    return;
  }

  FormFields form{{"payload", HarwickIdLoginPayload(parameter->EmailOrId, parameter->Password)}};
  NodeRef<HttpManager> self(this);
  // Runs only while the engine that sent the call is the current one.
  auto onToken = [self, parameter](WWWKit::HKWWW* reply, ResponseStatus status) {
    HttpManager* owner = self.get();
    if (!owner) return;
    auto fail = [&](ResponseStatus reported) {
      const auto& table = parameter->GetCallback();
      const auto it = table.find(ResponseStatus::ERROR_UNHANDLE);
      if (it == table.end()) return;
      WWWKit::HKWWW failure(reply ? reply->Data() : nullptr, owner->HttpClientScript_, parameter);
      const Parameter::CallbackList callbacks = it->second;
      for (const auto& callback : callbacks)
        if (callback) callback(failure, reported);
    };
    if (status == ResponseStatus::ERROR_TIMEOUT) {
      Debug::LogError("[HttpManager] the developer-ID login timed out");
      fail(ResponseStatus::ERROR_TIMEOUT);
      return;
    }
    if (status != ResponseStatus::SUCCESS || !reply || !reply->Data()) {
      Debug::LogError("[HttpManager] the developer-ID login failed");
      fail(ResponseStatus::ERROR_UNHANDLE);
      return;
    }
    const auto response = HarwickIdLoginResponse::FromJson(reply->Data()->GetResponseText());
    if (!response || !response->token || response->token->empty()) {
      Debug::LogError("通信に成功しましたが、トークンを取得できませんでした.");
      fail(ResponseStatus::ERROR_UNHANDLE);
      return;
    }
    parameter->SetHarwickIdToken(*response->token);
    owner->Run(owner->HttpClientScript_->AuthWWW(parameter));
  };
  LogUrl("CrossOriginWWW", WWWKit::HttpDefine::AuthUrl::HarwickIdAuthToken());
  Run(HttpClientScript_->CrossOriginWWW(WWWKit::HttpDefine::AuthUrl::HarwickIdAuthToken(), std::move(form),
                                        Priority::Normal, std::move(onToken)));
}

void HttpManager::TextureWWW(std::string url, UrlCallback callback) {
  LogUrl("TextureWWW", url);
  Run(HttpClientScript_->TextureWWW(std::move(url), Priority::Normal, std::move(callback)));
}

void HttpManager::CrossOriginWWW(std::string url, std::optional<FormFields> fields, UrlCallback callback,
                                 std::optional<Headers>) {
  LogUrl("CrossOriginWWW", url);
  Run(HttpClientScript_->CrossOriginWWW(std::move(url), std::move(fields), Priority::Normal, std::move(callback)));
}

void HttpManager::Resend(Record parameter) {
  if (!parameter) return;
  // A profile lookup keeps its own road (and its developer-ID token once it has one).
  if (auto takeOver = std::dynamic_pointer_cast<ConnectionDatas::TakeOverProfileConnectionBase>(parameter)) {
    AuthWWW(std::move(takeOver));
    return;
  }
  const Parameter::SentAs sent = parameter->sentAs();
  if (sent.kind == SendKind::None) {
    WWW(std::move(parameter));
    return;
  }
  // The callbacks filled at the first send stay; a status still open gets the current sequence's default.
  SetDefaultCallback(*parameter);
  const auto url = UrlOf("Resend", *parameter);
  if (!url) return;
  LogUrl("Resend", *url);
  switch (sent.kind) {
    case SendKind::NoAuthWWW:
      Run(HttpClientScript_->NoAuthWWW(std::move(parameter), sent.headers, sent.priority));
      break;
    case SendKind::InitializeWWW:
      Run(HttpClientScript_->InitializeWWW(std::move(parameter)));
      break;
    case SendKind::AuthWWW:
      Run(HttpClientScript_->AuthWWW(std::move(parameter), sent.headers));
      break;
    case SendKind::WWW:
    case SendKind::None:
      Run(HttpClientScript_->WWW(std::move(parameter), sent.priority));
      break;
  }
}

// ---- open statuses

IHttpConnectionErrorHandler* HttpManager::errorHandler() const {
  if (errorHandlerNode_ == NodeRef<IBehaviour>()) return errorHandler_;
  return errorHandlerNode_ ? errorHandler_ : nullptr;
}

void HttpManager::SetErrorHandler(IHttpConnectionErrorHandler* handler) {
  errorHandler_ = handler;
  errorHandlerNode_ = NodeRef<IBehaviour>(dynamic_cast<IBehaviour*>(handler));
}

// ---- hooks

void HttpManager::ErrorUnpack(WWWKit::HKWWW&, const std::exception&) {}
std::string HttpManager::GetErrorLog(WWWKit::HKWWW&, const std::exception&) { return ""; }
void HttpManager::AddDebugLog(const std::string&) {}
void HttpManager::AddDebugLogError(const std::string&) {}

}  // namespace Vantor
