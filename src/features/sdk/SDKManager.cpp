/*
 * Chooses one channel adapter for the build and passes the game's requests on to it. The
 * constructor sets currentSDK, a pointer to a singleton that the manager does not own, and it
 * stays null when the build has no adapter. InitSDK starts the adapter, OnInitResult records the
 * outcome in initStatus, and tracking calls get through only once that is Inited. The other
 * forwarding methods check just the pointer, and each has its own answer for null.
 */
#include "features/sdk/SDKManager.h"

#include <optional>
#include <string>
#include <utility>

#include "features/sdk/BridgeHandler.h"
#include "features/sdk/MRWSDKHandler.h"
#include "features/sdk/QuillonSDKHandler.h"
#include "features/sdk/SDKSettings.h"
#include "features/sdk/TallowSDKHandler.h"
#include "features/sdk/TapTapSDKHandler.h"

namespace Vantor {

namespace {

void SdkManagerLog(const std::string& message) { SDKDebug::DebugLog(message, SDKManager::kColour); }

}  // namespace

SDKManager::SDKManager() {
  SDKType type = SDKSettings::BuildType();
  currentSDK = nullptr;
  currentSdkType = SDKType::None;
  // Only the chosen case calls Instance(), so the other adapters are not touched here. A new
  // channel needs its own case that sets both the pointer and the type.
  switch (type) {
    case SDKType::Bridge:
      currentSDK = &BridgeHandler::Instance();
      currentSdkType = SDKType::Bridge;
      SdkManagerLog("Using BridgeHandler");
      break;
    case SDKType::TapTapSDK:
      currentSDK = &TapTapSDKHandler::Instance();
      currentSdkType = SDKType::TapTapSDK;
      SdkManagerLog("Using TapTapSDKHandler");
      break;
    case SDKType::TallowSDK:
      currentSDK = &TallowSDKHandler::Instance();
      currentSdkType = SDKType::TallowSDK;
      SdkManagerLog("Using TallowSDKHandler");
      break;
    case SDKType::MRWSDK:
      currentSDK = &MRWSDKHandler::Instance();
      currentSdkType = SDKType::MRWSDK;
      SdkManagerLog("Using MRWSDKHandler");
      break;
    case SDKType::QuillonSDK:
      currentSDK = &QuillonSDKHandler::Instance();
      currentSdkType = SDKType::QuillonSDK;
      SdkManagerLog("Using QuillonSDKHandler");
      break;
    case SDKType::None:
      break;
    // The pointer stays null as for None, so InitSDK will report Skipped and the game runs on
    // without a channel.
    default:
      // A value no build defines.
      SDKDebug::DebugError("SDK type " + std::to_string(static_cast<int32_t>(type)) + " has no adapter in this build");
      break;
  }
}

void SDKManager::OnDestroy() {
  currentSDK = nullptr;
  currentSdkType = SDKType::None;
  // The status is static, since the static OnInitResult writes it, so it would otherwise carry
  // over to the next instance.
  initStatus = InitStatus::None;
  Singleton<SDKManager>::OnDestroy();
}

// Passed to the adapter as a plain function, so it holds no pointer to the manager and may be
// called after InitSDK has finished.
void SDKManager::OnInitResult(bool success) {
  if (success) {
    initStatus = InitStatus::Inited;
    SdkManagerLog("SDK Init Success");
  } else {
    initStatus = InitStatus::Failed;
    SdkManagerLog("SDK Init Failed");
  }
}

eng::Task SDKManager::InitSDK(ISDKHandler::VoidCallback logoutCallback) {
  if (currentSDK == nullptr) {
    initStatus = InitStatus::Skipped;
    SdkManagerLog("SDK Skipped");
    co_return;
  }
  SdkManagerLog("SDK Init Start");
  // Set before the call because an adapter may answer inside Init; setting it afterwards would
  // overwrite Inited or Failed.
  initStatus = InitStatus::Initing;
  currentSDK->Init(&SDKManager::OnInitResult, std::move(logoutCallback));
  // The task ends once the request is made, not when the channel has answered; the outcome shows
  // up in initStatus.
  co_return;
}

eng::Task SDKManager::Login(ISDKHandler::BoolCallback callback) {
  // Without an adapter the task ends here and the callback is not called.
  if (currentSDK == nullptr) co_return;
  SdkManagerLog("SDK Login Start");
  currentSDK->Login([callback = std::move(callback)](bool success) {
    if (callback) callback(success);
  });
  // Gives the channel one frame and no more. The login result comes through the callback, which
  // may run before or after this task ends.
  co_await eng::NextFrame{};
}

eng::Task SDKManager::Logout(ISDKHandler::VoidCallback callback) {
  if (currentSDK == nullptr) co_return;
  currentSDK->Logout([callback = std::move(callback)]() {
    if (callback) callback();
  });
  co_await eng::NextFrame{};
}

std::optional<ISDKHandler::Headers> SDKManager::PortwellLoginRequestHeaders() {
  // An empty optional means there is no channel, which differs from an adapter that returns an
  // empty set of headers.
  if (currentSDK == nullptr) return std::nullopt;
  return currentSDK->PortwellLoginRequestHeaders();
}

void SDKManager::PortwellLoginRequestCallback(bool success) {
  if (currentSDK != nullptr) currentSDK->PortwellLoginRequestCallback(success);
}

void SDKManager::AntiAddiction(ISDKHandler::BoolCallback callback) {
  SdkManagerLog("SDK AntiAddiction Start");
  if (currentSDK != nullptr) currentSDK->AntiAddiction(std::move(callback));
}

void SDKManager::CreateRole(const SDK::PlayerData& data) {
  // Adapters take the record by value, so the copy is made here and the caller's data stays
  // unchanged.
  if (currentSDK != nullptr) currentSDK->CreateRole(SDK::PlayerData(data));
}

void SDKManager::NotifyPlayerInGame(const SDK::PlayerData& data) {
  if (currentSDK != nullptr) currentSDK->NotifyPlayerInGame(SDK::PlayerData(data));
}

void SDKManager::Pay(const SDK::PayData& payData, ISDKHandler::PayCallback callback) {
  if (currentSDK != nullptr) currentSDK->Pay(SDK::PayData(payData), std::move(callback));
}

// True without an adapter, the opposite default to ShowAccountCancelButton, which is false when no
// channel is present.
bool SDKManager::IsOrderLocalNotice() { return currentSDK == nullptr || currentSDK->IsOrderLocalNotice(); }

void SDKManager::VersionUpdate() {
  if (currentSDK != nullptr) currentSDK->VersionUpdate();
}

void SDKManager::Privacy() {
  if (currentSDK != nullptr) currentSDK->Privacy();
}

void SDKManager::AccountCancel() {
  if (currentSDK != nullptr) currentSDK->AccountCancel();
}

bool SDKManager::Exit(ISDKHandler::VoidCallback callback) {
  SdkManagerLog("SDK Exit Game Start");
  // True is the answer without a channel. Otherwise the adapter decides; QuillonSDKHandler, for
  // one, returns false after calling its library's exit.
  if (currentSDK == nullptr) return true;
  return currentSDK->Exit(std::move(callback));
}

bool SDKManager::ShowAccountCancelButton() { return currentSDK != nullptr && currentSDK->ShowAccountCancelButton(); }

ISDKEventTracker* SDKManager::Tracker() {
  // Events sent before initialization succeeds, or after it fails, are dropped and not kept for
  // later.
  if (initStatus != InitStatus::Inited || currentSDK == nullptr) return nullptr;
  // Tracking is an optional interface: the cast gives null for an adapter that does not implement
  // it, and the three methods below then do nothing.
  return dynamic_cast<ISDKEventTracker*>(currentSDK);
}

void SDKManager::TrackEvent(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) {
  if (auto* tracker = Tracker()) tracker->TrackEvent(dataEventType, properties);
}

void SDKManager::UserUpdate(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) {
  if (auto* tracker = Tracker()) tracker->UserUpdate(dataEventType, properties);
}

void SDKManager::UserAdd(DataEventType dataEventType, const std::vector<SDKEventValue>& properties) {
  if (auto* tracker = Tracker()) tracker->UserAdd(dataEventType, properties);
}

}  // namespace Vantor
