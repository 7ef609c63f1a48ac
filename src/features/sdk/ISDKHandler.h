#pragma once
// The channel adapter interface and the optional analytics interface of an adapter.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "features/sdk/SDKRecords.h"
#include "features/sdk/SDKType.h"

namespace Vantor {

class ISDKHandler {
 public:
  using BoolCallback = std::function<void(bool)>;
  using VoidCallback = std::function<void()>;
  using PayCallback = std::function<void(bool, std::string)>;
  using Headers = std::map<std::string, std::string>;

  virtual ~ISDKHandler() = default;

  // Every adapter says its own login headers; the rest answer nothing, post no paid order themselves, have
  // no exit dialog of their own (true: the game may close) and show no account-cancel button unless the
  // adapter says otherwise.
  virtual Headers PortwellLoginRequestHeaders() = 0;
  virtual void Init(BoolCallback, VoidCallback) {}
  virtual void Login(BoolCallback) {}
  virtual void Logout(VoidCallback) {}
  virtual void PortwellLoginRequestCallback(bool) {}
  virtual void AntiAddiction(BoolCallback) {}
  virtual void CreateRole(SDK::PlayerData) {}
  virtual void NotifyPlayerInGame(SDK::PlayerData) {}
  virtual void Pay(SDK::PayData, PayCallback) {}
  virtual bool IsOrderLocalNotice() { return false; }
  virtual void VersionUpdate() {}
  virtual void Privacy() {}
  virtual bool Exit(VoidCallback) { return true; }
  virtual void AccountCancel() {}
  virtual bool ShowAccountCancelButton() { return false; }
};

namespace SDK {
// The "X-ORDER-ID" header of a payment reply into payData.orderId, logged in the adapter's colour; false
// without it.
bool ReadOrderId(const ISDKHandler::Headers& responseHeaders, PayData& payData, const std::string& colour);
// The stored credentials' uuid, empty when there are none.
std::string StoredUuid();
// "X-SDK-UID" (the stored uuid), "X-SDK-TYPE", "X-SDK-GAME-CODE", "X-SDK-CHANNEL-CODE" and "X-SDK-TOKEN".
ISDKHandler::Headers ChannelLoginHeaders(const std::string& sdkType, const std::string& gameCode,
                                         const std::string& channelCode, const std::string& token);
}  // namespace SDK

// One loosely typed analytics property.
using SDKEventValue = std::variant<int64_t, double, std::string>;

class ISDKEventTracker {
 public:
  virtual ~ISDKEventTracker() = default;
  virtual void TrackEvent(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) = 0;
  virtual void UserUpdate(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) = 0;
  virtual void UserAdd(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) = 0;
};

// The SDK layer's log lines: "<color=" + colour + ">==========" + message + "==========</color>".
class SDKDebug {
 public:
  static void DebugLog(const std::string& message, const std::string& colour);
  static void DebugError(const std::string& message, const std::string& colour = "#ffffff");
  static std::string Decorate(const std::string& message, const std::string& colour);
};

}  // namespace Vantor
