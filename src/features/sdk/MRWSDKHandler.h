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

  // The stored uuid, "merrow", and the (never set) codes and token.
  Headers PortwellLoginRequestHeaders() override {
    return SDK::ChannelLoginHeaders(SDK_TYPE, gameCode, channelCode, token);
  }
  static bool GetPayDataFromResponse(const Headers&, SDK::PayData&) { return true; }

  static inline std::string gameCode;
  static inline std::string channelCode;
  static inline std::string token;
};

}  // namespace Vantor
