#pragma once
// A test listener of the game-centre channel SDK: every callback is reported in a toast through the SDK's
// wrapper. Personal data (uid, names, avatars, trade numbers) are masked in toasts and logs, and the
// listener writes nothing into the channel adapter's identity: the adapter's own listener does that.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"

namespace Vantor::SDK {

class BSCallbackListernerDemo : public eng::ComponentT<BSCallbackListernerDemo, eng::Behaviour> {
 public:
  static constexpr int32_t StatusCode_Success = 10010;
  static constexpr int32_t StatusCode_Failed = 200;
  static constexpr int32_t StatusCode_Error = 300;

  // {"callbackType": text, "code": integer, "data": object or JSON text}; other types and anything that
  // is not such an object are ignored (logged without their text).
  void OnBSGameSdkCallback(const std::string& jsonstr);
  // The toast text of a callback message; none when it is ignored.
  static std::optional<std::string> ReportOf(std::string_view jsonstr);

  // All but the last two characters as "*" (all of them for four or fewer).
  static std::string Mask(std::string_view text);
  // A data object with its personal values masked, as JSON text; any other text as it stands.
  static std::string MaskedData(std::string_view data);

 private:
  static void Toast(const std::string& text);
};

}  // namespace Vantor::SDK
