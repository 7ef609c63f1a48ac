/*
 * Builds a sign-up record from named values or a positional array and writes it as JSON. Both
 * constructors encode the legal name once, so ToArray and ToJson pass on the Base64 text as it
 * stands.
 */
#include "net/RegisterData.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "net/AuthClient.h"

namespace WWWKit {

RegisterData::RegisterData(std::string account_, std::string password_, const std::string& realName_,
                           std::string IDNumber_)
    : account(std::move(account_)),
      password(std::move(password_)),
      realName(AuthClient::StringToBase64(realName_)),
      IDNumber(std::move(IDNumber_)) {}

RegisterData::RegisterData(const std::vector<std::optional<std::string>>& array) {
  // Checked before the first index is read; items past the fourth are ignored, so an array of five
  // is accepted.
  if (array.size() < 4) throw std::invalid_argument("RegisterData needs four items");
  account = array[0].value_or("");
  password = array[1].value_or("");
  realName = AuthClient::StringToBase64(array[2].value_or(""));
  IDNumber = array[3].value_or("");
}

std::vector<std::optional<std::string>> RegisterData::ToArray() const { return {account, password, realName, IDNumber}; }

std::string RegisterData::ToJson() const {
  // ordered_json keeps insertion order; the default json type sorts its keys and would put IDNum
  // first.
  nlohmann::ordered_json json;
  json["LoginName"] = account;
  json["Pwd"] = password;
  json["RealName"] = realName;
  json["IDNum"] = IDNumber;
  // Invalid UTF-8 in an input becomes U+FFFD rather than an exception.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace WWWKit
