/*
 * Turns typed calls into calls by method name on the channel library's Java object. Requests that
 * expect an answer go through CallWithCallback, which pairs them with a success and a failure
 * callback. The logout listener is separate: it is handed over in InitSDK and may be called at a
 * later time. Exit takes no callbacks, and ShowToast goes to the platform runtime instead of the
 * library.
 */
#include "features/sdk/Quillon.h"

#include <any>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/sdk/ChannelCallback.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/QuillonLoom.h"
#include "features/sdk/QuillonSDKHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Vantor {

namespace {

using plat::android::JavaException;
using plat::android::Value;

void QuillonWrapperError(const std::string& message) { SDKDebug::DebugError(message, QuillonSDKHandler::kColour); }

}  // namespace

// ---- callback proxies

QuillonAndroidCallback::QuillonAndroidCallback() : JavaProxy(Quillon::kApiCallbackInterface) {}

void QuillonAndroidCallback::SetCallback(Success success, Failure failure) {
  channel::DefineApiCallback<QuillonLoom>(*this, std::move(success), std::move(failure));
}

QuillonLogoutCallback::QuillonLogoutCallback() : JavaProxy(Quillon::kLogoutCallbackInterface) {}

void QuillonLogoutCallback::SetCallback(std::function<void()> callback) {
  // The proxy keeps its own copy of the callback, since the library may call long after
  // SetCallback has returned. An empty callback makes the call do nothing.
  Define("Invoke", [callback](const std::vector<Value>&) {
    if (!callback) return Value{};
    // On the main thread the callback has finished before the library gets control back; from
    // another thread it is queued and may run after this call has returned.
    if (eng::MainThreadQueue::IsMainThread())
      callback();
    else
      QuillonLoom::QueueOnMainThread([callback](std::any) { callback(); }, {});
    return Value{};
  });
}

// ---- PayParams

std::string Quillon::PayParams::ToJson() const {
  // ordered_json keeps the order of these assignments, where plain json would sort the keys by
  // name. The price, level and rate are strings and come out quoted, while count is a number:
  // "singlePrice":"6","count":1. dump throws on text that is not valid UTF-8.
  nlohmann::ordered_json j;
  j["productName"] = productName;
  j["productDesc"] = productDesc;
  j["singlePrice"] = singlePrice;
  j["count"] = count;
  j["orderId"] = orderId;
  j["productId"] = productId;
  j["ext"] = ext;
  j["roleId"] = roleId;
  j["roleName"] = roleName;
  j["roleLevel"] = roleLevel;
  j["serverId"] = serverId;
  j["serverName"] = serverName;
  j["rate"] = rate;
  return j.dump();
}

// ---- Quillon

Quillon::Quillon() {
  channel::LibraryObjects objects = channel::MakeLibraryObjects(kApiManagerClass, kUtilClass, "Quillon", QuillonSDKHandler::kColour);
  _apiMangerObj = std::move(objects.api);
  _utilObj = std::move(objects.util);
  _androidContext = std::move(objects.context);
  _currentActivity = std::move(objects.activity);
}

// The template's body is in this source file, so calls to it have to stay here as well.
template <class... A>
void Quillon::CallWithCallback(const std::string& method, Success success, Failure failure, A&&... args) {
  channel::CallWithProxy<QuillonLoom, QuillonAndroidCallback>(_apiMangerObj, "Quillon", QuillonSDKHandler::kColour,
                                                             method, std::move(success), std::move(failure),
                                                             std::forward<A>(args)...);
}

void Quillon::InitSDK(std::function<void()> sdkLogoutCallback, Success success, Failure failure) {
  auto logout = std::make_shared<QuillonLogoutCallback>();
  // The handler is set before init receives the proxy, so a logout reported straight away finds it
  // in place.
  logout->SetCallback(std::move(sdkLogoutCallback));
  // The library gets two proxies: the logout one as the third argument, then the one that carries
  // the result of init itself.
  CallWithCallback("init", std::move(success), std::move(failure), _androidContext, _currentActivity, logout);
}

void Quillon::Login(Success success, Failure failure) { CallWithCallback("login", std::move(success), std::move(failure)); }

void Quillon::VerifyRealName(Success success, Failure failure) {
  CallWithCallback("verifyRealName", std::move(success), std::move(failure));
}

void Quillon::IsRealName(Success success, Failure failure) {
  CallWithCallback("isRealName", std::move(success), std::move(failure));
}

// These callbacks report on this one request; the listener given to InitSDK is a different one.
void Quillon::Logout(Success success, Failure failure) { CallWithCallback("logout", std::move(success), std::move(failure)); }

void Quillon::UpdateRole(int32_t type, const std::string& roleData, Success success, Failure failure) {
  CallWithCallback("updateRole", std::move(success), std::move(failure), type, roleData);
}

void Quillon::Pay(const PayParams& payParams, Success success, Failure failure) {
  // The pay JSON names the player and the price: the line gives the order only.
  SDKDebug::DebugLog("PayPrams to json: orderId=" + payParams.orderId, QuillonSDKHandler::kColour);
  // The library takes the whole order as a single JSON string.
  CallWithCallback("pay", std::move(success), std::move(failure), payParams.ToJson());
}

void Quillon::Exit() {
  // There is no failure callback to carry an error, so a Java exception ends here as a log line
  // and the caller is not told.
  try {
    _apiMangerObj.Call("exit");
  } catch (const JavaException& e) {
    QuillonWrapperError(std::string("Quillon exit: ") + e.what());
  }
}

void Quillon::ShowToast(const std::string& msg) {
  // Without a current engine the message is dropped.
  if (eng::Engine::HasCurrent()) plat::android::Runtime::Current().ShowToast(msg);
}

}  // namespace Vantor
