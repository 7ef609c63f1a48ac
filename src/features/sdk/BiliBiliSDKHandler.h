#pragma once
// The Bilibili channel adapter (Bilibili builds; it has no SDKType of its own, so no build setting installs
// it): start, login, role reports and payment through the SDK's wrapper (BiliBiliSdk), whose answers arrive
// through the listener BSCallbackListerner. While a start is outstanding most operations do nothing.
// Listeners are one-shot: each answer reaches every listener of its kind added so far, which are then
// dropped. All state is process-wide; main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"

namespace Vantor {

enum class RealNameStatus : int32_t { FALSE = 0, TRUE = 1, UNKNOWN = 2 };

class BiliBiliSDKHandler : public ISDKHandler, public Singleton<BiliBiliSDKHandler> {
 public:
  static constexpr const char* SERVER_NAME = "bilibili区";
  static constexpr const char* kColour = "#23ade5";

  BiliBiliSDKHandler() = default;
  void OnDestroy() override;

  void Init(BoolCallback InitCallback, VoidCallback logoutCallback) override;
  void Login(BoolCallback loginCallback) override;
  void Logout(VoidCallback logoutCallback) override;
  Headers PortwellLoginRequestHeaders() override;
  void AntiAddiction(BoolCallback callback) override;
  void CreateRole(SDK::PlayerData data) override;
  void NotifyPlayerInGame(SDK::PlayerData data) override;
  void Pay(SDK::PayData payData, PayCallback callback) override;
  bool IsOrderLocalNotice() override { return true; }
  bool Exit(VoidCallback callback) override;
  void LoginCheck();
  void IsRealNameAuth();
  void GetUserInfo();

  // Filled by the listener; `sign` (the server's order signature) by the Bilibili build before a payment.
  static inline bool isNotified = false;
  static inline int32_t uid = 0;
  static inline std::string username;
  static inline std::string token;
  static inline std::string sign;
  static inline std::string errorMsg;
  static inline RealNameStatus isRealName = RealNameStatus::UNKNOWN;

  static bool waitingForCallBack() { return _waitingForCallBack; }
  static void SetWaitingForCallBack(bool waiting);

  // Raised by the listener: every listener of that kind added so far gets the answer once and is dropped.
  static void RaiseInit(bool success);
  static void RaiseLogin(bool success);
  static void RaisePay(bool success);

 private:
  static inline bool _waitingForCallBack = false;
  static inline std::vector<BoolCallback> OnInitCallback;
  static inline std::vector<BoolCallback> OnLoginCallback;
  static inline std::vector<PayCallback> OnPayCallback;
};

// The Bilibili build's listener of the SDK's answers. Each answer is a JSON text {"code": int, "data": JSON
// text} handed over with its callback type; 10010 is success, 200 failure, 300 an error. Whatever arrives
// clears the handler's waiting flag; an answer that is not such a JSON text is logged without its text and
// answers as a failure.
class BSCallbackListerner {
 public:
  static constexpr int32_t kSuccess = 10010;
  static constexpr int32_t kFailure = 200;
  static constexpr int32_t kError = 300;

  enum class CallbackType {
    Init, Login, Logout, IsLogin, Register, UserCenter, GetUserInfo, Pay, AccountInvalid, IsRealNameAuth,
    NotPayExit, Exit,
  };

  struct Answer {
    int32_t code = 0;
    std::string data;  // a JSON text, empty when absent
  };
  struct User {
    int32_t uid = 0;
    std::string nickname;
    std::string accessToken;
  };

  // "Init", "Login" ... ; none for another name.
  static std::optional<CallbackType> TypeOf(std::string_view name);
  // {"code": int, "data": text or object}; none for anything else.
  static std::optional<Answer> ParseAnswer(std::string_view json);
  // The login data {"uid": int, "nickname": text, "access_token": text}; none without a uid and a token.
  static std::optional<User> ParseUser(std::string_view data);
  // The "message" of a failed payment's data; empty when there is none.
  static std::string MessageOf(std::string_view data);

  static void OnCallback(CallbackType type, std::string_view json);
};

}  // namespace Vantor
