#pragma once
// What the HTTP engine asks of the authentication client: the account, the token, the login state and the
// account headers of a request.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "net/AuthData.h"
#include "net/HttpDefine.h"
#include "net/RegisterData.h"

namespace WWWKit {

class HttpClientQueue;
class WWWClient;

class IAuthClient {
 public:
  enum class AuthStatus : int32_t {
    NotInitialized = 0,
    PortwellSignup = 1,
    FirebaseSignup = 2,
    FirebaseLogin = 3,
    ModifyAssociation = 4,
    SDKLogin = 5,
    SimpleLogin = 6,
    SimpleRegister = 7,
    SimpleRegisterSuccess = 8,
    PortwellLogin = 9,
    CustomTokenLogin = 10,
    Initialized = 11,
    PortwellSignupError = 12,
    FirebaseSignupError = 13,
    FirebaseLoginError = 14,
    GetIDTokenError = 15,
    AssociateError = 16,
    SimpleLoginError = 17,
    SimpleRegisterError = 18,
    PortwellLoginError = 19,
    CustomTokenLoginError = 20,
    SDKLoginError = 21,
  };

  // The simple-registration input; `realName` is kept already encoded.
  using RegisterData = WWWKit::RegisterData;
  using AccountCallback = std::function<void(HttpDefine::AccountAuthorizationConnectionResult result)>;

  using Headers = std::map<std::string, std::string>;
  using TokenCallback = std::function<void(const std::optional<std::string>& token)>;

  virtual ~IAuthClient() = default;

  virtual const std::optional<Vantor::AuthData>& authData() const = 0;
  // Stores the account, drops the token when it is none, and goes back to NotInitialized.
  virtual void Setup(std::optional<Vantor::AuthData> data) = 0;
  virtual const std::optional<std::string>& token() const = 0;
  virtual void SetAuthVersion(std::string version) = 0;
  virtual AuthStatus authStatus() const = 0;

  bool AuthenticationInitialized() const { return authStatus() == AuthStatus::Initialized; }
  bool RegisterSuccess() const { return authStatus() == AuthStatus::SimpleRegisterSuccess; }
  // True in an error state; the error text is handed out once.
  virtual bool HasConnectionError(std::string& errorMsg) = 0;
  virtual bool IsOldUser() const = 0;
  // True after a login whose account could not be stored (a full disk): it lasts for this run only.
  virtual bool LoginNotStored() const { return false; }

  // Starts the login unless one is running.
  virtual void Login(const std::optional<std::string>& account, const std::optional<std::string>& password) = 0;
  virtual void DoRegister(const RegisterData& data) = 0;
  // Drops the token and logs in afresh.
  virtual void RefreshToken(TokenCallback callback) = 0;

  // The account headers (uuid, password, token), then each extra header not yet set.
  virtual void SetAuthHeaders(WWWClient& client, const std::optional<Headers>& extra) = 0;
  // The extra headers only; a name already set is skipped with an error log.
  virtual void SetHeaders(WWWClient& client, const std::optional<Headers>& extra) = 0;

  // The external identity service is not available: both throw a not-implemented error.
  virtual void RefreshFirebaseUser(std::function<void()> callback) = 0;
  virtual void FetchOpenIdAssociation(std::function<void()> callback) = 0;

  // Account switches by an external token; the default does nothing and never calls back.
  virtual void LoginWithHarwickIdCustomToken(const std::string& /*token*/, AccountCallback /*callback*/) {}
  virtual void LoginWithTakeOverIDPW(const std::string& /*id*/, const std::string& /*password*/,
                                     AccountCallback /*callback*/) {}
  virtual void LoginWithCustomToken(const std::string& /*token*/, AccountCallback /*callback*/) {}
};

// Makes the auth client of an HTTP engine, with that engine's queue and auth version.
using AuthClientFactory = std::function<std::unique_ptr<IAuthClient>(HttpClientQueue& queue,
                                                                      const std::string& authVersion)>;

}  // namespace WWWKit
