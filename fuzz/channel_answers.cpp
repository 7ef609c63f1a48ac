// The channel libraries' answers: a Bilibili listener answer, its login data and a failed payment's
// message, and the access token of a Tallow answer. Each either reads the text or refuses it; what it reads
// must be what the text says.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "features/sdk/BiliBiliSDKHandler.h"
#include "features/sdk/tallow/TallowSDKLayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using Vantor::BSCallbackListerner;
  if (const auto answer = BSCallbackListerner::ParseAnswer(text)) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || j.at("code").get<int64_t>() != answer->code || answer->code != j.at("code").get<double>()) std::abort();
    (void)BSCallbackListerner::ParseUser(answer->data);
    (void)BSCallbackListerner::MessageOf(answer->data);
  }
  if (const auto user = BSCallbackListerner::ParseUser(text)) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.at("uid").get<int64_t>() != user->uid || j.at("access_token").get<std::string>() != user->accessToken)
      std::abort();
  }
  (void)BSCallbackListerner::MessageOf(text);
  if (const auto token = Vantor::TallowSDKLayer::AccessTokenOf(text)) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.at("access_token").get<std::string>() != *token) std::abort();
  }
  return 0;
}
