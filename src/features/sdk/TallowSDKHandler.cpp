/*
 * Connects the adapter interface to TallowSDKLayer, which does the work and answers through
 * callbacks. Init must find an app id before it starts the layer; Login then tries the stored
 * login and falls back to the panel. Either way the token lands in a static field, from which the
 * login request's headers are built.
 */
#include "features/sdk/TallowSDKHandler.h"

#include <memory>
#include <utility>

#include "core/korvet/Format.h"
#include "features/sdk/ChannelSettings.h"
#include "features/sdk/tallow/TallowSDKLayer.h"

namespace Vantor {

namespace {

void TallowLog(const std::string& message) { SDKDebug::DebugLog(message, TallowSDKHandler::kColour); }
void TallowError(const std::string& message) { SDKDebug::DebugError(message, TallowSDKHandler::kColour); }

}  // namespace

// The token is static and would outlive the instance, so it is emptied here by hand.
void TallowSDKHandler::OnDestroy() {
  token_.clear();
  OnRealNameVerify = nullptr;
  Singleton<TallowSDKHandler>::OnDestroy();
}

std::string TallowSDKHandler::AppId() { return TallowSettings::Load().appId; }

// The logout callback is not kept: a logout is reported only to the callback given to Logout.
void TallowSDKHandler::Init(BoolCallback InitCallback, VoidCallback) {
  const std::string appId = AppId();
  if (appId.empty()) {
    TallowError("Tallow settings missing: appId");
    if (InitCallback) InitCallback(false);
    return;
  }
  TallowSDKLayer::GetInstance().InitSDK(appId, [InitCallback](bool ok) {
    if (InitCallback) InitCallback(ok);
  });
}

void TallowSDKHandler::Login(BoolCallback loginCallback) {
  TallowSDKLayer::GetInstance().CheckLogin(AppId(), [loginCallback](bool logined, int32_t, std::string data) {
    if (logined) {
      // A positive check is not enough: if no token can be read from the answer, control falls
      // through to the login panel as if the check had failed. The token is stored before the
      // callback runs, so a caller that builds its request headers there gets the new one.
      if (std::optional<std::string> token = TallowSDKLayer::AccessTokenOf(data)) {
        token_ = std::move(*token);
        if (loginCallback) loginCallback(true);
        return;
      }
    }
    // The answer may hold the stored login: it stays out of the log.
    TallowLog("自动登录不成功 ");
    TallowSDKLayer::GetInstance().LoginUI(
        [loginCallback](bool success, std::string accessToken) {
          // A failed panel login leaves the panel open for another try: no answer.
          if (!success) return;
          token_ = std::move(accessToken);
          if (loginCallback) loginCallback(true);
        },
        [] {
          // Looked up when it fires: the title sets the callback after the login began.
          if (VoidCallback hook = Instance().OnRealNameVerify) hook();
        });
  });
}

ISDKHandler::Headers TallowSDKHandler::PortwellLoginRequestHeaders() {
  return {{"X-SDK-UID", SDK::StoredUuid()}, {"X-SDK-TYPE", SDK_TYPE}, {"X-SDK-TOKEN", token_}};
}

void TallowSDKHandler::PortwellLoginRequestCallback(bool success) {
  if (!success) TallowSDKLayer::GetInstance().ShowToast("登录已失效，需要重新登录");
}

void TallowSDKHandler::Logout(VoidCallback logoutCallback) {
  TallowSDKLayer::GetInstance().Logout(
      [logoutCallback](std::string) {
        TallowSDKLayer::GetInstance().ShowToast("登出成功");
        if (logoutCallback) logoutCallback();
      },
      [](int32_t, std::string message) { TallowSDKLayer::GetInstance().ShowToast(message); });
}

void TallowSDKHandler::AntiAddiction(BoolCallback callback) {
  // The real-name result is only logged. The caller gets true below without depending on it.
  TallowSDKLayer::GetInstance().IsRealName([](bool real) { TallowLog(Korvet::Format("实名结果：{0}", real)); });
  if (callback) callback(true);
}

void TallowSDKHandler::Pay(SDK::PayData payData, PayCallback callback) {
  // The record must last until the player has picked a payment type, after Pay may have returned.
  // The shared pointer keeps it alive and lets copies of the callback share one record.
  auto kept = std::make_shared<SDK::PayData>(std::move(payData));
  TallowSDKLayer::GetInstance().SelectPayType([kept, callback](int32_t type) {
    TallowLog(Korvet::Format("TWSDK Pay: payType={0}", type));
    TallowSDKLayer::GetInstance().Pay(
        kept->productId.value_or(""), type,
        [callback](bool ok) {
          if (callback) callback(ok, ok ? "支付成功" : "支付失败");
        },
        kept->orderId.value_or(""));
  });
}

}  // namespace Vantor
