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

}  // namespace Vantor
