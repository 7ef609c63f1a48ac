/*
 * Parses with nlohmann exceptions switched off, so malformed text comes back as a discarded value
 * and ends in nullopt just as an array or a number does, while {} gives a response with three
 * empty members.
 */
#include "net/HarwickIdLoginResponse.h"

#include <nlohmann/json.hpp>

namespace Vantor {

std::optional<HarwickIdLoginResponse> HarwickIdLoginResponse::FromJson(std::string_view text) {
  const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto member = [&doc](const char* name) -> std::optional<std::string> {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  HarwickIdLoginResponse out;
  out.token = member("token");
  out.error = member("error");
  out.panic = member("panic");
  return out;
}

}  // namespace Vantor
