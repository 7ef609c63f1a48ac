/*
 * Translates the common handler calls into SDKBridge calls, converting player and payment data
 * into the bridge's own structures. Results come back through lambdas that keep the caller's
 * callback and skip it when it is empty. Codes and token live in static fields: the start answer
 * fills the codes, a successful login fills the token, and PortwellLoginRequestHeaders combines
 * them, so it needs both steps done first.
 */
#include "features/sdk/BridgeHandler.h"

#include <optional>
#include <utility>

#include "features/sdk/SDKBridge.h"

namespace Vantor {

namespace {

void BridgeHandlerLog(const std::string& message) { SDKDebug::DebugLog(message, BridgeHandler::kColour); }

}  // namespace

void BridgeHandler::OnDestroy() {
  gameCode_.clear();
  channelCode_.clear();
  channel18_.clear();
  token_.clear();
  Singleton<BridgeHandler>::OnDestroy();
}

void BridgeHandler::Init(BoolCallback InitCallback, VoidCallback logoutCallback) {
  SDKBridge::Instance().Init(
      [InitCallback = std::move(InitCallback)](bool success) {
        if (InitCallback) InitCallback(success);
        // Read whatever the verdict.
        SDKBridge& bridge = SDKBridge::Instance();
        // A code the bridge does not have is stored as empty text, replacing one read at an
        // earlier start.
        gameCode_ = bridge.GetGameCode().value_or(std::string());
        channelCode_ = bridge.GetChannelCode().value_or(std::string());
        channel18_ = bridge.GetChannel18().value_or(std::string());
        BridgeHandlerLog("gameCode = " + gameCode_ + " channelCode = " + channelCode_ + " channel18 = " + channel18_);
      },
      [logoutCallback = std::move(logoutCallback)]() {
        if (logoutCallback) logoutCallback();
      });
}

void BridgeHandler::Login(BoolCallback loginCallback) {
  SDKBridge::Instance().Login([loginCallback = std::move(loginCallback)](bool success, std::string message) {
    // The message has two meanings: on success it is the token, which must not be logged; on
    // failure it is a text for the log. The token is stored before loginCallback runs, so the
    // callback can already request the login headers.
    if (success) {
      token_ = std::move(message);
    } else {
      BridgeHandlerLog(message);
    }
    if (loginCallback) loginCallback(success);
  });
}

void BridgeHandler::Logout(VoidCallback logoutCallback) {
  SDKBridge::Instance().Logout([logoutCallback = std::move(logoutCallback)]() {
    if (logoutCallback) logoutCallback();
  });
}

ISDKHandler::Headers BridgeHandler::PortwellLoginRequestHeaders() {
  return SDK::ChannelLoginHeaders(SDK_TYPE, gameCode_, channelCode_, token_);
}

void BridgeHandler::PortwellLoginRequestCallback(bool success) {
  if (!success) BridgeHandlerLog("Login Failed");
}

void BridgeHandler::AntiAddiction(BoolCallback callback) {
  // The channel layer runs its own checks.
  if (callback) callback(true);
}

void BridgeHandler::UpdateRole(int32_t kind, const SDK::PlayerData& data) {
  // Starts from the bridge's defaults, so fields not set here keep valid values. `kind` is 0 when
  // a role is created and 1 when the player enters the game; the numeric ids and times travel as
  // decimal text.
  SDKBridge::PlayerInfo info = SDKBridge::PlayerInfo::GetDefault();
  info._id = kind;
  info.roleId = std::to_string(data.roleId);
  info.roleName = data.playerName;
  info.roleCTime = std::to_string(data.createTime);
  info.userid = SDK::StoredUuid();
  SDKBridge::Instance().UpdateRoleInfo(info);
}

void BridgeHandler::CreateRole(SDK::PlayerData data) { UpdateRole(0, data); }

void BridgeHandler::NotifyPlayerInGame(SDK::PlayerData data) { UpdateRole(1, data); }

void BridgeHandler::Pay(SDK::PayData payData, PayCallback callback) {
  SDKBridge::PayInfo info = SDKBridge::PayInfo::GetDefault();
  info.productId = payData.productId;
  info.name = payData.productName;
  info.productDesc = payData.productDesc;
  info.count = payData.count;
  // The price is the amount as plain decimal text with no unit conversion, so 600 is sent as
  // "600"; the count stays a separate field.
  info.price = std::to_string(payData.amount);
  info.userData = payData.extraParam;
  info.cporderid = payData.orderId;
  SDKBridge::Instance().Pay(info, [callback = std::move(callback)](bool success, std::string message) {
    if (callback) callback(success, std::move(message));
  });
}

void BridgeHandler::VersionUpdate() { SDKBridge::Instance().VersionUpdate(); }
void BridgeHandler::Privacy() { SDKBridge::Instance().Privacy(); }
void BridgeHandler::AccountCancel() { SDKBridge::Instance().AccountCancel(); }

bool BridgeHandler::Exit(VoidCallback exitCallback) {
  SDKBridge& bridge = SDKBridge::Instance();
  bridge.Exit([exitCallback = std::move(exitCallback)]() {
    if (exitCallback) exitCallback();
  });
  // Asked after the exit request has been made; the result is true exactly when the bridge reports
  // HasExit as false.
  return !bridge.HasExit();
}

bool BridgeHandler::ShowAccountCancelButton() {
  // Reads the code from the bridge rather than channelCode_, so the answer does not depend on Init
  // having finished. A missing code counts as empty text.
  return SDKBridge::Instance().GetChannelCode().value_or(std::string()) == SDKBridge::CHANNEL_CODE_HUAWEI;
}

}  // namespace Vantor
