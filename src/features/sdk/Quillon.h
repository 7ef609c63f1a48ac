#pragma once
// The game's side of the Quillon channel library: the wrapper over its entry class, the payment record it
// takes and the two callback proxies the library calls from its own threads. Every answer is handed to the
// main thread through QuillonLoom, which the adapter makes before its first call.

#include <cstdint>
#include <functional>
#include <string>

#include "core/korvet/Singleton.h"
#include "platform/services/android/Java.h"

namespace Vantor {

// Implements the library's SDKApiCallback: "OnSuccess"(data) and "OnFailed"(code, message) re-post to the
// main thread, where the callbacks run. A new proxy is made for each call.
class QuillonAndroidCallback : public plat::android::JavaProxy {
 public:
  using Success = std::function<void(std::string)>;
  using Failure = std::function<void(int32_t, std::string)>;

  QuillonAndroidCallback();
  void SetCallback(Success success, Failure failure);
};

// Implements the library's SDKLogoutCallback: "Invoke"() runs the callback on the main thread (re-posted
// when the library calls from another thread).
class QuillonLogoutCallback : public plat::android::JavaProxy {
 public:
  QuillonLogoutCallback();
  void SetCallback(std::function<void()> callback);
};

class Quillon : public Singleton<Quillon> {
 public:
  // The library's classes; the package is the channel's.
  static constexpr const char* kApiManagerClass = "com.quillon.sdk.ApiManager";
  static constexpr const char* kUtilClass = "com.quillon.sdk.Util";
  static constexpr const char* kApiCallbackInterface = "com.quillon.sdk.SDKApiCallback";
  static constexpr const char* kLogoutCallbackInterface = "com.quillon.sdk.SDKLogoutCallback";

  using Success = QuillonAndroidCallback::Success;
  using Failure = QuillonAndroidCallback::Failure;

  // Serialised with its fields in this order.
  struct PayParams {
    std::string productName;
    std::string productDesc;
    std::string singlePrice;
    int32_t count = 1;
    std::string orderId;
    std::string productId;
    std::string ext;
    std::string roleId;
    std::string roleName;
    std::string roleLevel;
    std::string serverId;
    std::string serverName;
    std::string rate;

    std::string ToJson() const;
  };

  // Makes the library's ApiManager and Util and takes the current activity; a library that is missing is
  // logged, and each call then fails at once through its failure callback.
  Quillon();

  void InitSDK(std::function<void()> sdkLogoutCallback, Success success, Failure failure);
  void Login(Success success, Failure failure);
  void VerifyRealName(Success success, Failure failure);
  void IsRealName(Success success, Failure failure);
  void Logout(Success success, Failure failure);
  // type: 2 role created, 3 entered the game, 4 leaving.
  void UpdateRole(int32_t type, const std::string& roleData, Success success, Failure failure);
  void Pay(const PayParams& payParams, Success success, Failure failure);
  void Exit();
  // A short toast on the activity's UI thread.
  void ShowToast(const std::string& msg);

 private:
  // Calls `method` with the arguments and a new callback proxy last; a call the library refuses fails.
  template <class... A>
  void CallWithCallback(const std::string& method, Success success, Failure failure, A&&... args);

  plat::android::JavaObject _apiMangerObj;
  plat::android::JavaObject _utilObj;
  plat::android::JavaObject _androidContext;
  plat::android::JavaObject _currentActivity;
};

}  // namespace Vantor
