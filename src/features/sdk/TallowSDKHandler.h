#pragma once
// The publisher Tallow's adapter (Tallow builds): start, phone login (a stored publisher login, else the
// layer's login panel), the real-name hand-over, and payment with a choice of Alipay or WeChat Pay, all
// through TallowSDKLayer. The access token of the last login stays after logout. Main thread only.

#include <string>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

class TallowSDKHandler : public ISDKHandler, public Singleton<TallowSDKHandler> {
 public:
  static constexpr const char* SDK_TYPE = "tallow";
  static constexpr const char* kColour = "#ff6666";

  TallowSDKHandler() = default;
  void OnDestroy() override;

  void Init(BoolCallback InitCallback, VoidCallback logoutCallback) override;
  void Login(BoolCallback loginCallback) override;
  void Logout(VoidCallback logoutCallback) override;
  Headers PortwellLoginRequestHeaders() override;
  void PortwellLoginRequestCallback(bool success) override;
  void AntiAddiction(BoolCallback callback) override;
  void Pay(SDK::PayData payData, PayCallback callback) override;

  // Called when the login panel hands over to the real-name form; the title sets it.
  VoidCallback OnRealNameVerify;

  static const std::string& token() { return token_; }

 private:
  static std::string AppId();
  static inline std::string token_;
};

}  // namespace Vantor
