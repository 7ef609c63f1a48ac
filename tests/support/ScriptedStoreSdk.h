#pragma once
// A store SDK for tests: answers as scripted, at once, and records every call and analytics event.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/sdk/StoreSdk.h"

namespace Vantor::Testing {

class ScriptedStoreSdk : public IStoreSdk {
 public:
  struct Event {
    std::string name;
    nlohmann::ordered_json properties;
  };

  // Binds a fresh one as the store SDK; unbound again when the guard goes.
  struct Bound {
    Bound() : sdk(std::make_shared<ScriptedStoreSdk>()) { StoreSdk::Bind(sdk); }
    ~Bound() { StoreSdk::Bind(nullptr); }
    ScriptedStoreSdk* operator->() const { return sdk.get(); }
    std::shared_ptr<ScriptedStoreSdk> sdk;
  };

  void InitBootstrap(const StoreSdkConfig& c) override {
    calls.push_back("InitBootstrap");
    config = c;
  }
  void CurrentUser(UserCallback callback) override {
    calls.push_back("CurrentUser");
    callback(currentUser);
  }
  void LoginWithStore(LoginCallback callback) override {
    calls.push_back("LoginWithStore");
    callback(loginUser, loginFailure);
  }
  void Logout(DoneCallback callback) override {
    calls.push_back("Logout");
    callback(logoutFailure);
  }
  void InitAnalytics(const std::string& clientId, const std::string& channel, const std::string&, bool china) override {
    calls.push_back("InitAnalytics " + clientId + " [" + channel + "] " + (china ? "china" : ""));
  }
  void SetAnalyticsUser(const std::string& userId) override { calls.push_back("SetAnalyticsUser " + userId); }
  void ClearAnalyticsUser() override { calls.push_back("ClearAnalyticsUser"); }
  void TrackAnalyticsEvent(const std::string& name, const std::string& json) override {
    events.push_back({name, nlohmann::ordered_json::parse(json)});
  }
  void InitAntiAddiction(const std::string& gameId, bool showSwitchAccount, KitCallback callback) override {
    calls.push_back("InitAntiAddiction " + gameId + (showSwitchAccount ? " switch" : ""));
    kit = std::move(callback);
  }
  void StartAntiAddiction(const std::string& userId, bool isStoreUser) override {
    calls.push_back("StartAntiAddiction " + userId + (isStoreUser ? " store" : ""));
    for (int32_t code : kitAnswers)
      if (kit) kit(code, "kit " + std::to_string(code));
  }
  void EnterGame() override { calls.push_back("EnterGame"); }
  void LeaveGame() override { calls.push_back("LeaveGame"); }

  std::optional<StoreUser> currentUser;
  std::optional<StoreUser> loginUser;
  std::optional<StoreFailure> loginFailure;
  std::optional<StoreFailure> logoutFailure;
  std::vector<int32_t> kitAnswers;  // the kit's answers to each start, in order
  KitCallback kit;
  std::optional<StoreSdkConfig> config;
  std::vector<std::string> calls;
  std::vector<Event> events;
};

}  // namespace Vantor::Testing
