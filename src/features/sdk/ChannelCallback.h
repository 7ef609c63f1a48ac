#pragma once
// What the channel layers share of their library's callback interface SDKApiCallback: "OnSuccess"(data)
// and "OnFailed"(code, message) re-posted through the layer's dispatcher, and a call that hands the library
// a new proxy and fails at once (through the dispatcher) when the library refuses the call.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/android/Java.h"

namespace Vantor::channel {

using Success = std::function<void(std::string)>;
using Failure = std::function<void(int32_t, std::string)>;

// The i-th argument as a text (empty when it is none) or an integer (0 when it is none).
std::string TextArg(const std::vector<plat::android::Value>& args, size_t i);
int32_t IntArg(const std::vector<plat::android::Value>& args, size_t i);
// The channel layers' error line.
void WrapperError(const std::string& message, const std::string& colour);

// A channel library's ApiManager and Util (made without arguments) and the current activity; what is
// missing stays null, logged as "<layer> library: ..." or "<layer> activity: ...", and calls on it fail.
struct LibraryObjects {
  plat::android::JavaObject api;
  plat::android::JavaObject util;
  plat::android::JavaObject context;
  plat::android::JavaObject activity;
};
LibraryObjects MakeLibraryObjects(const std::string& apiClass, const std::string& utilClass, const std::string& layer,
                                  const std::string& colour);

template <class Loom>
void DefineApiCallback(plat::android::JavaProxy& proxy, Success success, Failure failure) {
  using plat::android::Value;
  proxy.Define("OnSuccess", [success](const std::vector<Value>& args) {
    Loom::QueueOnMainThread(
        [success](std::any data) {
          if (success) success(std::any_cast<std::string>(std::move(data)));
        },
        TextArg(args, 0));
    return Value{};
  });
  proxy.Define("OnFailed", [failure](const std::vector<Value>& args) {
    Loom::QueueOnMainThread(
        [failure](std::any answer) {
          auto [code, message] = std::any_cast<std::pair<int32_t, std::string>>(std::move(answer));
          if (failure) failure(code, std::move(message));
        },
        std::make_pair(IntArg(args, 0), TextArg(args, 1)));
    return Value{};
  });
}

// Calls `method` of `api` with the arguments and a new Proxy last; a call the library refuses is logged
// ("<layer> <method>: <reason>") and fails with code -1 in a later frame (the library never answers it).
template <class Loom, class Proxy, class... A>
void CallWithProxy(const plat::android::JavaObject& api, const std::string& layer, const std::string& colour,
                   const std::string& method, Success success, Failure failure, A&&... args) {
  auto callback = std::make_shared<Proxy>();
  callback->SetCallback(std::move(success), failure);
  try {
    api.Call(method, std::forward<A>(args)..., callback);
  } catch (const plat::android::JavaException& e) {
    WrapperError(layer + " " + method + ": " + e.what(), colour);
    Loom::QueueOnMainThread(
        [failure, text = std::string(e.what())](std::any) {
          if (failure) failure(-1, text);
        },
        {});
  }
}

}  // namespace Vantor::channel
