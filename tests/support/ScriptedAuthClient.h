#pragma once
// A scripted authentication client: the test decides when a login ends and how. A login may hold a place
// at the head of the engine's queue (at High) while it runs, as the real one does with its request.

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/korvet/Debug.h"
#include "net/HttpClientQueue.h"
#include "net/IAuthClient.h"
#include "net/WWWClient.h"

namespace Vantor::Testing {

class ScriptedAuthClient final : public WWWKit::IAuthClient {
 public:
  struct Shared {
    std::optional<AuthData> authData;
    std::optional<std::string> token;
    AuthStatus status = AuthStatus::NotInitialized;
    std::string error;
    std::string authVersion;
    // Login(): when set, the login succeeds at once with this token.
    std::optional<std::string> autoToken;
    // RefreshToken(): when set, the new login succeeds at once with this token and hands it back.
    std::optional<std::string> refreshToken;
    // Login() queues a placeholder at High until the login ends.
    bool holdQueue = false;
    // LoginNotStored(): the account of the login could not be kept on the device.
    bool loginNotStored = false;
    int logins = 0;
    int refreshes = 0;
    // What the last Login() was given.
    std::optional<std::string> loginAccount;
    std::optional<std::string> loginPassword;
    // DoRegister(): the registrations asked for; with `registerOutcome` set they end at once (true: the
    // account is kept, as the real client does; false: `registerError` is the message).
    std::vector<RegisterData> registrations;
    std::optional<bool> registerOutcome;
    std::string registerError;
    WWWKit::HttpClientQueue* queue = nullptr;
    std::shared_ptr<WWWKit::WWWClient> placeholder;

    bool LoginRunning() const { return status == AuthStatus::SimpleLogin; }
    void Succeed(std::string newToken) {
      token = std::move(newToken);
      status = AuthStatus::Initialized;
      Release();
    }
    void Fail(std::string message) {
      error = std::move(message);
      status = AuthStatus::SimpleLoginError;
      Release();
    }
    void Release() {
      if (queue && placeholder) queue->Remove(placeholder);
      placeholder.reset();
    }
  };

  ScriptedAuthClient(std::shared_ptr<Shared> shared, WWWKit::HttpClientQueue& queue) : s_(std::move(shared)) {
    s_->queue = &queue;
  }

  // A factory for HttpClient that hands every auth client the same script.
  static WWWKit::AuthClientFactory Factory(std::shared_ptr<Shared> shared) {
    return [shared](WWWKit::HttpClientQueue& queue, const std::string& version) {
      shared->authVersion = version;
      return std::make_unique<ScriptedAuthClient>(shared, queue);
    };
  }

  const std::optional<AuthData>& authData() const override { return s_->authData; }
  void Setup(std::optional<AuthData> data) override {
    s_->authData = std::move(data);
    if (!s_->authData) s_->token.reset();
    s_->status = AuthStatus::NotInitialized;
  }
  const std::optional<std::string>& token() const override { return s_->token; }
  void SetAuthVersion(std::string version) override { s_->authVersion = std::move(version); }
  AuthStatus authStatus() const override { return s_->status; }
  bool HasConnectionError(std::string& errorMsg) override {
    errorMsg = std::exchange(s_->error, std::string());
    return static_cast<int>(s_->status) >= static_cast<int>(AuthStatus::PortwellSignupError);
  }
  bool IsOldUser() const override { return false; }
  bool LoginNotStored() const override { return s_->loginNotStored; }
  void Login(const std::optional<std::string>& account, const std::optional<std::string>& password) override {
    if (s_->LoginRunning()) return;
    ++s_->logins;
    s_->loginAccount = account;
    s_->loginPassword = password;
    if (!s_->authData && account && !account->empty()) s_->authData = AuthData(account, password);
    s_->status = AuthStatus::SimpleLogin;
    if (s_->autoToken) {
      s_->authData = s_->authData.value_or(AuthData("uuid-1", "pw-1"));
      s_->Succeed(*s_->autoToken + "-" + std::to_string(s_->logins));
      return;
    }
    if (s_->holdQueue && s_->queue) {
      s_->placeholder =
          std::make_shared<WWWKit::WWWClient>(nullptr, "https://127.0.0.1/login", WWWKit::WWWClient::HttpMethod::POST);
      s_->queue->Add(s_->placeholder, WWWKit::HttpClientQueue::QueuePriority::High);
    }
  }
  void DoRegister(const RegisterData& data) override {
    s_->registrations.push_back(data);
    s_->status = AuthStatus::SimpleRegister;
    if (!s_->registerOutcome) return;
    if (*s_->registerOutcome) {
      s_->authData = AuthData(data.account, data.password);
      s_->status = AuthStatus::SimpleRegisterSuccess;
    } else {
      s_->error = s_->registerError;
      s_->status = AuthStatus::SimpleRegisterError;
    }
  }
  void RefreshToken(TokenCallback callback) override {
    ++s_->refreshes;
    s_->token.reset();
    s_->status = AuthStatus::NotInitialized;
    if (s_->refreshToken) {
      s_->Succeed(*s_->refreshToken);
      if (callback) callback(s_->token);
    }
  }
  void SetAuthHeaders(WWWKit::WWWClient& client, const std::optional<Headers>& extra) override {
    const auto& data = s_->authData;
    client.AddHeader("X-UUID", data && data->uuid ? *data->uuid : "");
    client.AddHeader("X-PASSWORD", data && data->pw ? *data->pw : "");
    client.AddHeader("X-TOKEN", s_->token.value_or(""));
    SetHeaders(client, extra);
  }
  void SetHeaders(WWWKit::WWWClient& client, const std::optional<Headers>& extra) override {
    if (!extra) return;
    for (const auto& [name, value] : *extra) {
      const auto& set = client.Headers();
      if (std::any_of(set.begin(), set.end(), [&](const auto& h) { return h.first == name; })) {
        Debug::LogError("header already set: " + name);
        continue;
      }
      client.AddHeader(name, value);
    }
  }
  void RefreshFirebaseUser(std::function<void()>) override { throw std::logic_error("Can not use Firebase"); }
  void FetchOpenIdAssociation(std::function<void()>) override { throw std::logic_error("Can not use Firebase"); }

 private:
  std::shared_ptr<Shared> s_;
};

}  // namespace Vantor::Testing
