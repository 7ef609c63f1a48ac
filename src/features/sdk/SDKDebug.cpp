/*
 * Holds the helpers that the channel adapters share: coloured log lines, reading the order id from
 * a payment reply, and building login headers from a channel's codes and token. The logging
 * functions wrap their text in Decorate before passing it to the engine log.
 */
#include "core/korvet/Debug.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

std::string SDKDebug::Decorate(const std::string& message, const std::string& colour) {
  return "<color=" + colour + ">==========" + message + "==========</color>";
}

void SDKDebug::DebugLog(const std::string& message, const std::string& colour) {
  ::Debug::Log(Decorate(message, colour));
}

void SDKDebug::DebugError(const std::string& message, const std::string& colour) {
  ::Debug::LogError(Decorate(message, colour));
}

bool SDK::ReadOrderId(const ISDKHandler::Headers& responseHeaders, PayData& payData, const std::string& colour) {
  auto found = responseHeaders.find("X-ORDER-ID");
  // Without the header payData keeps the order id it had, so callers have to check the result
  // before paying.
  if (found == responseHeaders.end()) {
    SDKDebug::DebugError(" [SDK GetPayData] error not getting trade number", colour);
    return false;
  }
  payData.orderId = found->second;
  SDKDebug::DebugLog(" [SDK GetPayData] get trade no: " + found->second, colour);
  return true;
}

std::string SDK::StoredUuid() {
  // No stored login and a login without a uuid both give an empty string, so the X-SDK-UID header
  // below is then sent empty.
  if (std::optional<AuthData> auth = PlayerPrefsController::LoadAuthData(); auth && auth->uuid) return *auth->uuid;
  return {};
}

ISDKHandler::Headers SDK::ChannelLoginHeaders(const std::string& sdkType, const std::string& gameCode,
                                              const std::string& channelCode, const std::string& token) {
  ISDKHandler::Headers headers;
  headers["X-SDK-UID"] = StoredUuid();
  headers["X-SDK-TYPE"] = sdkType;
  headers["X-SDK-GAME-CODE"] = gameCode;
  headers["X-SDK-CHANNEL-CODE"] = channelCode;
  headers["X-SDK-TOKEN"] = token;
  return headers;
}

}  // namespace Vantor
