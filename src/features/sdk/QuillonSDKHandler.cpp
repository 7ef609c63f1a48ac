/*
 * Adapts the game's channel interface to the Quillon library: each request passes a success and a
 * failure lambda, and these turn the library's answer into the game's callback. Init creates the
 * dispatcher before the library starts, so it has to come before the other requests. A successful
 * Login fills the static uId_ and token_, which the login headers, the payment parameters and the
 * exit report read later. Role data goes out as JSON text through ReportRole.
 */
#include "features/sdk/QuillonSDKHandler.h"

#include <array>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/sdk/QuillonLoom.h"
#include "platform/services/device/Device.h"

namespace Vantor {

namespace {

void QuillonLog(const std::string& message) { SDKDebug::DebugLog(message, QuillonSDKHandler::kColour); }
void QuillonError(const std::string& message) { SDKDebug::DebugError(message, QuillonSDKHandler::kColour); }

}  // namespace

void QuillonSDKHandler::OnDestroy() {
  // The strings are static and would outlive the instance, so they are emptied by hand; a later
  // instance starts without the previous user.
  uId_.clear();
  token_.clear();
  Singleton<QuillonSDKHandler>::OnDestroy();
}

void QuillonSDKHandler::Init(BoolCallback InitCallback, VoidCallback logoutCallback) {
  QuillonLog("Start Quillon Init");
  // Answers can only be handed to the main thread once the dispatcher exists, and only this thread makes it.
  QuillonLoom::Initialize();
  Quillon::Instance().InitSDK(
      [logoutCallback] {
        if (logoutCallback) logoutCallback();
      },
      [InitCallback](std::string) {
        QuillonLog("初始化成功");
        if (InitCallback) InitCallback(true);
      },
      [InitCallback](int32_t, std::string message) {
        QuillonError(message);
        if (InitCallback) InitCallback(false);
      });
}

bool QuillonSDKHandler::SplitLoginData(const std::string& data, std::string& uid, std::string& token) {
  const size_t comma = data.find(',');
  // For "7,ab,c" the comma is at 1, giving uid "7" and token "ab,c". For "7," comma + 1 is 2, the
  // size of the text, so it is refused. On refusal uid and token are left untouched.
  if (comma == std::string::npos || comma == 0 || comma + 1 >= data.size()) return false;
  uid = data.substr(0, comma);
  token = data.substr(comma + 1);
  return true;
}

void QuillonSDKHandler::Login(BoolCallback loginCallback) {
  QuillonLog("Start Quillon Login");
  Quillon::Instance().Login(
      [loginCallback](std::string data) {
        std::string uid, token;
        if (!SplitLoginData(data, uid, token)) {
          QuillonError("Quillon Login: the answer holds no user id and token");
          if (loginCallback) loginCallback(false);
          return;
        }
        // Neither the token nor the user id goes to the log.
        QuillonLog("Quillon Login Success");
        Quillon::Instance().ShowToast("登录成功");
        // Both values are stored before the callback runs, so a callback that asks for
        // PortwellLoginRequestHeaders already gets the new user. A failed login leaves the
        // previous values in place.
        uId_ = std::move(uid);
        token_ = std::move(token);
        if (loginCallback) loginCallback(true);
      },
      [loginCallback](int32_t code, std::string) {
        QuillonError("Quillon Login Failed: code " + std::to_string(code));
        if (loginCallback) loginCallback(false);
      });
}

void QuillonSDKHandler::Logout(VoidCallback logoutCallback) {
  QuillonLog("Start Quillon Logout");
  Quillon::Instance().ShowToast("登出成功");
  // Success and failure end in the same call, so the caller learns that the logout was answered
  // but not how it went.
  auto done = [logoutCallback] {
    if (logoutCallback) logoutCallback();
  };
  Quillon::Instance().Logout([done](std::string) { done(); }, [done](int32_t, std::string) { done(); });
}

// Before the first successful login the user id and token headers are present but empty.
ISDKHandler::Headers QuillonSDKHandler::PortwellLoginRequestHeaders() {
  return {{"X-SDK-TYPE", SDK_TYPE},
          {"X-SDK-UID", uId_},
          {"X-SDK-TOKEN", token_},
          {"X-UNION-ID", plat::device::DeviceInfo::deviceUniqueIdentifier()}};
}

// Runs in up to two steps. A positive IsRealName answer ends it with true; an error answer of
// whatever code counts as not verified and starts VerifyRealName, whose result then decides. The
// callback is copied into the inner lambdas because the second answer comes after the first
// handler may have returned.
void QuillonSDKHandler::AntiAddiction(BoolCallback callback) {
  Quillon::Instance().IsRealName(
      [callback](std::string) {
        Quillon::Instance().ShowToast("已实名");
        if (callback) callback(true);
      },
      [callback](int32_t, std::string) {
        Quillon::Instance().ShowToast("未实名，进入实名验证");
        Quillon::Instance().VerifyRealName(
            [callback](std::string) {
              Quillon::Instance().ShowToast("实名验证成功");
              if (callback) callback(true);
            },
            [callback](int32_t, std::string message) {
              Quillon::Instance().ShowToast("实名验证失败," + message);
              if (callback) callback(false);
            });
      });
}

std::string QuillonSDKHandler::RoleJson(const SDK::PlayerData& data) {
  // The ordered variant keeps the keys in the order they are added; plain nlohmann::json would
  // sort them by name.
  nlohmann::ordered_json j;
  j["roleLevel"] = data.playerLevel;
  j["roleId"] = data.roleId;
  j["roleName"] = data.playerName.value_or("");
  j["serverId"] = data.serverId;
  j["serverName"] = data.serverName.value_or("");
  return j.dump();
}

std::string QuillonSDKHandler::ExitReport() {
  nlohmann::ordered_json j;
  j["roleLevel"] = 1;
  // The login's user id stands in for the role id here, since no player data is passed in;
  // RoleJson uses data.roleId instead. Level and server are fixed values.
  j["roleId"] = uId_;
  j["roleName"] = "";
  j["serverId"] = 1;
  j["serverName"] = kServerName;
  return j.dump();
}

void QuillonSDKHandler::ReportRole(int32_t type, const std::string& roleJson) {
  // Built once and captured by value, so the log text is still valid when the answer arrives after
  // this method has returned.
  const std::string what = "Quillon updateRole " + std::to_string(type);
  Quillon::Instance().UpdateRole(
      type, roleJson, [what](std::string) { QuillonLog(what + " success"); },
      [what](int32_t code, std::string) { QuillonError(what + " failed: code " + std::to_string(code)); });
}

// The first argument tells the library which event the record belongs to: 2 here, 3 for entering
// the game and 4 for leaving.
void QuillonSDKHandler::CreateRole(SDK::PlayerData data) { ReportRole(2, RoleJson(data)); }

void QuillonSDKHandler::NotifyPlayerInGame(SDK::PlayerData data) { ReportRole(3, RoleJson(data)); }

std::string QuillonSDKHandler::SinglePrice(int32_t amount) {
  std::array<char, 64> text{};
  // to_chars ignores the locale, so the separator is a point everywhere, and it writes no
  // terminating zero, which is why the string is built from the range up to end. An amount of 5
  // gives "0.05".
  auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(amount) / 100.0);
  return ec == std::errc() ? std::string(text.data(), end) : std::string("0");
}

Quillon::PayParams QuillonSDKHandler::MakePayParams(const SDK::PayData& payData) {
  Quillon::PayParams p;
  p.productName = payData.productName.value_or("");
  p.productDesc = payData.productDesc.value_or("");
  // With count fixed at 1, the single price is also the whole price. It comes from amount divided
  // by 100, while rate below takes price without conversion.
  p.singlePrice = SinglePrice(payData.amount);
  p.count = 1;
  p.orderId = payData.orderId.value_or("");
  p.productId = payData.productId.value_or("");
  p.ext = payData.extraParam.value_or("");
  p.roleId = uId_;
  p.roleName = payData.playerName.value_or("");
  p.roleLevel = "1";
  p.serverId = "1";
  p.serverName = kServerName;
  p.rate = std::to_string(payData.price);
  return p;
}

void QuillonSDKHandler::Pay(SDK::PayData payData, PayCallback callback) {
  Quillon::Instance().Pay(
      MakePayParams(payData),
      [callback](std::string) {
        if (callback) callback(true, "");
      },
      [callback](int32_t, std::string message) {
        // The library's text is shown to the player and also passed on; a successful payment
        // passes an empty text.
        Quillon::Instance().ShowToast(message);
        if (callback) callback(false, message);
      });
}

bool QuillonSDKHandler::Exit(VoidCallback) {
  // The report is handed over before the library's own exit is called. The method returns false
  // without waiting for either, and the caller's callback is not used.
  ReportRole(4, ExitReport());
  Quillon::Instance().Exit();
  return false;
}

bool QuillonSDKHandler::GetPayDataFromResponse(const Headers& responseHeaders, SDK::PayData& payData) {
  return SDK::ReadOrderId(responseHeaders, payData, kColour);
}

}  // namespace Vantor
