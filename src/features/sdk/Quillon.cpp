#include "features/sdk/Quillon.h"

#include <any>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/sdk/ISDKHandler.h"
#include "features/sdk/QuillonLoom.h"
#include "features/sdk/QuillonSDKHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Vantor {

namespace {

using plat::android::JavaException;
using plat::android::JavaObject;
using plat::android::Value;

void QuillonWrapperError(const std::string& message) { SDKDebug::DebugError(message, QuillonSDKHandler::kColour); }

std::string QuillonTextArg(const std::vector<Value>& args, size_t i) {
  if (i < args.size())
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
  return {};
}

int32_t QuillonIntArg(const std::vector<Value>& args, size_t i) {
  if (i < args.size()) {
    if (const auto* n = std::get_if<int32_t>(&args[i])) return *n;
    if (const auto* n = std::get_if<int64_t>(&args[i])) return static_cast<int32_t>(*n);
  }
  return 0;
}

}  // namespace

// ---- callback proxies

QuillonAndroidCallback::QuillonAndroidCallback() : JavaProxy(Quillon::kApiCallbackInterface) {}

void QuillonAndroidCallback::SetCallback(Success success, Failure failure) {
  Define("OnSuccess", [success](const std::vector<Value>& args) {
    QuillonLoom::QueueOnMainThread(
        [success](std::any data) {
          if (success) success(std::any_cast<std::string>(std::move(data)));
        },
        QuillonTextArg(args, 0));
    return Value{};
  });
  Define("OnFailed", [failure](const std::vector<Value>& args) {
    QuillonLoom::QueueOnMainThread(
        [failure](std::any answer) {
          auto [code, message] = std::any_cast<std::pair<int32_t, std::string>>(std::move(answer));
          if (failure) failure(code, std::move(message));
        },
        std::make_pair(QuillonIntArg(args, 0), QuillonTextArg(args, 1)));
    return Value{};
  });
}

QuillonLogoutCallback::QuillonLogoutCallback() : JavaProxy(Quillon::kLogoutCallbackInterface) {}

void QuillonLogoutCallback::SetCallback(std::function<void()> callback) {
  Define("Invoke", [callback](const std::vector<Value>&) {
    if (!callback) return Value{};
    if (eng::MainThreadQueue::IsMainThread())
      callback();
    else
      QuillonLoom::QueueOnMainThread([callback](std::any) { callback(); }, {});
    return Value{};
  });
}

// ---- PayParams

std::string Quillon::PayParams::ToJson() const {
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
  try {
    _apiMangerObj = JavaObject(std::string(kApiManagerClass));
    _utilObj = JavaObject(std::string(kUtilClass));
  } catch (const JavaException& e) {
    QuillonWrapperError(std::string("Quillon library: ") + e.what());
  }
  try {
    _currentActivity = plat::android::CurrentActivity();
    _androidContext = _currentActivity;
  } catch (const JavaException& e) {
    QuillonWrapperError(std::string("Quillon activity: ") + e.what());
  }
}

template <class... A>
void Quillon::CallWithCallback(const std::string& method, Success success, Failure failure, A&&... args) {
  auto callback = std::make_shared<QuillonAndroidCallback>();
  callback->SetCallback(std::move(success), failure);
  try {
    _apiMangerObj.Call(method, std::forward<A>(args)..., callback);
  } catch (const JavaException& e) {
    // The library never answers a call it refused: fail it here, on the main thread, in a later frame.
    QuillonWrapperError("Quillon " + method + ": " + e.what());
    QuillonLoom::QueueOnMainThread(
        [failure, text = std::string(e.what())](std::any) {
          if (failure) failure(-1, text);
        },
        {});
  }
}

void Quillon::InitSDK(std::function<void()> sdkLogoutCallback, Success success, Failure failure) {
  auto logout = std::make_shared<QuillonLogoutCallback>();
  logout->SetCallback(std::move(sdkLogoutCallback));
  CallWithCallback("init", std::move(success), std::move(failure), _androidContext, _currentActivity, logout);
}

void Quillon::Login(Success success, Failure failure) { CallWithCallback("login", std::move(success), std::move(failure)); }

void Quillon::VerifyRealName(Success success, Failure failure) {
  CallWithCallback("verifyRealName", std::move(success), std::move(failure));
}

void Quillon::IsRealName(Success success, Failure failure) {
  CallWithCallback("isRealName", std::move(success), std::move(failure));
}

void Quillon::Logout(Success success, Failure failure) { CallWithCallback("logout", std::move(success), std::move(failure)); }

void Quillon::UpdateRole(int32_t type, const std::string& roleData, Success success, Failure failure) {
  CallWithCallback("updateRole", std::move(success), std::move(failure), type, roleData);
}

void Quillon::Pay(const PayParams& payParams, Success success, Failure failure) {
  // The pay JSON names the player and the price: the line gives the order only.
  SDKDebug::DebugLog("PayPrams to json: orderId=" + payParams.orderId, QuillonSDKHandler::kColour);
  CallWithCallback("pay", std::move(success), std::move(failure), payParams.ToJson());
}

void Quillon::Exit() {
  try {
    _apiMangerObj.Call("exit");
  } catch (const JavaException& e) {
    QuillonWrapperError(std::string("Quillon exit: ") + e.what());
  }
}

void Quillon::ShowToast(const std::string& msg) {
  if (eng::Engine::HasCurrent()) plat::android::Runtime::Current().ShowToast(msg);
}

}  // namespace Vantor
