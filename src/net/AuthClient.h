#pragma once
// The authentication client: signs a device account up, logs it in for the token every authenticated call
// carries, runs the simple registration, and adds the account headers to authenticated calls. With the
// channel SDK initialised, the login carries the SDK's headers and the server names the account.
//
// Its requests share the HTTP engine's queue at High and run as tasks on the shared task host. A request
// cancelled before it completes (the queue was cancelled) ends its operation in the error state, so a
// later login starts afresh. Account data lives only in the protected store; registration input is never
// logged or kept after its call. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/AuthData.h"
#include "net/HttpClientQueue.h"
#include "net/HttpDefine.h"
#include "net/IAuthClient.h"
#include "net/RegisterData.h"
#include "net/ResponseStatus.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Task.h"

namespace Vantor::ConnectionDatas {
class TakeOverProfileConnectionBase;
}

namespace WWWKit {

class WWWClient;
class WWWClientResponse;

// An operation that this build does not offer.
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// "Settings/AuthSettings": what the build stores as the password of an account the channel SDK names.
struct AuthSettings {
  static constexpr std::string_view resourcePath = "Settings/AuthSettings";
  std::string sdkAccountPassword = "portwell-sdk-account";

  static std::shared_ptr<eng::Settings<AuthSettings>> Load();
  // The setting's value, or the default when the file is missing or unreadable.
  static std::string SdkAccountPassword();

  ENG_SETTINGS_FIELDS(AuthSettings, sdkAccountPassword)
};

// The linked external accounts of a player. The identity service behind it is not available, so no
// instance can be made.
class OpenIdAssociation {
 public:
  template <class T>
  explicit OpenIdAssociation(const T&) {
    throw NotImplementedError("Can not use Firebase");
  }
  std::vector<std::string> providerIds;
  bool twitterAssociated() const;
};

class AuthClient final : public IAuthClient {
 public:
  // The channel SDK as the client sees it; SDKManager's by default.
  struct Channel {
    std::function<bool()> IsInited;
    std::function<std::optional<Headers>()> LoginRequestHeaders;
    std::function<void(bool success)> LoginRequestCallback;
  };

  AuthClient(HttpClientQueue& requestQueue, std::string authVersion);
  ~AuthClient() override;
  AuthClient(const AuthClient&) = delete;
  AuthClient& operator=(const AuthClient&) = delete;

  // What HttpClient and HttpManager make their auth clients with.
  static AuthClientFactory Factory();

  // ---- state
  const std::optional<Vantor::AuthData>& authData() const override { return m_AuthData; }
  // Stores the account, goes back to NotInitialized, and drops the token unless the account is the one
  // already held: a token never travels with another account's id.
  void Setup(std::optional<Vantor::AuthData> data) override;
  const std::optional<std::string>& token() const override { return token_; }
  void SetToken(std::optional<std::string> value) { token_ = std::move(value); }
  const std::string& authVersion() const { return authVersion_; }
  void SetAuthVersion(std::string version) override { authVersion_ = std::move(version); }
  AuthStatus authStatus() const override { return authStatus_; }
  void SetAuthStatus(AuthStatus status) { authStatus_ = status; }
  bool IsErrorStatus() const;

  // True in an error state; the error text is handed out and cleared (none when there is none).
  bool HasConnectionError(std::optional<std::string>& message);
  bool HasConnectionError(std::string& errorMsg) override;
  bool IsOldUser() const override { return isOldUser_; }
  bool LoginNotStored() const override { return loginNotStored_; }

  // ---- operations
  void Login(const std::optional<std::string>& account, const std::optional<std::string>& password) override;
  void SDKLogin(TokenCallback callback);
  void DoLogin(TokenCallback callback);
  void RefreshToken(TokenCallback callback) override;
  void PortwellSignup();
  void PortwellLogin(TokenCallback callback);
  void DoRegister(const RegisterData& data) override;

  void SetAuthHeaders(WWWClient& client, const std::optional<Headers>& extra) override;
  void SetHeaders(WWWClient& client, const std::optional<Headers>& extra) override;
  static Headers HarwickIdAssociationHeader(const std::string& token);
  // A profile lookup: the account headers, then the record's credential headers.
  void SetAuthHeaders(WWWClient& client, const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record);
  // The credential headers of the record's kind alone. A value with a control character raises
  // std::invalid_argument naming the header only.
  static void SetCredentialHeaders(WWWClient& client,
                                   const Vantor::ConnectionDatas::TakeOverProfileConnectionBase& record);

  // Without an account: a sign-up (the state then follows it). With one: NotImplementedError; the state
  // stays CustomTokenLogin until the account is replaced. The callback never runs.
  void LoginWithHarwickIdCustomToken(const std::string& token, AccountCallback callback) override;
  void LoginWithTakeOverIDPW(const std::string& id, const std::string& password, AccountCallback callback) override;
  // Throw NotImplementedError at once.
  void FetchOpenIdAssociation(std::function<void()> callback) override;
  void RefreshFirebaseUser(std::function<void()> callback) override;
  void FirebaseLoginWithCustomToken(const std::string& token, AccountCallback callback);
  // Start a task that fails with NotImplementedError: the caller returns, the error reaches the log of the
  // task host, and no callback runs.
  void LoginWithCustomToken(const std::string& token, AccountCallback callback) override;
  void ModifyAssociation(const std::string& token, AccountCallback callback);

  // Base64 of the text's UTF-8 bytes.
  static std::string StringToBase64(const std::string& text);
  // "u" and four lower-case hex digits per UTF-16 code unit: "AB" gives "u0041u0042".
  static std::string StringToUnicode(const std::string& text);

  // ---- seams for tests and the app
  // None restores SDKManager's.
  static void SetChannel(std::optional<Channel> channel);
  // What a server's upgrade demand (HTTP 426) runs; by default the current sequence's user reset.
  static void SetUserResetHandler(std::function<void()> handler);

 private:
  enum class Request { Login, SignUp, Register };
  using HeaderList = std::vector<std::pair<std::string, std::string>>;
  using Completion = std::function<void(AuthClient& self, Vantor::ResponseStatus status)>;
  using Life = std::shared_ptr<AuthClient*>;

  // Sends one authentication request of operation `op` through the queue. `completion` runs once unless
  // the reply demands an upgrade; a request that ends short of it puts the operation in `errorState`.
  // Replies to an operation that is no longer the current one change nothing.
  static eng::Task RequestTask(std::weak_ptr<AuthClient*> life, uint64_t op, Request kind, std::string url,
                               HeaderList headers, std::optional<Headers> extra, Completion completion,
                               AuthStatus errorState);
  void Start(Request kind, std::string url, HeaderList headers, std::optional<Headers> extra, Completion completion,
             AuthStatus errorState);
  // A running state's guard: false when already in it; otherwise enters it.
  bool Enter(AuthStatus running);
  void ChangeAuthData(std::optional<Vantor::AuthData> data);
  void OnDone(Request kind, WWWClientResponse& response);
  // Saves the account after a login; a failed save of an account the store did not hold yet is an error the
  // title shows (LoginNotStored).
  void StoreLogin();
  void SetAuthVersionFromReply(const std::string& version);
  void AddExtraHeaders(WWWClient& client, const std::optional<Headers>& extra);
  static Channel CurrentChannel();
  static void UserReset();

  HttpClientQueue& m_HttpClientQueue;
  std::optional<Vantor::AuthData> m_AuthData;
  std::optional<std::string> token_;
  std::string authVersion_;
  std::string m_CustomToken;
  std::optional<std::string> error_;
  bool isOldUser_ = false;
  bool loginNotStored_ = false;
  AuthStatus authStatus_ = AuthStatus::NotInitialized;
  std::array<AuthStatus, 10> errorStatuses_;
  uint64_t op_ = 0;
  Life life_;
};

}  // namespace WWWKit

namespace Vantor {
using WWWKit::AuthClient;
}
