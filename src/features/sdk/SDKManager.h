#pragma once
// The one door to the build's channel SDK: holds the adapter chosen from the build setting when the manager
// is first used and forwards to it; without an adapter every operation has a fixed fallback. The static
// operations see no adapter until the manager exists. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/SDKRecords.h"
#include "features/sdk/SDKType.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

class SDKManager : public Singleton<SDKManager> {
 public:
  enum class InitStatus : int32_t { None = 0, Initing = 1, Inited = 2, Skipped = 3, Failed = 4 };

  SDKManager();

  // Releasing the manager also forgets the adapter and the status.
  void OnDestroy() override;

  // Resumable tasks for the shared task host.
  eng::Task InitSDK(ISDKHandler::VoidCallback logoutCallback);
  eng::Task Login(ISDKHandler::BoolCallback callback);
  eng::Task Logout(ISDKHandler::VoidCallback callback);

  // None (empty optional) without an adapter.
  static std::optional<ISDKHandler::Headers> PortwellLoginRequestHeaders();
  static void PortwellLoginRequestCallback(bool success);
  static void AntiAddiction(ISDKHandler::BoolCallback callback);
  static void CreateRole(const SDK::PlayerData& data);
  static void NotifyPlayerInGame(const SDK::PlayerData& data);
  static void Pay(const SDK::PayData& payData, ISDKHandler::PayCallback callback);
  static bool IsOrderLocalNotice();
  static void VersionUpdate();
  static void Privacy();
  static void AccountCancel();
  static bool Exit(ISDKHandler::VoidCallback callback);
  static bool ShowAccountCancelButton();
  static bool IsInited() { return initStatus == InitStatus::Inited; }
  static bool IsSkipped() { return initStatus == InitStatus::Skipped; }
  static bool IsFailed() { return initStatus == InitStatus::Failed; }
  static void TrackEvent(DataEventType dataEventType, const std::vector<SDKEventValue>& properties = {});
  static void UserUpdate(DataEventType dataEventType, const std::vector<SDKEventValue>& properties = {});
  static void UserAdd(DataEventType dataEventType, const std::vector<SDKEventValue>& properties = {});
  static ISDKHandler* GetCurrentSDK() { return currentSDK; }
  template <class T>
  static bool Is() {
    return currentSDK != nullptr && dynamic_cast<T*>(currentSDK) != nullptr;
  }

  static InitStatus GetInitStatus() { return initStatus; }
  // For tests: an adapter of the test's own and the status it is in, until OnDestroy.
  static void UseHandlerForTesting(ISDKHandler* handler, SDKType type, InitStatus status) {
    currentSDK = handler;
    currentSdkType = type;
    initStatus = status;
  }
  static SDKType GetCurrentSdkType() { return currentSdkType; }

  static constexpr const char* kColour = "#ffff00";

 private:
  static void OnInitResult(bool success);
  static ISDKEventTracker* Tracker();

  static inline ISDKHandler* currentSDK = nullptr;
  static inline SDKType currentSdkType = SDKType::None;
  static inline InitStatus initStatus = InitStatus::None;
};

}  // namespace Vantor
