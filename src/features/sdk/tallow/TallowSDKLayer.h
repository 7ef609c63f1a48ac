#pragma once
// The game's side of the publisher Tallow's library (phone login with SMS codes, the real-name check, the
// minors' play-time check, Alipay and WeChat Pay): the wrapper over its ApiManager, the callback proxy the
// library calls from its own threads, and the layer's persistent object "TallowSDK" with its panels. Every
// answer reaches the main thread through TallowLoom, which InitSDK makes before its first call. The wrapper
// never logs what it passes or gets (phone numbers, codes, names, identity numbers, tokens).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/korvet/Singleton.h"
#include "features/sdk/ChannelCallback.h"
#include "platform/engine/core/Ref.h"
#include "platform/services/android/Java.h"

namespace Vantor {

class TallowCanvas;
class TallowSDKManager;

// Implements the library's SDKApiCallback; a new proxy is made for each call.
class TallowAndroidCallback : public plat::android::JavaProxy {
 public:
  using Success = channel::Success;
  using Failure = channel::Failure;

  TallowAndroidCallback();
  void SetCallback(Success success, Failure failure);
};

class TallowSDKLayer : public Singleton<TallowSDKLayer> {
 public:
  static constexpr const char* kApiManagerClass = "com.tallow.sdk.ApiManager";
  static constexpr const char* kUtilClass = "com.tallow.sdk.Util";
  static constexpr const char* kApiCallbackInterface = "com.tallow.sdk.SDKApiCallback";
  static constexpr const char* kManagerPath = "TallowSDK/TallowSDKManager";
  static constexpr const char* kObjectName = "TallowSDK";
  static constexpr const char* kColour = "#ff6666";

  // The library's result codes the layer acts on.
  static constexpr int32_t kNeedRealName = 1004;
  static constexpr int32_t kPlayTimeOver = 1013;
  static constexpr int32_t kMinorLoginRefused = 1014;
  static constexpr int32_t kRealNameRefused = 1019;

  using Success = channel::Success;
  using Failure = channel::Failure;

  // Makes the library's ApiManager and Util and takes the current activity; a missing library is logged and
  // each call then fails through its failure callback.
  TallowSDKLayer();
  static TallowSDKLayer& GetInstance() { return Instance(); }
  void OnDestroy() override;

  // Makes the dispatcher and the persistent object (once), then "init"(appId, 1, context, activity, proxy).
  void InitSDK(const std::string& appId, std::function<void(bool)> cb);
  // "checkLogin"(appId, proxy): (true, 0, data) or (false, code, message).
  void CheckLogin(const std::string& appId, std::function<void(bool, int32_t, std::string)> cb);
  // Shows the canvas and the login panel; its success answers (true, access token).
  void LoginUI(std::function<void(bool, std::string)> lcb, std::function<void()> onRealNameVerify);
  void RnverUI(std::function<void(bool, std::string)> rcb);
  void GetSms(const std::string& mobile, Success success, Failure failure);
  void Login(const std::string& mobile, const std::string& smsCode, Success success, Failure failure);
  // The library takes the name first: "verifyRealName"(name, idNo, proxy).
  void VerifyRealName(const std::string& idNo, const std::string& name, Success success, Failure failure);
  void IsRealName(std::function<void(bool)> real);
  void Logout(Success success, Failure failure);
  // Shows the canvas and the pay-type chooser: 1 Alipay, 2 WeChat Pay.
  void SelectPayType(std::function<void(int32_t)> cb);
  // "pay"(pid, type, extra_info, proxy).
  void Pay(const std::string& pid, int32_t type, std::function<void(bool)> callback, const std::string& extra_info);
  void ChackCanPlay(Success success, Failure failure);
  // A short toast on the activity's UI thread.
  void ShowToast(const std::string& msg);

  TallowSDKManager* manager() const { return _manager.get(); }
  TallowCanvas* canvas() const { return _twCanvas.get(); }

  // The "access_token" text of a JSON object; none for anything else.
  static std::optional<std::string> AccessTokenOf(std::string_view data);

 private:
  template <class... A>
  void CallWithCallback(const std::string& method, Success success, Failure failure, A&&... args);
  // The persistent object, made from its template unless it is alive.
  void MakeManager();
  // The canvas, or one error line when there is none.
  TallowCanvas* ShownCanvas(const char* what);

  plat::android::JavaObject _apiMangerObj;
  plat::android::JavaObject _utilObj;
  plat::android::JavaObject _androidContext;
  plat::android::JavaObject _currentActivity;
  eng::Ref<TallowSDKManager> _manager;
  eng::Ref<TallowCanvas> _twCanvas;
};

}  // namespace Vantor
