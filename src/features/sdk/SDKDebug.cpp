#include "core/korvet/Debug.h"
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
  if (found == responseHeaders.end()) {
    SDKDebug::DebugError(" [SDK GetPayData] error not getting trade number", colour);
    return false;
  }
  payData.orderId = found->second;
  SDKDebug::DebugLog(" [SDK GetPayData] get trade no: " + found->second, colour);
  return true;
}

}  // namespace Vantor
