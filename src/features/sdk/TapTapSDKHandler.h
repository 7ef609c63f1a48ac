#pragma once
// The store adapter (TapTap builds): login, logout and anti-addiction through the store SDK (StoreSdk),
// and the only adapter that sends the game's analytics events. It offers no payment. The user fields of
// the last login stay after logout; only the analytics user is cleared. Main thread only.

#include <chrono>
#include <string>
#include <vector>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

class IStoreSdk;
struct StoreUser;

class TapTapSDKHandler : public ISDKHandler, public ISDKEventTracker, public Singleton<TapTapSDKHandler> {
 public:
  static constexpr const char* kColour = "#14C5CF";
  static constexpr const char* CHANEL = "taptap";
  static constexpr int32_t kLoginCancelled = 80002;
  static constexpr int32_t kAntiAddictionPass = 500;

  TapTapSDKHandler() = default;
  void OnDestroy() override;

  void Init(BoolCallback InitCallback, VoidCallback logoutCallback) override;
  void Login(BoolCallback loginCallback) override;
  void Logout(VoidCallback logoutCallback) override;
  Headers PortwellLoginRequestHeaders() override;
  void AntiAddiction(BoolCallback callback) override;
  void CreateRole(SDK::PlayerData data) override;
  void NotifyPlayerInGame(SDK::PlayerData data) override;
  void Pay(SDK::PayData payData, PayCallback callback) override;
  bool IsOrderLocalNotice() override { return true; }
  bool Exit(VoidCallback callback) override;

  void TrackEvent(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) override;
  void UserUpdate(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) override;
  void UserAdd(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) override;

  // The "X-ORDER-ID" header of a payment reply into payData.orderId; false without it.
  static bool GetPayDataFromResponse(const Headers& responseHeaders, SDK::PayData& payData);

  // "yyyy-MM-dd hh:mm:ss" of a local wall-clock time, hh on the 12-hour clock (12, 01 ... 11).
  static std::string CurrentTimeText(std::chrono::system_clock::time_point local);
  // The text form of a property value.
  static std::string ValueText(const SDKEventValue& value);

  static const std::string& objectId() { return objectId_; }
  static const std::string& nickname() { return nickname_; }
  static const std::string& avatarUrl() { return avatarUrl_; }
  static const std::string& token() { return token_; }

 private:
  struct Property {
    std::string key;
    std::string value;
  };
  static IStoreSdk* Sdk();
  static void TakeUser(const StoreUser& user);
  static void TrackLogin();
  // "#" + the event's name, with "#current_time" and the extra keys.
  static void Send(DataEventType type, const std::vector<Property>& extra);

  static inline std::string objectId_;
  static inline std::string nickname_;
  static inline std::string avatarUrl_;
  static inline std::string token_;
  static inline std::string clientId_;
  static inline BoolCallback InitSuccess;
};

}  // namespace Vantor
