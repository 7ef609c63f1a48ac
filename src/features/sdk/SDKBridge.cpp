/*
 * Sends the game's channel requests to the Android activity and turns its JSON answers into
 * callbacks. A request first stores a listener in its OnSdk member and then calls the activity
 * through Guarded; the answer later reaches that listener as text. The helpers at the top check
 * the text step by step, and whatever they cannot read is reported as a failure instead of
 * throwing. Init also creates the receiver object, so it comes before the other requests. There is
 * one listener per kind of answer, so a second Login or Pay replaces the listener of the first.
 */
#include "features/sdk/SDKBridge.h"

#include <exception>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/korvet/Format.h"
#include "features/sdk/ISDKHandler.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

constexpr const char* kLoginFailed = "登录失败";

void BridgeLog(const std::string& message) { SDKDebug::DebugLog(message, SDKBridge::kColour); }
void Error(const std::string& message) { SDKDebug::DebugError(message); }

// The message's text is never logged: it may carry the channel token.
void Malformed(std::string_view listener) { Error("Bridge " + std::string(listener) + ": unreadable message"); }

std::optional<nlohmann::json> ParseObject(std::string_view text) {
  // The false argument turns off exceptions: broken text yields a discarded value, tested on the
  // next line. Arrays and bare values are refused too, because the callers look up keys.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// "code" as an integer that fits 32 bits; a code in another form is unreadable.
std::optional<int32_t> ReadCode(const nlohmann::json& message) {
  auto it = message.find("code");
  if (it == message.end() || !it->is_number_integer()) return std::nullopt;
  // The parser keeps non-negative integers as unsigned, so they are checked before the signed
  // read. Without the range check 4294967296 would be cut to 0, which the listeners take as
  // success.
  if (it->is_number_unsigned()) {
    auto v = it->get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  auto v = it->get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(v);
}

// The string `key` of the JSON text held as a string under "data".
std::optional<std::string> ReadDataField(const nlohmann::json& message, const char* key) {
  auto data = message.find("data");
  if (data == message.end() || !data->is_string()) return std::nullopt;
  // "data" is JSON inside a JSON string, so it needs a second parse. With
  // {"code":0,"data":"{\"token\":\"abc\"}"} and key "token" the result is "abc".
  auto inner = ParseObject(data->get_ref<const std::string&>());
  if (!inner) return std::nullopt;
  auto it = inner->find(key);
  if (it == inner->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The Java error's class only: its text may echo what was passed in.
std::string ErrorKind(const std::exception& e) {
  std::string what = e.what();
  // "java.lang.SecurityException: denied" becomes "java.lang.SecurityException"; a text without a
  // colon is returned whole.
  auto colon = what.find(':');
  return colon == std::string::npos ? what : what.substr(0, colon);
}

}  // namespace

SDKBridge::PlayerInfo SDKBridge::PlayerInfo::GetDefault() {
  PlayerInfo info;
  info.roleLevel = "1";
  info.serverId = "1";
  info.serverName = "Brimvale";
  info.vip = "0";
  // An empty string, not an absent one, so partyName is written as "" while untouched fields such
  // as roleId and balance go out as null.
  info.partyName = std::string();
  return info;
}

SDKBridge::SDKBridge() {
  // A failure is caught here so that the singleton is still constructed; _bridgeObj then keeps its
  // default state.
  try {
    _bridgeObj = plat::android::CurrentActivity();
  } catch (const std::exception& e) {
    Error("Bridge: no current activity (" + ErrorKind(e) + ")");
  }
}

// Calls one activity method and keeps std::exception from reaching the game. After a failure the
// value is R{}: false for bool and an empty optional for the text getters. A failed HasLogout or
// HasExit therefore reads as "not supported".
template <class R, class... A>
R SDKBridge::Guarded(const std::string& method, A&&... args) {
  try {
    if constexpr (std::is_void_v<R>) {
      _bridgeObj.Call<void>(method, std::forward<A>(args)...);
      return;
    } else {
      return _bridgeObj.Call<R>(method, std::forward<A>(args)...);
    }
  } catch (const std::exception& e) {
    Error("Bridge call " + method + " failed: " + ErrorKind(e));
  }
  if constexpr (!std::is_void_v<R>) return R{};
}

void SDKBridge::CreateReceiver() {
  auto prefab = eng::Resources::Load<eng::Prefab>(kCallbackObjectPath);
  if (!prefab) {
    Error("Bridge: receiver template " + std::string(kCallbackObjectPath) + " missing");
    return;
  }
  eng::SceneObject& receiver = eng::Instantiate(*prefab);
  receiver.SetName(std::string(kCallbackObjectName));
  // Answers can arrive in a later scene than the one Init ran in, so the receiver has to survive
  // scene loads.
  eng::DontDestroyOnLoad(receiver);
}

void SDKBridge::Init(std::function<void(bool)> cb, std::function<void()> logoutCB) {
  CreateReceiver();
  // Set before the activity is called, so that an answer given during the call already finds its
  // listener. An unreadable message still calls cb, with false, so the caller is not left waiting.
  OnSdkInitResult = [cb = std::move(cb)](const std::string& message) {
    auto parsed = ParseObject(message);
    std::optional<int32_t> code = parsed ? ReadCode(*parsed) : std::nullopt;
    if (!code) Malformed("OnSdkInitResult");
    bool success = code && *code == 0;
    if (cb) cb(success);
  };
  OnSdkLogout = [logoutCB = std::move(logoutCB)](const std::string&) {
    if (logoutCB) logoutCB();
  };
  Guarded<void>("Init");
}

void SDKBridge::Login(std::function<void(bool, std::string)> cb) {
  OnSdkLoginResult = [cb = std::move(cb)](const std::string& message) {
    auto parsed = ParseObject(message);
    std::optional<int32_t> code = parsed ? ReadCode(*parsed) : std::nullopt;
    if (!code) {
      Malformed("OnSdkLoginResult");
      if (cb) cb(false, kLoginFailed);
      return;
    }
    if (*code != 0) {
      if (cb) cb(false, kLoginFailed);
      return;
    }
    // Code 0 alone is not enough: without a readable token the login counts as failed. Each
    // failure path passes the same fixed text, so callers cannot tell them apart by it.
    std::optional<std::string> token = ReadDataField(*parsed, "token");
    if (!token) {
      Malformed("OnSdkLoginResult");
      if (cb) cb(false, kLoginFailed);
      return;
    }
    if (cb) cb(true, std::move(*token));
  };
  Guarded<void>("Login");
}

void SDKBridge::Logout(std::function<void()> cb) {
  // When the activity reports no logout of its own, nothing is sent and cb is not called.
  if (!HasLogout()) return;
  // A start's own logout listener stays in place.
  if (!OnSdkLogout) {
    OnSdkLogout = [cb = std::move(cb)](const std::string&) {
      if (cb) cb();
    };
  }
  Guarded<void>("Logout");
}

void SDKBridge::UpdateRoleInfo(const PlayerInfo& info) { Guarded<void>("UpdateRoleInfo", info._id, ToJson(info)); }

void SDKBridge::Pay(const PayInfo& info, std::function<void(bool, std::string)> cb) {
  OnSdkPay = [cb = std::move(cb)](const std::string& message) {
    auto parsed = ParseObject(message);
    std::optional<int32_t> code = parsed ? ReadCode(*parsed) : std::nullopt;
    std::optional<std::string> text = parsed ? ReadDataField(*parsed, "msg") : std::nullopt;
    // Both parts are required: a code of 0 without a readable "msg" is reported as a failed
    // payment with an empty text.
    if (!code || !text) {
      Malformed("OnSdkPay");
      if (cb) cb(false, std::string());
      return;
    }
    BridgeLog(Korvet::Format("Bridge pay result code: {0} message: {1}", *code, *text));
    if (cb) cb(*code == 0, std::move(*text));
  };
  Guarded<void>("Pay", ToJson(info));
}

void SDKBridge::Exit(std::function<void()> cb) {
  // As with Logout, an activity without its own exit gets no call, and cb stays unused.
  if (!HasExit()) return;
  // The first exit listener stays for later calls.
  if (!OnSdkExit) {
    OnSdkExit = [cb = std::move(cb)](const std::string&) {
      if (cb) cb();
    };
  }
  Guarded<void>("Exit");
}

// These three ask the activity on each call and keep no result. The names are looked up as strings
// at run time, so they have to match the activity's spelling exactly, including the lower-case
// first letter of some getters below.
bool SDKBridge::HasExit() { return Guarded<bool>("HasExit"); }
bool SDKBridge::HasLogout() { return Guarded<bool>("HasLogout"); }
bool SDKBridge::HasUpdateRoleInfo() { return Guarded<bool>("HasUpdateRoleInfo"); }
std::optional<std::string> SDKBridge::GetGameCode() { return Guarded<std::optional<std::string>>("getGameCode"); }
std::optional<std::string> SDKBridge::GetChannelCode() { return Guarded<std::optional<std::string>>("getChannelCode"); }
std::optional<std::string> SDKBridge::GetChannel18() { return Guarded<std::optional<std::string>>("getChannel18"); }
void SDKBridge::VersionUpdate() { Guarded<void>("VersionUpdate"); }
void SDKBridge::Privacy() { Guarded<void>("Privacy"); }
void SDKBridge::AccountCancel() { Guarded<void>("AccountCancel"); }
void SDKBridge::callCommonMethod() { Guarded<void>("callCommonMethod"); }

std::optional<std::string> SDKBridge::callCommonMethodReturnString(const std::string& methodName,
                                                                   const std::string& data) {
  // An empty result can mean that the activity returned nothing or that the call failed; only the
  // error log tells the two apart.
  return Guarded<std::optional<std::string>>("callCommonMethodReturnString", methodName, data);
}

// The keys and their order come from JsonFields of each record, so a new member has to be listed
// there as well.
std::string SDKBridge::ToJson(const PlayerInfo& info) { return Korvet::JsonMapper::ToJson(info); }
std::string SDKBridge::ToJson(const PayInfo& info) { return Korvet::JsonMapper::ToJson(info); }

}  // namespace Vantor
