/*
 * Turns the SDK's JSON callback messages into one line of text and shows it. A message enters at
 * OnBSGameSdkCallback; ReportOf checks its shape and picks the wording by callback type and status
 * code, and Toast logs the result and hands it to the SDK when there is one. The helpers in
 * bs_demo read fields leniently, so a missing field or data that is no object reads as empty text.
 * Nothing is kept between calls: a report depends on its own message alone.
 */
#include "debug/tools/BSCallbackListernerDemo.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/Debug.h"
#include "features/sdk/BiliBiliSdk.h"

namespace Vantor::SDK {

namespace bs_demo {

// MaskedData masks exactly these keys, compared case by case and at the top level of the object. A
// new personal field has to be added here to be covered there. Masked does not consult this list:
// it masks whatever key it is given.
constexpr std::array<std::string_view, 9> kPersonalKeys = {"uid",    "username",     "nickname",
                                                           "avatar", "s_avatar",     "out_trade_no",
                                                           "bs_trade_no", "access_token", "lastLoginTime"};

bool IsPersonal(std::string_view key) {
  for (std::string_view personal : kPersonalKeys)
    if (key == personal) return true;
  return false;
}

// Numbers, arrays and nested objects fall through to their JSON text, so a uid sent as 12345 and
// one sent as "12345" give the same result and are masked alike.
std::string Text(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return value.dump();
}

// The data as an object: given as one, or as a JSON text holding one; else none.
nlohmann::json ObjectOf(const nlohmann::json& data) {
  if (data.is_object()) return data;
  if (data.is_string()) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends in the null result below.
    nlohmann::json parsed = nlohmann::json::parse(data.get<std::string>(), nullptr, false);
    if (parsed.is_object()) return parsed;
  }
  return nlohmann::json();
}

// The object test has to come first, because ObjectOf hands over null when there was no usable
// data.
std::string Field(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it == object.end() ? "" : Text(*it);
}

std::string Masked(const nlohmann::json& object, const char* key) {
  return BSCallbackListernerDemo::Mask(Field(object, key));
}

}  // namespace bs_demo

std::string BSCallbackListernerDemo::Mask(std::string_view text) {
  // Whole UTF-8 characters, so that a masked name never ends in half a character.
  std::vector<std::string_view> chars;
  for (size_t i = 0; i < text.size();) {
    // ASCII bytes and stray continuation bytes count as one character each, so the loop moves on
    // even in malformed text.
    size_t length = 1;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // A lead byte near the end of the text takes only the bytes that are left.
    length = std::min(length, text.size() - i);
    chars.push_back(text.substr(i, length));
    i += length;
  }
  // "abcde" has five characters and becomes "***de"; "abcd" has four and becomes "****", since
  // showing two would give away half of it.
  const size_t shown = chars.size() > 4 ? 2 : 0;
  std::string out(chars.size() - shown, '*');
  for (size_t i = chars.size() - shown; i < chars.size(); ++i) out += chars[i];
  return out;
}

std::string BSCallbackListernerDemo::MaskedData(std::string_view data) {
  // Text that does not parse and JSON that is not an object both leave by the next line,
  // unchanged.
  nlohmann::json object = nlohmann::json::parse(data, nullptr, false);
  if (!object.is_object()) return std::string(data);
  // The masked value is written back as a string whatever its type was: {"uid":12345} becomes
  // {"uid":"***45"}.
  for (auto& [key, value] : object.items())
    if (bs_demo::IsPersonal(key)) value = Mask(bs_demo::Text(value));
  return object.dump();
}

// The log line is written even when no SDK is current. Nothing is masked here, so the text must
// come in ready to be shown.
void BSCallbackListernerDemo::Toast(const std::string& text) {
  Debug::Log("BSCallbackListernerDemo: " + text);
  if (IBiliBiliSdk* sdk = BiliBiliSdk::Current()) sdk->showToast(text);
}

void BSCallbackListernerDemo::OnBSGameSdkCallback(const std::string& jsonstr) {
  if (const std::optional<std::string> report = ReportOf(jsonstr)) Toast(*report);
}

std::optional<std::string> BSCallbackListernerDemo::ReportOf(std::string_view jsonstr) {
  const nlohmann::json message = nlohmann::json::parse(jsonstr, nullptr, false);
  // Each contains test must precede its lookup: the message is const, and operator[] on a const
  // object needs the key to exist.
  if (!message.is_object() || !message.contains("callbackType") || !message["callbackType"].is_string() ||
      !message.contains("code") || !message["code"].is_number_integer()) {
    Debug::LogWarning("BSCallbackListernerDemo: a callback that is not a callback object");
    return std::nullopt;
  }
  const std::string type = message["callbackType"].get<std::string>();
  const int64_t code = message["code"].get<int64_t>();
  // A message without data is still valid. It leaves a null here, and the whole-data text below
  // becomes empty.
  const nlohmann::json rawData = message.contains("data") ? message["data"] : nlohmann::json();
  const nlohmann::json data = bs_demo::ObjectOf(rawData);
  // Only 10010 is success; 200, 300 and every other code take the failure wording.
  const bool success = code == StatusCode_Success;
  // The whole data for the plain reports, masked where it holds personal values.
  const std::string shown = MaskedData(rawData.is_string() ? rawData.get<std::string>() : bs_demo::Text(rawData));
  const std::string failure = " code: " + std::to_string(code) + " message: +" + shown;

  if (type == "Login") {
    if (success)
      return "OnLoginCallbackSuccess  uid: " + bs_demo::Masked(data, "uid") + " username: " +
            bs_demo::Masked(data, "username") + " nickname " + bs_demo::Masked(data, "nickname");
    else
      return "OnLoginCallbackError " + failure;
  } else if (type == "IsLogin") {
    return success ? "OnIsLoginCallbackSuccess  isLogin: " + bs_demo::Field(data, "isLogin")
                  : "OnIsLoginCallbackError " + failure;
  } else if (type == "Logout") {
    return success ? "OnLogoutCallbackSuccess  logout: " + shown : "OnLogoutCallbackError " + failure;
  } else if (type == "GetUserInfo") {
    if (success)
      return "OnGetUserInfoCallbackSuccess  username: " + bs_demo::Masked(data, "username") +
            " lastLoginTime: " + bs_demo::Masked(data, "lastLoginTime") + " avatar: " +
            bs_demo::Masked(data, "avatar") + " s_avatar:" + bs_demo::Masked(data, "s_avatar");
    else
      return "OnGetUserInfoCallbackError " + failure;
  } else if (type == "Register") {
    return success ? "OnRegisterCallbackSuccess  result: " + shown : "OnRegisterCallbackError " + failure;
  } else if (type == "Pay") {
    if (success)
      return "OnPayCallbackSuccess  out_trade_no: " + bs_demo::Masked(data, "out_trade_no") +
            " bs_out_trade_no: " + bs_demo::Masked(data, "bs_trade_no");
    else
      return "OnPayCallbackError  code: " + std::to_string(code) + " message: +" + bs_demo::Field(data, "message") +
            " out_trade_no: " + bs_demo::Masked(data, "out_trade_no");
  } else if (type == "AccountInvalid") {
    // Unlike the other types that look at the code, a failure here gives no report, so no toast
    // appears.
    if (success) return "OnAccountInvalidCallbackSuccess " + shown;
    return std::nullopt;
  } else if (type == "IsRealNameAuth") {
    return success ? "OnIsRealNameAuthCallback  isRealName: " + bs_demo::Field(data, "isRealName")
                  : "OnIsRealNameAuthCallback " + failure;
  } else if (type == "Init") {
    return success ? "OnInitCallbackSuccess " + shown : "OnInitCallbackError " + failure;
  } else if (type == "NotPayExit") {
    // This type and "Exit" ignore the code and report the data either way.
    return "OnNotPayExitCallback - message: +" + shown;
  } else if (type == "Exit") {
    return shown;
  }
  // Every other type ("UserCenter" among them) is ignored.
  return std::nullopt;
}

}  // namespace Vantor::SDK
