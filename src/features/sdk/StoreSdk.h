#pragma once
// The game store's SDK as the store adapter uses it: the bootstrap login, the user record, the analytics
// service and the anti-addiction kit. The SDK itself is not part of this build; a store build binds its
// implementation with StoreSdk::Bind, and tests bind a scripted one. Answers are delivered on the main
// thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantor {

struct StoreSdkConfig {
  std::string clientId;
  std::string clientToken;
  std::string serverUrl;
  bool regionChina = true;
};

// The logged-in store user: object id, the profile fields "nickname" and "avatar", and the login token.
struct StoreUser {
  std::string objectId;
  std::string nickname;
  std::string avatar;
  std::string loginToken;
};

// A failed store call: a store error has a code and a message; any other failure only a description.
struct StoreFailure {
  bool isStoreError = false;
  int32_t code = 0;
  std::string message;
};

class IStoreSdk {
 public:
  using UserCallback = std::function<void(std::optional<StoreUser>)>;
  using LoginCallback = std::function<void(std::optional<StoreUser>, std::optional<StoreFailure>)>;
  using DoneCallback = std::function<void(std::optional<StoreFailure>)>;
  using KitCallback = std::function<void(int32_t code, std::string message)>;

  virtual ~IStoreSdk() = default;

  // Bootstrap.
  virtual void InitBootstrap(const StoreSdkConfig& config) = 0;
  // Answers the logged-in user, or none.
  virtual void CurrentUser(UserCallback callback) = 0;
  // Shows the store's login screens; answers the user or the failure.
  virtual void LoginWithStore(LoginCallback callback) = 0;
  virtual void Logout(DoneCallback callback) = 0;

  // Analytics.
  virtual void InitAnalytics(const std::string& clientId, const std::string& channel, const std::string& appVersion,
                             bool china) = 0;
  virtual void SetAnalyticsUser(const std::string& userId) = 0;
  virtual void ClearAnalyticsUser() = 0;
  virtual void TrackAnalyticsEvent(const std::string& name, const std::string& propertiesJson) = 0;

  // Anti-addiction kit; its callback may be called more than once.
  virtual void InitAntiAddiction(const std::string& gameId, bool showSwitchAccount, KitCallback callback) = 0;
  virtual void StartAntiAddiction(const std::string& userId, bool isStoreUser) = 0;
  virtual void EnterGame() = 0;
  virtual void LeaveGame() = 0;
};

class StoreSdk {
 public:
  // None until a build or a test binds one.
  static IStoreSdk* Current() { return current_.get(); }
  static void Bind(std::shared_ptr<IStoreSdk> sdk) { current_ = std::move(sdk); }

 private:
  static inline std::shared_ptr<IStoreSdk> current_;
};

}  // namespace Vantor
