#pragma once
// The Quillon channel adapter (Quillon builds): login, real-name checks, role reports and payment through
// the channel library (Quillon), with the library's answers run on the main thread. The user id and token
// of the last login stay after logout.

#include <cstdint>
#include <string>

#include "core/korvet/Singleton.h"
#include "features/sdk/ISDKHandler.h"
#include "features/sdk/Quillon.h"

namespace Vantor {

class QuillonSDKHandler : public ISDKHandler, public Singleton<QuillonSDKHandler> {
 public:
  static constexpr const char* SDK_TYPE = "quillon";
  static constexpr const char* kColour = "#024F2B";
  static constexpr const char* kServerName = "Brimvale";

  QuillonSDKHandler() = default;
  void OnDestroy() override;

  void Init(BoolCallback InitCallback, VoidCallback logoutCallback) override;
  void Login(BoolCallback loginCallback) override;
  void Logout(VoidCallback logoutCallback) override;
  Headers PortwellLoginRequestHeaders() override;
  void AntiAddiction(BoolCallback callback) override;
  void CreateRole(SDK::PlayerData data) override;
  void NotifyPlayerInGame(SDK::PlayerData data) override;
  void Pay(SDK::PayData payData, PayCallback callback) override;
  bool Exit(VoidCallback callback) override;

  // The "X-ORDER-ID" header of a payment reply into payData.orderId; false without it.
  static bool GetPayDataFromResponse(const Headers& responseHeaders, SDK::PayData& payData);

  // "uid,token": split at the first comma (a token may hold commas); false without one or with an empty part.
  static bool SplitLoginData(const std::string& data, std::string& uid, std::string& token);
  // amount / 100 in its shortest decimal text: 648 → "6.48", 600 → "6".
  static std::string SinglePrice(int32_t amount);
  static Quillon::PayParams MakePayParams(const SDK::PayData& payData);
  // {"roleLevel", "roleId", "roleName", "serverId", "serverName"} of a player, numbers as numbers.
  static std::string RoleJson(const SDK::PlayerData& data);
  // The role record of a player leaving.
  static std::string ExitReport();

  static const std::string& uId() { return uId_; }
  static const std::string& token() { return token_; }

 private:
  static void ReportRole(int32_t type, const std::string& roleJson);

  static inline std::string uId_;
  static inline std::string token_;
};

}  // namespace Vantor
