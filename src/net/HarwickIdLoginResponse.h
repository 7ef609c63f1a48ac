#pragma once
// The JSON reply of the developer-ID token login.

#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

struct HarwickIdLoginResponse {
  std::optional<std::string> token;
  std::optional<std::string> error;
  std::optional<std::string> panic;

  // The members of the same names of a JSON object; a member that is no string stays none. None for a text
  // that is no JSON object.
  static std::optional<HarwickIdLoginResponse> FromJson(std::string_view text);
};

}  // namespace Vantor
