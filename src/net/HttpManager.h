#pragma once
// The client's one door to its servers: owns the HTTP engine (a new one per account change), lets the
// current sequence fill the status callbacks a request left open, hands every request task to the
// per-frame runner (so nothing is sent in the frame of the call) and keeps the last login's server
// constants. Main thread only.

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsLanguageType.h"
#include "core/tree/NUIBehaviour.h"
#include "net/AuthData.h"
#include "net/HKWWW.h"
#include "net/HttpClient.h"
#include "net/IAuthClient.h"
#include "net/Parameter.h"
#include "net/ResponseStatus.h"
#include "net/ServerConstDefine.h"
#include "net/TakeOverProfileConnectionBase.h"

namespace Vantor {

// Fills the status callbacks that a record left open (the current sequence's defaults).
class IHttpConnectionErrorHandler {
 public:
  virtual ~IHttpConnectionErrorHandler() = default;
  virtual void SetUndefinedCallback(Parameter& parameter) = 0;
};

class HttpManager : public NUIBehaviour {
 public:
  using Headers = std::map<std::string, std::string>;
  using Record = std::shared_ptr<Parameter>;
  using UrlCallback = WWWKit::HttpClient::UrlCallback;
  using FormFields = WWWKit::HttpClient::FormFields;
  using Priority = WWWKit::HttpClient::Priority;

  // The node's constructor, then Init(language).
  HttpManager(IBehaviour* parent, eng::Transform* transform, Korvet::nsLanguageType language);
  ~HttpManager() override;

  // ---- life and account

  // A new engine with the stored auth data, the stored auth version and the language; the old engine is
  // retired, so its tasks end without sending or calling back.
  void Init(Korvet::nsLanguageType language);
  Korvet::nsLanguageType language() const { return language_; }
  // Stores the version and gives it to the engine.
  void SetAuthVersion(const std::string& version);
  // Both: no stored auth data or version, no account in the engine (so no token), no player data set,
  // no stored display id.
  void LogOutAuthData();
  void DeleteUserData();
  void SetAssetBundleVersion(WWWKit::HttpClient::VersionNumber version);
  void SetLanguageType(Korvet::nsLanguageType language);
  // The API base URL of the running facade's engine; read at each call.
  static std::string HostUrl();
  // Overrides HostUrl and the base URL of every engine made afterwards (tests and debug builds); none
  // goes back to the engine's own.
  static void SetHostUrl(std::optional<std::string> url) { hostUrl_ = std::move(url); }
  // The account id of the engine's auth data; none without either.
  std::optional<std::string> GetAuthUUID();
  const std::optional<AuthData>& authData();
  void SetAuthData(std::optional<AuthData> data);

  void Login(const std::optional<std::string>& account, const std::optional<std::string>& password);
  void Register(const WWWKit::IAuthClient::RegisterData& data);
  void ReLogin(WWWKit::IAuthClient::TokenCallback callback);
  // Throws std::logic_error "Can not use Firebase".
  void FirebaseReLogin(std::function<void()> callback);
  bool CanAuthConnection();
  bool RegisterSuccess();
  bool IsOldUser();
  // True after a login whose account could not be stored on this device.
  bool LoginNotStored();
  // True when the auth client is in an error state; the message is handed out once.
  bool HasConnectionError(std::string& errorMsg);
  void SetIgnoreDataVersionUp(bool value);
  // Every queued request is cancelled and never calls back.
  void AllCancel();

  // ---- account links and switches (forwarded to the engine)
  // Throws a not-implemented error (a std::logic_error) "Can not use Firebase".
  void FetchOpenIdAssociation(std::function<void()> callback);
  // Do nothing; the callbacks never run.
  void AssociateWithTwitter(const std::string& token, const std::string& secret, std::function<void()> callback);
  void RemoveTwitterAssociation(std::function<void()> callback);
  void AccountSwichWithTwitter(const std::string& token, const std::string& secret, std::function<void()> callback);
  void AccountSwichWithHarwickId(const std::string& token, WWWKit::IAuthClient::AccountCallback callback);
  void AccountSwichWithTakeOverId(const std::string& id, const std::string& pw,
                                  WWWKit::IAuthClient::AccountCallback callback);
  void AccountSwichWithCustomToken(const std::string& token, WWWKit::IAuthClient::AccountCallback callback);
  // The identity service's sign-in with a custom token and its ID token: both throw std::logic_error
  // "Can not use Firebase", as the build has no identity client.
  void FirebaseLoginWithCustomToken(const std::string& token, std::function<void()> callback);
  void FetchFirebaseIdToken(std::function<void(const std::string&)> callback);
  // ---- end of account links and switches

  // The engine of every request from now on; replaced by every Init.
  const std::shared_ptr<WWWKit::HttpClient>& HttpClientScript() const { return HttpClientScript_; }
  // How Init makes an engine's auth client; without one the engine's own default.
  static void SetAuthClientFactory(WWWKit::AuthClientFactory factory);

  // ---- requests (each logs its URL, returns at once; the task starts at the runner's next frame)

  // A record without authentication goes to NoAuthWWW instead.
  void WWW(Record parameter);
  // A record that needs authentication goes to WWW instead, without the extra headers.
  void NoAuthWWW(Record parameter, std::optional<Headers> headers = std::nullopt);
  void NoAuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback);
  // Queued at High.
  void InitializeWWW(Record parameter);
  void AuthWWW(std::string url, std::optional<Headers> headers, UrlCallback callback);
  void AuthWWW(Record parameter, std::optional<Headers> headers);
  // A profile lookup. A developer-ID record without a token first logs in to the developer-ID service with
  // its e-mail and password; when that call fails, times out, or answers without a token, only the
  // record's ERROR_UNHANDLE callback runs (with ERROR_TIMEOUT after a time-out, else ERROR_UNHANDLE).
  void AuthWWW(std::shared_ptr<ConnectionDatas::TakeOverProfileConnectionBase> parameter);
  // The "payload" form value of the developer-ID login: {"email": ..., "password": ...} as JSON text.
  static std::string HarwickIdLoginPayload(const std::string& email, const std::string& password);
  void TextureWWW(std::string url, UrlCallback callback);
  // `headers` is not used.
  void CrossOriginWWW(std::string url, std::optional<FormFields> fields, UrlCallback callback,
                      std::optional<Headers> headers = std::nullopt);
  // Sends the record again the way it was last sent (kind, extra headers, priority); a record never sent
  // goes through WWW.
  void Resend(Record parameter);

  // ---- open statuses

  // The handler is not owned: a node handler (a sequence) reads absent once it is destroyed; any other
  // handler must outlive its registration.
  IHttpConnectionErrorHandler* errorHandler() const;
  void SetErrorHandler(IHttpConnectionErrorHandler* handler);
  bool isEnableErrorHandler() const { return isEnableErrorHandler_; }
  void SetIsEnableErrorHandler(bool value) { isEnableErrorHandler_ = value; }

  // ---- server constants: none until a login result brought them

  const std::shared_ptr<ServerConstDefine>& serverConstDefine() const { return m_ServerConstDefine; }
  void SetServerConstDefine(std::shared_ptr<ServerConstDefine> value) { m_ServerConstDefine = std::move(value); }

  // ---- hooks without effect

  // Told of every reply body that could not be decoded.
  virtual void ErrorUnpack(WWWKit::HKWWW& reply, const std::exception& error);
  virtual std::string GetErrorLog(WWWKit::HKWWW& reply, const std::exception& error);
  virtual void AddDebugLog(const std::string& text);
  virtual void AddDebugLogError(const std::string& text);

 private:
  void SetDefaultCallback(Parameter& parameter);
  void Run(eng::Task task);
  void Remember(Parameter& parameter, Parameter::SendKind kind, std::optional<Headers> headers, Priority priority);
  void ClearUserData();

  std::shared_ptr<WWWKit::HttpClient> HttpClientScript_;
  bool isEnableErrorHandler_ = false;
  IHttpConnectionErrorHandler* errorHandler_ = nullptr;
  NodeRef<IBehaviour> errorHandlerNode_;
  std::shared_ptr<ServerConstDefine> m_ServerConstDefine;
  Korvet::nsLanguageType language_;
  static inline std::optional<std::string> hostUrl_;
};

}  // namespace Vantor
