#pragma once
// The channel adapter over the app's own Android layer (SDKBridge). The codes are read after every start
// answer; the token is the one of the last successful login. Neither the token nor the account uuid is
// ever logged.

#include <string>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

class BridgeHandler : public ISDKHandler, public Singleton<BridgeHandler> {
 public:
  static constexpr const char* SDK_TYPE = "bridge";
  static constexpr const char* kColour = "#00ff00";

  BridgeHandler() = default;
  // Releasing the handler also forgets the codes and the token.
  void OnDestroy() override;

  void Init(BoolCallback InitCallback, VoidCallback logoutCallback) override;
  void Login(BoolCallback loginCallback) override;
  void Logout(VoidCallback logoutCallback) override;
  Headers PortwellLoginRequestHeaders() override;
  void PortwellLoginRequestCallback(bool success) override;
  void AntiAddiction(BoolCallback callback) override;
  void CreateRole(SDK::PlayerData data) override;
  void NotifyPlayerInGame(SDK::PlayerData data) override;
  void Pay(SDK::PayData payData, PayCallback callback) override;
  void VersionUpdate() override;
  void Privacy() override;
  bool Exit(VoidCallback exitCallback) override;
  void AccountCancel() override;
  bool ShowAccountCancelButton() override;

  static const std::string& gameCode() { return gameCode_; }
  static const std::string& channelCode() { return channelCode_; }
  static const std::string& channel18() { return channel18_; }

 private:
  void UpdateRole(int32_t kind, const SDK::PlayerData& data);

  static inline std::string gameCode_;
  static inline std::string channelCode_;
  static inline std::string channel18_;
  static inline std::string token_;
};

}  // namespace Vantor
