#pragma once
// The MRW channel's placeholder adapter: only its login headers are real. Nothing else answers, so Init
// never reports and a MRW build waits at the SDK start; a MRW build needs real operations first.

#include <string>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

class MRWSDKHandler : public ISDKHandler, public Singleton<MRWSDKHandler> {
 public:
  static constexpr const char* SDK_TYPE = "merrow";
  static constexpr const char* kColour = "#024F2B";

  MRWSDKHandler() = default;

  void Init(BoolCallback, VoidCallback) override {}
  void Login(BoolCallback) override {}
  void Logout(VoidCallback) override {}
  // The stored uuid, "merrow", and the (never set) codes and token.
  Headers PortwellLoginRequestHeaders() override {
    return SDK::ChannelLoginHeaders(SDK_TYPE, gameCode, channelCode, token);
  }
  void PortwellLoginRequestCallback(bool) override {}
  void AntiAddiction(BoolCallback) override {}
  void CreateRole(SDK::PlayerData) override {}
  void NotifyPlayerInGame(SDK::PlayerData) override {}
  void Pay(SDK::PayData, PayCallback) override {}
  bool IsOrderLocalNotice() override { return false; }
  void VersionUpdate() override {}
  void Privacy() override {}
  bool Exit(VoidCallback) override { return true; }
  void AccountCancel() override {}
  bool ShowAccountCancelButton() override { return false; }
  static bool GetPayDataFromResponse(const Headers&, SDK::PayData&) { return true; }

  static inline std::string gameCode;
  static inline std::string channelCode;
  static inline std::string token;
};

}  // namespace Vantor
