/*
 * Carries the game's calls to the publisher's Java library and opens the layer's own panels. A
 * library call goes through CallWithCallback with a proxy object, whose success or failure answer
 * comes back through TallowLoom. The calls that open a panel go through ShownCanvas to the canvas
 * found by MakeManager. InitSDK has to come first: it makes the dispatcher and the panels that the
 * other calls rely on.
 */
#include "features/sdk/tallow/TallowSDKLayer.h"

#include <any>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "features/sdk/ISDKHandler.h"
#include "features/sdk/tallow/TallowLoom.h"
#include "features/sdk/tallow/TallowSDKManager.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

void TallowLayerLog(const std::string& message) { SDKDebug::DebugLog(message, TallowSDKLayer::kColour); }
void TallowLayerError(const std::string& message) { SDKDebug::DebugError(message, TallowSDKLayer::kColour); }

}  // namespace

// ---- callback proxy

TallowAndroidCallback::TallowAndroidCallback() : JavaProxy(TallowSDKLayer::kApiCallbackInterface) {}

void TallowAndroidCallback::SetCallback(Success success, Failure failure) {
  channel::DefineApiCallback<TallowLoom>(*this, std::move(success), std::move(failure));
}

// ---- TallowSDKLayer

TallowSDKLayer::TallowSDKLayer() {
  channel::LibraryObjects objects = channel::MakeLibraryObjects(kApiManagerClass, kUtilClass, "Tallow", kColour);
  _apiMangerObj = std::move(objects.api);
  _utilObj = std::move(objects.util);
  _androidContext = std::move(objects.context);
  _currentActivity = std::move(objects.activity);
}

void TallowSDKLayer::OnDestroy() {
  // With both references empty, a later call for a panel logs an error in ShownCanvas instead of
  // reaching the old panels.
  _manager = {};
  _twCanvas = {};
  Singleton<TallowSDKLayer>::OnDestroy();
}

template <class... A>
void TallowSDKLayer::CallWithCallback(const std::string& method, Success success, Failure failure, A&&... args) {
  // The extra arguments are passed on in the order given by the caller. The template body stays in
  // this source file, so other sources cannot instantiate it.
  channel::CallWithProxy<TallowLoom, TallowAndroidCallback>(_apiMangerObj, "TallowSDK", kColour, method,
                                                            std::move(success), std::move(failure),
                                                            std::forward<A>(args)...);
}

std::optional<std::string> TallowSDKLayer::AccessTokenOf(std::string_view data) {
  // Parsing is told not to throw: broken or empty text gives a discarded value, which is no
  // object. So {"access_token":"abc"} gives abc, while {"access_token":5}, a list or plain text
  // gives nullopt.
  const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto found = j.find("access_token");
  if (found == j.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

void TallowSDKLayer::MakeManager() {
  // A repeated InitSDK keeps the panels it has; after a failure _manager is still empty, so the
  // next InitSDK tries again.
  if (_manager) return;
  auto prefab = eng::Resources::Load<eng::Prefab>(kManagerPath);
  if (!prefab) {
    TallowLayerError(std::string(kManagerPath) + " was not found");
    return;
  }
  eng::SceneObject& object = eng::Instantiate(*prefab);
  object.SetName(kObjectName);
  // The panels have to outlive scene changes, as the layer keeps references to them.
  eng::DontDestroyOnLoad(object);
  TallowSDKManager* manager = object.GetComponent<TallowSDKManager>();
  if (!manager) {
    TallowLayerError(std::string(kManagerPath) + " carries no TallowSDKManager");
    return;
  }
  _manager = manager;
  _twCanvas = manager->canvas;
}

TallowCanvas* TallowSDKLayer::ShownCanvas(const char* what) {
  TallowCanvas* canvas = _twCanvas.get();
  if (!canvas) {
    TallowLayerError(std::string(what) + ": the layer has no panels (InitSDK first)");
    return nullptr;
  }
  // The canvas is shown before the caller starts a panel on it, since a child of an inactive
  // canvas stays invisible. Without panels the request is logged and dropped.
  canvas->Show();
  return canvas;
}

void TallowSDKLayer::InitSDK(const std::string& appId, std::function<void(bool)> cb) {
  // The library's answers need the dispatcher, and only the main thread makes it.
  TallowLoom::Initialize();
  // The panels are made before the init call, so that cb can open one as soon as it hears of
  // success. A missing template is only logged, and init still runs.
  MakeManager();
  CallWithCallback(
      "init",
      [cb](std::string) {
        TallowLayerLog("初始化成功");
        if (cb) cb(true);
      },
      [cb](int32_t, std::string message) {
        TallowLayerError(message);
        if (cb) cb(false);
      },
      appId, 1, _androidContext, _currentActivity);
}

void TallowSDKLayer::CheckLogin(const std::string& appId, std::function<void(bool, int32_t, std::string)> cb) {
  CallWithCallback(
      "checkLogin",
      [cb](std::string data) {
        if (cb) cb(true, 0, std::move(data));
      },
      [cb](int32_t code, std::string message) {
        if (cb) cb(false, code, std::move(message));
      },
      appId);
}

void TallowSDKLayer::LoginUI(std::function<void(bool, std::string)> lcb, std::function<void()> onRealNameVerify) {
  if (TallowCanvas* canvas = ShownCanvas("LoginUI")) canvas->StartLogin(std::move(lcb), std::move(onRealNameVerify));
}

void TallowSDKLayer::RnverUI(std::function<void(bool, std::string)> rcb) {
  if (TallowCanvas* canvas = ShownCanvas("RnverUI")) canvas->StartRnver(std::move(rcb));
}

void TallowSDKLayer::GetSms(const std::string& mobile, Success success, Failure failure) {
  CallWithCallback("getSMS", std::move(success), std::move(failure), mobile);
}

void TallowSDKLayer::Login(const std::string& mobile, const std::string& smsCode, Success success, Failure failure) {
  CallWithCallback("login", std::move(success), std::move(failure), mobile, smsCode);
}

void TallowSDKLayer::VerifyRealName(const std::string& idNo, const std::string& name, Success success,
                                    Failure failure) {
  // The library call gets the name before the number, the reverse of this method's parameters.
  // Both are strings, so a swap would compile unnoticed.
  CallWithCallback("verifyRealName", std::move(success), std::move(failure), name, idNo);
}

// A failed call also gives false, so false alone does not prove that the player is unverified.
void TallowSDKLayer::IsRealName(std::function<void(bool)> real) {
  CallWithCallback(
      "isRealName",
      [real](std::string) {
        if (real) real(true);
      },
      [real](int32_t, std::string) {
        if (real) real(false);
      });
}

void TallowSDKLayer::Logout(Success success, Failure failure) {
  CallWithCallback("logout", std::move(success), std::move(failure));
}

void TallowSDKLayer::SelectPayType(std::function<void(int32_t)> cb) {
  if (TallowCanvas* canvas = ShownCanvas("SelectPayType")) canvas->StartSelectPayType(std::move(cb));
}

void TallowSDKLayer::Pay(const std::string& pid, int32_t type, std::function<void(bool)> callback,
                         const std::string& extra_info) {
  CallWithCallback(
      "pay",
      [callback](std::string) {
        if (callback) callback(true);
      },
      [callback](int32_t code, std::string message) {
        // The code and message go to the log only; the callback learns just false.
        TallowLayerError("[TWSDK Pay] code: " + std::to_string(code) + " message: " + message);
        if (callback) callback(false);
      },
      pid, type, extra_info);
}

void TallowSDKLayer::ChackCanPlay(Success success, Failure failure) {
  CallWithCallback("checkCanPlay", std::move(success), std::move(failure));
}

void TallowSDKLayer::ShowToast(const std::string& msg) {
  // Without a current engine the text is dropped.
  if (eng::Engine::HasCurrent()) plat::android::Runtime::Current().ShowToast(msg);
}

}  // namespace Vantor
